/*
 * Turns the production-end records of one slip into stock movements, and answers the checks on
 * order quantity and warehouses. Posting reads the selected rows, takes the shared values from the
 * first, deletes the slip's earlier movements, then refills one parameter structure for each row
 * and runs the manager. Refusals leave as exceptions through the hooks, so the caller's
 * transaction has to undo a slip that is half posted. The checks only read.
 */
#include "production/run/production_slips.hpp"

#include "core/data/record_table.hpp"
#include "core/parameters/company.hpp"
#include "platform/base/text.hpp"
#include "production/planning/planning_queries.hpp"
#include "production/recipes/production_switches.hpp"
#include "production/run/production_manager.hpp"
#include "production/run/production_record.hpp"
#include "production/work_orders/work_order.hpp"

namespace talvoren {
namespace {

void readParameters(TXQuery& parametreler) {
    parametreler.OpenSQL(SqlText{"SELECT * FROM URMPAR"});
}

/// The columns of a record that the rest of its slip shares.
const RecordTable<TProductionParam>& slipColumns() {
    using P = TProductionParam;
    // Loaded once for a posting, from the first row. If two rows of a slip differed in date, both
    // would be posted with the date of the lower INCKEYNO.
    static const RecordTable<P> table{
        {"URETSON_FISNO", &P::FisNo},
        {"URETSON_DEPO", &P::GirisDepo},
        {"I_YEDEK1", &P::Depo},
        {"URETSON_TARIH", &P::Tarih},
        {"S_YEDEK1", &P::EkAlan},
        {"S_YEDEK2", &P::EkAlan1},
        {"MAMUL_OLCU_BIRIMI", &P::MamulOlcuBirimi},
    };
    return table;
}

/// The columns of a record that are its own.
const RecordTable<TProductionParam>& recordColumns() {
    using P = TProductionParam;
    // Loaded again for each row. A column that may differ within a slip belongs here, since one in
    // slipColumns would keep the first row's value.
    static const RecordTable<P> table{
        {"URETSON_MALY1", &P::MalY1},  {"URETSON_MALY2", &P::MalY2},     {"URETSON_SIPNO", &P::IsEmriNo},
        {"PROJE_KODU", &P::ProjeKodu}, {"F_YEDEK1", &P::Fire},           {"SETNO", &P::SetNo},
        {"ONCELIK", &P::Oncelik},      {"URETSON_MIKTAR", &P::Miktar},   {"URETSON_MAMUL", &P::MamulKodu},
        {"YAPKOD", &P::YapKod},        {"I_YEDEK2", &P::SiparisKalemNo},
    };
    return table;
}

/// What every record of the slip shares, from its first.
TProductionParam slipParameters(const TXQuery& first, TXQuery& parametreler, const SlipOptions& options) {
    // Param keeps only a pointer to parametreler, so the query has to outlive it. BakiyeDepo takes
    // the enumerator's number: usdAktif gives 0 and usdTum gives 1.
    TProductionParam Param;
    Param.Parametreler = &parametreler;
    Param.KayitEdilsin = true;
    Param.MaliyetCarpilsin = options.MaliyetlerCarpilsin;
    Param.BakiyeDepo = static_cast<std::uint8_t>(options.UretSonDepo);
    Param.OtoYmamStokKullan = options.YariMamuldeStokKullan;
    Param.Secenek1 = Param.Secenek2 = true;
    slipColumns().load(first, Param);
    Param.StokursIsaretle = false;
    return Param;
}

void takeRow(const TXKavSet& row, TProductionParam& Param) {
    recordColumns().load(row, Param);
    // The line of a sales order comes only with its work order.
    if (Param.IsEmriNo.empty()) Param.SiparisKalemNo = 0;
}

// To be called before the first Calistir, so that a refusal can stop the posting. Without the
// USK_RAP_BAK_GOSTER column the manager keeps its own setting. The negative-balance hook captures
// its flag by value because it runs after this function has returned; with the flag off it does
// nothing. The revision hook always throws.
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

// Uses the same two tables as the posting, so a record read alone gets its columns mapped in the
// same way. The posting options keep their defaults.
TProductionParam UretimSonuKaydi(const TXKavSet& row) {
    TProductionParam record;
    slipColumns().load(row, record);
    takeRow(row, record);
    return record;
}

bool UretimSonuFisiYaz(const SqlText& condition, const SlipOptions& options) {
    TXQuery rows;
    // Returning here leaves the earlier movements alone, as EskiFisiSil has not run yet.
    if (!rows.OpenSQL(sql("SELECT * FROM STOKURS WHERE {} ORDER BY INCKEYNO", condition))) return false;
    TXQuery parametreler;
    readParameters(parametreler);
    auto Param = slipParameters(rows, parametreler, options);
    TProductionManager manager{Param};
    installHooks(manager, parametreler);
    // Once, before the loop: inside it, each record would delete the movements that the one before
    // had just posted.
    manager.EskiFisiSil();
    for (; !rows.Eof(); rows.MoveNext()) {
        // Param is the structure that the manager was built on, and Calistir takes no argument, so
        // the row must be loaded first.
        takeRow(rows, Param);
        manager.Calistir();
    }
    return true;
}

bool IsEmriMiktariYeterli(const std::string& IsEmriNo, double Miktar, const TXQuery& parametreler,
                          const std::string& HaricFisNo) {
    TXQuery query;
    if (!query.OpenSQL(sql("SELECT MIKTAR, STOK_KODU FROM TBLISEMRI WHERE ISEMRINO = {}", IsEmriNumarasi(IsEmriNo))))
        return true;
    WorkOrderFields order;
    workOrderColumns().load(query, order, MissingColumns::skip);
    const auto& product = order.StokKodu;
    // Without over-production the order's own quantity is the limit.
    const double surplus = productionSwitches(parametreler).allowsSurplus
                               ? FazlaUretimOrani(product, nullptr, parametreler["FAZLAURORAN"].AsFloat())
                               : 0;
    // HaricFisNo keeps a slip that is saved again from counting twice. With an order of 100, other
    // slips at 60 and this slip changed from 30 to 40, the limit is tested with 60 + 40 = 100, not
    // 130.
    const double made = UretilenMiktar(product, IsEmriNumarasi(IsEmriNo), nullptr, HaricFisNo);
    return withinSurplus(made + Miktar, order.Miktar, surplus);
}

std::optional<std::string> TanimsizDepo(int GirisDepo, int CikisDepo) {
    if (!company().LocalDepo) return {};
    TXQuery warehouse;
    const auto known = [&](int code) {
        return warehouse.OpenSQL(sql("SELECT DEPO_KODU, DEPO_ISMI FROM STOKDP WHERE\r\nDEPO_KODU = {}", code));
    };
    // The entry warehouse is tested first, so when both are unknown only "giriş" is reported.
    if (!known(GirisDepo)) return "giriş";
    if (!known(CikisDepo)) return "çıkış";
    return {};
}

// Trimming and zero padding make "42" and " 0042 " the same number, so both find the same order.
// Use it on any number that goes into a query.
std::string IsEmriNumarasi(const std::string& IsEmriNo) {
    return PadLeft(trim(IsEmriNo), workOrderNumberWidth, '0');
}

} // namespace talvoren
