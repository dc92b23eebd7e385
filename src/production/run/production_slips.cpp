#include "production/run/production_slips.hpp"

#include "core/parameters/company.hpp"
#include "platform/base/text.hpp"
#include "production/planning/planning_queries.hpp"
#include "production/recipes/production_switches.hpp"
#include "production/run/production_manager.hpp"
#include "production/run/production_record.hpp"

namespace talvoren {
namespace {

constexpr int workOrderNumberWidth = 15;

void readParameters(TXQuery& parametreler) {
    parametreler.OpenSQL(SqlText{"SELECT * FROM URMPAR"});
}

/// What every record of the slip shares, from its first.
TProductionParam slipParameters(const TXQuery& first, TXQuery& parametreler, const SlipOptions& options) {
    TProductionParam Param;
    Param.Parametreler = &parametreler;
    Param.KayitEdilsin = true;
    Param.MaliyetCarpilsin = options.MaliyetlerCarpilsin;
    Param.BakiyeDepo = static_cast<std::uint8_t>(options.UretSonDepo);
    Param.OtoYmamStokKullan = options.YariMamuldeStokKullan;
    Param.Secenek1 = Param.Secenek2 = true;
    Param.FisNo = first["URETSON_FISNO"].AsString();
    Param.GirisDepo = first["URETSON_DEPO"].AsInteger();
    Param.Depo = first["I_YEDEK1"].AsInteger();
    Param.Tarih = first["URETSON_TARIH"].AsDateTime();
    Param.EkAlan = first["S_YEDEK1"].AsString();
    Param.EkAlan1 = first["S_YEDEK2"].AsString();
    Param.StokursIsaretle = false;
    Param.MamulOlcuBirimi = static_cast<std::uint8_t>(first["MAMUL_OLCU_BIRIMI"].AsInteger());
    return Param;
}

void takeRow(const TXQuery& row, TProductionParam& Param) {
    Param.MalY1 = row["URETSON_MALY1"].AsFloat();
    Param.MalY2 = row["URETSON_MALY2"].AsFloat();
    Param.IsEmriNo = row["URETSON_SIPNO"].AsString();
    Param.ProjeKodu = row["PROJE_KODU"].AsString();
    Param.Fire = row["F_YEDEK1"].AsFloat();
    Param.SetNo = row["SETNO"].AsString();
    Param.Oncelik = row["ONCELIK"].AsInteger();
    Param.Miktar = row["URETSON_MIKTAR"].AsFloat();
    Param.MamulKodu = row["URETSON_MAMUL"].AsString();
    Param.YapKod = row["YAPKOD"].AsString();
    Param.SiparisKalemNo = Param.IsEmriNo.empty() ? 0 : row["I_YEDEK2"].AsInteger();
}

void installHooks(TProductionManager& manager, const TXQuery& parametreler) {
    if (parametreler.FindField("USK_RAP_BAK_GOSTER"))
        manager.MaliyetHesaplaAta(parametreler["USK_RAP_BAK_GOSTER"].AsChar('E') == 'E');
    const bool negativeIsError = productionSwitches(parametreler).negativeBalanceIsError;
    manager.EksiBakiyeOlayiAta([negativeIsError](const std::string& item) {
        if (negativeIsError) throw SlipHookRefusal{"Eksi bakiyeli mal : " + item};
    });
    manager.RevizyonHataOlayiAta([](const std::string& text) { throw SlipHookRefusal{text}; });
}

} // namespace

bool UretimSonuFisiYaz(const SqlText& condition, const SlipOptions& options) {
    TXQuery rows;
    if (!rows.OpenSQL(sql("SELECT * FROM STOKURS WHERE {} ORDER BY INCKEYNO", condition))) return false;
    TXQuery parametreler;
    readParameters(parametreler);
    auto Param = slipParameters(rows, parametreler, options);
    TProductionManager manager{Param};
    installHooks(manager, parametreler);
    manager.EskiFisiSil();
    for (; !rows.Eof(); rows.MoveNext()) {
        takeRow(rows, Param);
        manager.Calistir();
    }
    return true;
}

bool IsEmriMiktariYeterli(const std::string& IsEmriNo, double Miktar, const TXQuery& parametreler,
                          const std::string& HaricFisNo) {
    TXQuery order;
    if (!order.OpenSQL(sql("SELECT MIKTAR, STOK_KODU FROM TBLISEMRI WHERE ISEMRINO = {}", IsEmriNumarasi(IsEmriNo))))
        return true;
    const auto product = order["STOK_KODU"].AsString();
    // Without over-production the order's own quantity is the limit.
    const double surplus = productionSwitches(parametreler).allowsSurplus
                               ? FazlaUretimOrani(product, nullptr, parametreler["FAZLAURORAN"].AsFloat())
                               : 0;
    const double made = UretilenMiktar(product, IsEmriNumarasi(IsEmriNo), nullptr, HaricFisNo);
    return withinSurplus(made + Miktar, order["MIKTAR"].AsFloat(), surplus);
}

std::optional<std::string> TanimsizDepo(int GirisDepo, int CikisDepo) {
    if (!company().LocalDepo) return {};
    TXQuery warehouse;
    const auto known = [&](int code) {
        return warehouse.OpenSQL(sql("SELECT DEPO_KODU, DEPO_ISMI FROM STOKDP WHERE\r\nDEPO_KODU = {}", code));
    };
    if (!known(GirisDepo)) return "giriş";
    if (!known(CikisDepo)) return "çıkış";
    return {};
}

std::string IsEmriNumarasi(const std::string& IsEmriNo) {
    return PadLeft(trim(IsEmriNo), workOrderNumberWidth, '0');
}

} // namespace talvoren
