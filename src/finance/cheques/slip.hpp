#pragma once

#include "finance/cheques/kinds.hpp"
#include "finance/cheques/paper.hpp"
#include "root/objects/data.hpp"

namespace talvoren {

/// Receiving into the portfolio, giving to an account, sending for collection or as collateral, collecting a part.
enum class TCekSenetEvrakKaydetmeTipi {
    ektCekSenAlma,
    ektCekSenVerme,
    ektCekSenTahsil,
    ektCekSenTeminat,
    ektParcaliTahsilat
};

/// A slip of cheques or notes of one kind.
class TCekSenetAna : public TData {
public:
    static const Class& staticClass();
    const Class& objectClass() const override { return staticClass(); }

    TCekSenetAna(TKernel& kernel, TSirket& sirket, TCekSenType Tip);

    int EvrakAdedi() const { return static_cast<int>(documents_.size()); }
    /// Null beyond the last.
    Ref<TCekSenet> Evrak(int Index) const;
    Ref<TCekSenet> EvrakYeni();
    TCekSenType Tip() const { return type_; }
    void SetTip(TCekSenType type);

    bool EvraklariKaydet(TCekSenetEvrakKaydetmeTipi KaydetmeTipi);
    bool kayitOku(TOkumaTipi OkumaTipi, const std::string& Kisit) override;
    /// Deletes the whole slip BordroNo.
    void kayitSil() override;

    bool OtoNumaraGetir = true;
    bool CariMuhKayitYapilsin = true;
    std::int32_t ProgNo = 0;
    std::string BordroNo;

private:
    void checkRightToSave(const PaperKind& kind, DateTime Paper::* date);

    TCekSenType type_;
    const PaperKind* lastKind_; ///< Of the last Tip that was one.
    std::vector<Ref<TCekSenet>> documents_;
    Ref<TCekSenet> read_;
};

} // namespace talvoren
