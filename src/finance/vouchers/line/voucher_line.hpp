#pragma once

#include "finance/vouchers/line/rules.hpp"

namespace talvoren {

class TIhracatKapatmaBilgi;

enum class TDekOpr { doEkle, doDuzelt, doSil };

/// One line of a voucher. The record operations save it as it is; the four side operations check and complete it first.
/// A stored line is known by its series, its number and its line number in the session's branch.
class TDekont final : public TData {
public:
    static const Class& staticClass();
    const Class& objectClass() const override { return staticClass(); }

    TDekont(TKernel& kernel, TSirket& sirket);
    /// A view of a document's line.
    TDekont(TKernel& kernel, TSirket& sirket, std::shared_ptr<VoucherLine> KaynakSatir);

    void kayitYeni() override;
    void kayitDuzelt() override;
    void kayitSil() override;
    bool kayitOku(TOkumaTipi OkumaTipi, const std::string& Kisit) override;

    bool CDekont(TDekOpr Opr);
    bool MDekont(TDekOpr Opr);
    bool BDekont(TDekOpr Opr);
    bool SDekont(TDekOpr Opr);
    void IhracatKapat(const Ref<TIhracatKapatmaBilgi>& IhracatKapatmaBilgi);

    bool OtoVadeGunuGetir = true;

private:
    /// The codes under which a side operation repeats a failed save and a failed deletion, if it does.
    struct Rewording {
        std::optional<ErrorCode> ofSave;
        std::optional<ErrorCode> ofDeletion;
    };

    DateTime BelgeTarihiAl() override { return line_->Tarih; }
    VoucherLine& line() { return *line_; }

    bool operate(TDekOpr operation, TDekontTip side, Rewording rewording);
    void reworded(std::optional<ErrorCode> code, const std::function<void()>& work);
    /// In one transaction. A failure leaves the line as it was, and is reported behind the given text.
    void writeWhole(ErrorCode code, std::string_view failure, const std::function<void()>& work);
    void numberLine();
    /// The user must have the right on its stored date too.
    VoucherLine storedLine(RightOperation operation);

    VoucherRows rows_{*this};
    std::shared_ptr<VoucherLine> line_;
    bool readFromOtherBranch_ = false; ///< The same numbers here would be another line.
};

} // namespace talvoren
