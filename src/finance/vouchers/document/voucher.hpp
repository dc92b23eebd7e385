#pragma once

#include "finance/vouchers/line/voucher_line.hpp"

namespace talvoren {

class DocumentPostings;

/// A row of DEKOMAS.
struct VoucherHeader {
    std::int16_t Sube_Kodu = 0;
    std::int32_t IncKeyNo = 0;
    std::string Seri_No;
    std::int32_t Dekont_No = 0;
    std::int16_t Muh = 0, Degisti = 0;
    std::string S_Yedek1, S_Yedek2, C_Yedek1;
    double F_Yedek1 = 0;
    std::int16_t I_Yedek1 = 0, I_Yedek2 = 0;
    DateTime lastCompleted; ///< D_YEDEK1, which completion sets.
    DateTime D_Yedek2;
    std::string OnayTipi;
    std::int32_t OnayNum = 0;
};

/// A voucher as a document: it gathers lines in memory, and writes, balances and posts them together.
class TDekomas final : public TData {
public:
    static const Class& staticClass();
    const Class& objectClass() const override { return staticClass(); }

    TDekomas(TKernel& kernel, TSirket& sirket);

    bool BelgeGetir(const std::string& Seri_No, std::int32_t Dekont_No);
    std::int32_t YeniNumaraAl(const std::string& Seri_No);
    /// A failure leaves the document as it was, to be mended and completed again.
    bool Tamamla();

    // An index counts the lines that are not deleted, from 0.
    Ref<TDekont> KalemEkle(TDekontTip DekontTip);
    Ref<TDekont> Kalem(int Index);
    int KalemAdedi() const;
    bool kalemSil(int Index);
    bool TumKalemleriSil();

    // Not supported.
    void kayitYeni() override;
    void kayitDuzelt() override;
    void kayitSil() override;
    bool kayitOku(TOkumaTipi OkumaTipi, const std::string& Kisit) override;

private:
    struct HeldLine {
        std::shared_ptr<VoucherLine> values; ///< Shared with the objects that clients were handed.
        /// The line number of its row, whatever a client does to Sira_No; nothing for a new line.
        std::optional<std::int32_t> storedAs;
        bool handedOut = false;
        bool deleted = false;
    };

    VoucherNumber voucher() const { return {header_.Seri_No, header_.Dekont_No}; }
    HeldLine& hold(VoucherLine line);
    HeldLine& visibleLine(int index, std::string_view missing);
    Ref<TDekont> handOut(HeldLine& line);

    // completion.cpp
    void complete();
    void settleNumber();
    void ensureHeaderRow();
    void checkDates();
    void KalemleriKaydet(const std::vector<VoucherLine>& stored);
    void checkLine(VoucherLine& line, std::int32_t lineNumber);
    void checkBalance();
    void BelgeMuhasebelestir(const DocumentPostings& postings);
    void takeLinesAsStored();

    VoucherRows rows_{*this};
    VoucherHeader header_;
    std::vector<HeldLine> lines_;
    std::optional<VoucherNumber> loaded_; ///< By BelgeGetir.
    bool OtoVadeGunu = true;
};

} // namespace talvoren
