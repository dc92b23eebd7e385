#pragma once

#include "root/objects/merkez.hpp"

#include <cstdint>
#include <string>

namespace talvoren {

class TBarkodBilgi;
class TFatura;
class TKasa;
class TSirket;
enum class TCekSenType;
enum class TFaturaTip : std::int32_t;
enum class TKasaBasimTipi;

/// The printing object of clients (IBasim): it finds the document and hands it to its printer. Each member runs in
/// the company session and opens and frees all it needs.
class TBasimNesnesi final : public TMerkez {
public:
    static const Class& staticClass();
    const Class& objectClass() const override { return staticClass(); }

    TBasimNesnesi(TKernel& kernel, TSirket& sirket);

    bool FaturaBasim(TFaturaTip FaturaTipi, const std::string& FatNo, const std::string& CariKodu);
    /// False when the output failed; the print log says why.
    bool FaturaBasimDizaynNo(TFaturaTip FaturaTipi, const std::string& FaturaNo, const std::string& CariKodu,
                             std::int32_t DizaynNo);
    bool KantarBasim(std::int32_t TartimNumarasi);
    void MustahsilBasim(const std::string& BelgeNo);
    bool KavBasimDizaynNo(TFaturaTip FaturaTipi, const std::string& FaturaNo, const std::string& CariKodu,
                          std::int32_t DizaynNo, std::string& ResStream);
    void CekSenetBasim(TCekSenType BelgeTipi, const std::string& BelgeNo);
    void BordroBasim(TCekSenType BelgeTipi, const std::string& BelgeNo);
    /// False when the output failed, as for every print below that answers.
    bool CekSenetBasimDizaynNo(TCekSenType BelgeTipi, const std::string& BelgeNo, std::int32_t DizaynNo);
    void IrsFatBarkodBas(TFatura* Fatura, const std::string& DizaynKodu, std::int32_t BasimAdeti);
    void StokBarkodBas(TBarkodBilgi* EtiketBilgi);
    void IrsFatBarkodKalemBas(TFatura* Fatura, std::int32_t KalemNo, const std::string& DizaynKodu,
                              std::int32_t BasimAdedi);
    void KasaBasim(TKasa* Kasa, std::int32_t DizaynNo, TKasaBasimTipi BasimTip);
    void FiyatListesiBarkodBas(TBarkodBilgi* EtiketBilgi);
    bool DekontBasimDizaynNo(std::int32_t DizaynNo, const std::string& SeriNo, std::int32_t DekontNo,
                             const std::string& Hazirlayan, const std::string& Onaylayan,
                             const std::string& KontrolEden);
    void YevmiyeFisBasim(const std::string& Fisno, std::int32_t AyKodu);

    std::int32_t PrinterIndex() const { return printerIndex_; }
    void SetPrinterIndex(std::int32_t index) { printerIndex_ = index; }

protected:
    std::string className() const override { return "TBasim"; }

private:
    bool printDocument(TFaturaTip kind, const std::string& number, const std::string& account, std::int32_t design,
                       std::string* stream);
    /// Error 701: the sibling library that would print it is not installed.
    [[noreturn]] void missingLibrary(std::string_view context, std::string_view file, bool fullStop = false);

    Ref<TSirket> sirket_;
    std::int32_t printerIndex_ = -1;
};

/// IKernel.yeniBasim
Ref<TBasimNesnesi> yeniBasim(TKernel& kernel, TSirket& sirket);

} // namespace talvoren
