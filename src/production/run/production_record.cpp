/*
 * Fills a production record from a work order, checks it when it is saved, and writes its slip.
 * IsEmrindenGetir copies what is left of the order into the record and notes where it came from,
 * which makes kayitYeni check the quantity against the order. Both ways of writing a slip end in
 * UretimSonuYap, which holds the transaction and turns failures into reported errors. A slip is
 * written from stored records, so saving comes first.
 */
#include "production/run/production_record.hpp"

#include "core/data/record_table.hpp"
#include "core/data/transaction.hpp"
#include "core/session/environment.hpp"
#include "platform/automation/marshal.hpp"
#include "platform/base/text.hpp"
#include "production/planning/planning_queries.hpp"
#include "production/recipes/production_switches.hpp"
#include "production/recipes/recipe_routines.hpp"
#include "production/run/production_slips.hpp"
#include "production/work_orders/work_order.hpp"

namespace talvoren {
namespace {

constexpr ModuleProgram productionRecords{16, 15};
constexpr std::string_view operations = "Üretim İşlemleri";
constexpr std::string_view slipFailed = "Üretim sonu kayıt işleminde hata oluştu.";
// The hooks' own message is spelt otherwise.
constexpr std::string_view hookRefused = "Uretim sonu kayıt işleminde hata oluştu.";

// Spare columns of STOKURS that a record fills.
constexpr std::string_view orderLineExtra = "S_YEDEK1";       ///< The sales order line's extra field, EKALAN.
constexpr std::string_view orderLineExtra1 = "S_YEDEK2";      ///< Its second, EKALAN1.
constexpr std::string_view consumptionWarehouse = "I_YEDEK1"; ///< Where the components are consumed.

} // namespace

TUretim::TUretim(TKernel& kernel, TSirket& sirket)
    : TData2{kernel, sirket, productionRecords, {"STOKURS", "INCKEYNO", "INCKEYNO", "STOKURS_SEQ"}} {}

// The query stays open across the steps: IsEmriOku opens it on the order's row, and the fields are
// loaded from that row afterwards.
void TUretim::IsEmrindenGetir(const std::string& Numara) {
    const auto bracket = enterSession();
    if (isBlank(Numara)) HataVer(ErrorCode::codeEmpty, operations, "İş emri numarası boş geçilemez");
    IsEmrindenGeldi = true;
    IsEmriNo = Numara;
    TXQuery parametreler, query;
    parametreler.OpenSQL(SqlText{"SELECT * FROM URMPAR"});
    const auto switches = productionSwitches(parametreler);
    IsEmriOku(query, switches);
    WorkOrderFields order;
    workOrderColumns().load(query, order);
    IsEmriSahalariniAl(order, switches);
    SiparisEkAlanlariniAl(order, switches);
}

void TUretim::IsEmriOku(TXQuery& order, const ProductionSwitches& switches) {
    const auto number = IsEmriNumarasi(IsEmriNo);
    auto statement =
        sql("SELECT STOK_KODU, MIKTAR, PROJE_KODU, REVNO, SIPARIS_NO, ONCELIK FROM ISEMRI WHERE ISEMRINO = {}", number);
    // An order whose KAPALI is null counts as open. With this condition in place, a closed order
    // gives the same error as one that does not exist.
    if (!switches.closedOrdersProduce) statement.addLine("AND ISNULL(KAPALI, 'H') <> 'E' ");
    if (!order.OpenSQL(statement))
        HataVer(ErrorCode::notDefined, operations, number + " numaralı iş emri kayıt bilgisi okunamadı");
}

/// The record takes what is left of the order to produce.
void TUretim::IsEmriSahalariniAl(const WorkOrderFields& order, const ProductionSwitches& switches) {
    const auto number = IsEmriNumarasi(IsEmriNo);
    // With 100 ordered and 70 produced the record gets 30. With 120 produced the rest is -20,
    // which is refused unless surplus is allowed; then it becomes 0.
    double remaining = order.Miktar - UretilenMiktar(order.StokKodu, number, nullptr);
    if (remaining <= 0) {
        if (!switches.allowsSurplus)
            HataVer(ErrorCode::ruleBroken, operations, "İş emri ile üretilen miktar çok fazla");
        // The caller has to put a quantity in place of this 0 before saving, because
        // IsEmriMiktarKontrolu refuses zero.
        remaining = 0;
    }
    SahaDegeriAta("ONCELIK", order.Oncelik);
    SahaDegeriAta("URETSON_SIPNO", number);
    SahaDegeriAta("URETSON_MAMUL", order.StokKodu);
    SahaDegeriAta("URETSON_MIKTAR", remaining);
    if (session().Proje) SahaDegeriAta("PROJE_KODU", order.ProjeKodu);
    SahaDegeriAta("SETNO", order.RevNo);
}

// The extra fields are a convenience: if the order has no line for the product, the record stays
// as it is and no error is raised.
void TUretim::SiparisEkAlanlariniAl(const WorkOrderFields& order, const ProductionSwitches& switches) {
    if (!switches.takesOrderExtras || isBlank(order.SiparisNo)) return;
    TXQuery line;
    if (!line.OpenSQL(
            sql("SELECT EKALAN, EKALAN1 FROM SIPATRA WHERE STHAR_FTIRSIP = '6' AND FISNO = {} AND STOK_KODU = {}",
                order.SiparisNo, order.StokKodu)))
        return;
    SahaDegeriAta(orderLineExtra, line["EKALAN"].AsString());
    SahaDegeriAta(orderLineExtra1, line["EKALAN1"].AsString());
}

void TUretim::kayitYeni() {
    const auto bracket = enterSession();
    TXQuery parametreler;
    parametreler.OpenSQL(SqlText{"SELECT * FROM URMPAR"});
    // Only a record that IsEmrindenGetir filled is checked against its order. One filled by
    // property, as TStokHareket does, goes straight to the check of its warehouses.
    if (IsEmrindenGeldi) IsEmriMiktarKontrolu(parametreler);
    DepoKontrolu();
    TData2::kayitYeni();
}

/// Done whether or not over-production is allowed: without it the work order's own quantity is the limit.
void TUretim::IsEmriMiktarKontrolu(const TXQuery& parametreler) {
    const double quantity = fromVariant<double>(SahaDegeriAl("URETSON_MIKTAR"));
    if (quantity == 0) HataVer(ErrorCode::ruleBroken, operations, "Sıfır Üretim Yapılamaz!!");
    if (!IsEmriMiktariYeterli(IsEmriNo, quantity, parametreler))
        HataVer(ErrorCode::ruleBroken, operations, "İşemri miktarından fazla üretim yapamazsınız!");
    // Reached only when the quantity passed. After a refusal the flag stays set, so a new attempt
    // with a smaller quantity is checked again.
    IsEmrindenGeldi = false;
}

// Both warehouses must exist, the one the product enters and the one the components leave. The
// message names the one that does not.
void TUretim::DepoKontrolu() {
    const auto unknown = TanimsizDepo(fromVariant<int>(SahaDegeriAl("URETSON_DEPO")),
                                      fromVariant<int>(SahaDegeriAl(consumptionWarehouse)));
    if (unknown) HataVer(ErrorCode::notDefined, "Kayıt işleminde hata.", "Tanımsız " + *unknown + " depo kodu");
}

// The record only serves to find its slip: the number is read from the stored row, and then the
// whole slip is written, including its other records.
void TUretim::kayitUretimSonu(TUretSonDepo UretSonDepo, bool YariMamuldeStokKullan, bool MaliyetlerCarpilsin) {
    const auto bracket = enterSession();
    TXQuery record;
    if (!record.OpenSQL(
            sql("SELECT URETSON_FISNO FROM STOKURS WHERE INCKEYNO = {}", fromVariant<int>(SahaDegeriAl("INCKEYNO")))))
        HataVer(ErrorCode::notDefined, "Üretim sonu", "Kayıt bulunamadı");
    UretimSonuYap(sql("URETSON_FISNO = {}", record["URETSON_FISNO"].AsString()),
                  {UretSonDepo, YariMamuldeStokKullan, MaliyetlerCarpilsin});
}

// The number is compared as given, without padding, so it has to be passed in the form in which it
// is stored.
void TUretim::kayitFisNoIleUretimSonu(const std::string& Fisno, TUretSonDepo UretSonDepo, bool YariMamuldeStokKullan,
                                      bool MaliyetlerCarpilsin) {
    const auto bracket = enterSession();
    UretimSonuYap(sql("URETSON_FISNO = {}", Fisno), {UretSonDepo, YariMamuldeStokKullan, MaliyetlerCarpilsin});
}

std::string TUretim::SonFisNumarasi(const std::string& Seri) {
    const auto bracket = enterSession();
    TXQuery slips;
    return SonrakiUretimFisNo(Seri, slips).FisNo;
}

/// The slip's old movements go and its new ones come in one transaction; a failure, a silent one too, undoes both.
void TUretim::UretimSonuYap(const SqlText& condition, const SlipOptions& options) {
    // The condition limits which records are written, so a blank one is refused before anything is
    // read or deleted.
    if (isBlank(condition.str()))
        HataVer(ErrorCode::codeEmpty, operations, "Üretim sonu kayıtları için kısıt boş geçilemez");
    TXQuery parametreler;
    parametreler.OpenSQL(SqlText{"SELECT * FROM URMPAR"});
    // Read anew at each call, so a change in URMPAR holds from the next slip on.
    EksiBakiyeHata = productionSwitches(parametreler).negativeBalanceIsError;

    Transaction transaction{connection(), TransactSupport()};
    bool found = false;
    try {
        found = UretimSonuFisiYaz(condition, options);
    } catch (const ETalvorenX&) {
        // Already in the form that callers expect, so it passes on with its own code and text. C++
        // takes the first handler that fits, which is why the general Exception comes last.
        throw;
    } catch (const SlipHookRefusal& refusal) {
        HataVer(ErrorCode::ruleBroken, hookRefused, refusal.what());
    } catch (const Exception& failure) {
        HataVer(ErrorCode::ruleBroken, slipFailed, failure.what());
    }
    // Finding no record is not an exception in UretimSonuFisiYaz, only a false result. It is
    // raised here, ahead of the commit, so the transaction is given up in this case too.
    if (!found) HataVer(ErrorCode::notDefined, "Üretim sonu", "Kayıt bulunamadı");
    transaction.commit();
}

} // namespace talvoren
