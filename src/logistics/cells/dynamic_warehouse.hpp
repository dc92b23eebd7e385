#pragma once

#include "logistics/cells/cell_engine.hpp"
#include "root/session/sirket.hpp"

namespace talvoren {

enum class TDepoIslemTipi { ditYerlestirme, ditToplama };
enum class TDepoBelgeTipi {
    dbtSatisFatura,
    dbtAlisFaturasi,
    dbtSatisIrsaliyesi,
    dbtAlisIrsaliyesi,
    dbtAmbarGirisFisi,
    dbtAmbarCikisFisi,
    dbtDepolarArasiTransfer,
    dbtUretim,
};
enum class TDepoHareketTipi { dhtNormal, dhtDuzeltme };

class TDepoHareket;
class THucreHareketKalem;

/// The cells into which the goods of one document are placed, or from which they are picked. Writing needs the right
/// to add in module 33, program 5 for placing or 6 for picking.
class TDinamikDepo : public TMerkez {
public:
    static const Class& staticClass();
    const Class& objectClass() const override { return staticClass(); }

    /// Any kind of document above the last is a production-end slip.
    TDinamikDepo(TKernel& kernel, TSirket& sirket, int HareketTipi, int BelgeTipi);

    std::string BelgeNumarasi() const { return engine_->BelgeNumarasi; }
    void SetBelgeNumarasi(std::string number) { engine_->BelgeNumarasi = std::move(number); }
    std::string CariKodu() const { return cariKodu_; }
    void SetCariKodu(const std::string& code);
    void KalemleriHazirla();
    TDepoIslemTipi HareketTipi() const;
    void SetHareketTipi(int direction);
    Ref<TDepoHareket> Hareket(int index);
    int HareketAdedi() const { return engine_->HareketAdedi(); }
    void HareketleriIsle();

    TDWMainEngine& engine() { return *engine_; }

private:
    void connectEvents();
    ModuleProgram program() const;

    Ref<TSirket> sirket_;
    std::unique_ptr<TDWMainEngine> engine_;
    std::string cariKodu_;
};

/// A view of one line of the document; it keeps the line alive while a client holds it.
class TDepoHareket : public TMerkez {
public:
    static const Class& staticClass();
    const Class& objectClass() const override { return staticClass(); }

    TDepoHareket(TKernel& kernel, Ref<TDinamikDepo> owner, std::shared_ptr<THareketItem> item);

    Ref<THucreHareketKalem> YeniHucreHareketKalem(const std::string& cell);
    std::string StokKodu() const { return item_->StokKodu; }
    std::string YapKod() const { return item_->YapKod; }
    std::string StokAdi() const { return item_->StokAdi; }
    double Miktar() const { return item_->Miktar; }
    double Yerlestirilen() const { return item_->Yerlestirilen; }
    int GirisDepoKodu() const { return item_->GirisDepoKodu; }
    int CikisDepoKodu() const { return item_->CikisDepoKodu; }
    Ref<THucreHareketKalem> HucreHareketKalem(int index);
    int HucreHareketAdedi() const { return item_->HucreHareketAdedi(); }
    void HucreHareketSil(int index);

private:
    Ref<TDinamikDepo> owner_;
    std::shared_ptr<THareketItem> item_;
};

/// A view of one cell movement of a line.
class THucreHareketKalem : public TMerkez {
public:
    static const Class& staticClass();
    const Class& objectClass() const override { return staticClass(); }

    THucreHareketKalem(TKernel& kernel, std::shared_ptr<TDepHarItem> movement);

    std::string HucreKodu() const { return movement_->HucreKodu; }
    std::string DepoFisNumarasi() const { return movement_->DepoFisNumarasi; }
    void SetDepoFisNumarasi(const std::string& number);
    DateTime Tarih() const { return movement_->Tarih; }
    void SetTarih(DateTime date) { movement_->Tarih = date; }
    double ZodMiktar() const { return movement_->ZodMiktar; }
    void SetZodMiktar(double quantity) { movement_->ZodMiktar = quantity; }
    TDepoHareketTipi HareketTipi() const;
    void SetHareketTipi(int kind);
    void SeriEkle(std::string SeriNo1, std::string SeriNo2, std::string Aciklama1, std::string Aciklama2,
                  double Miktar);
    double BrutMiktar() const { return movement_->BrutMiktar; }
    void SetBrutMiktar(double quantity) { movement_->BrutMiktar = quantity; }

private:
    std::shared_ptr<TDepHarItem> movement_;
};

} // namespace talvoren
