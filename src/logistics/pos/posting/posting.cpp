/*
 * Runs the posting of the staged register data from start to end. PosSatislariniIsle fills one
 * PostingRun, which the phases share: five stock passes, then the integration, then the end of the
 * day if this is the last transfer of a Z-report register. A pass copies its sale lines into
 * TBLSTHAR with a single insert from the staging and deletes them in the same transaction; online,
 * lines may add to movements already there. The passes must come before the integration, because
 * that deletes whatever rows are still staged, sale lines included.
 */
#include "logistics/pos/posting/posting.hpp"

#include "core/data/internal_log.hpp"
#include "core/data/query.hpp"
#include "core/data/transaction.hpp"
#include "core/parameters/company.hpp"
#include "core/services/messages.hpp"
#include "core/services/numeric_display.hpp"
#include "core/session/environment.hpp"
#include "core/session/shown_formats.hpp"
#include "core/sql/dialect.hpp"
#include "platform/base/clock.hpp"
#include "platform/base/date_text.hpp"
#include "platform/base/errors.hpp"
#include "platform/base/numbers.hpp"

#include <fmt/core.h>

namespace talvoren {
namespace pos {
namespace {

constexpr int posModule = 17;

/// A stock pass: which sale lines it takes and how it writes them.
struct StockPass {
    const char* status;
    char direction; ///< sthar_gckod
    char kind;      ///< sthar_htur
    // Continues "where kayit_tipi='0'", so it must start with " and"; the insert and the delete of
    // the pass both use it.
    SqlText selection;
    SqlText quantity;      ///< with mixed parcels, after "case when kolistok='E'"
    SqlText plainQuantity; ///< without them
    SqlText priceDiscount; ///< empty on passes 1 and 3, whose columns follow PICK&MIX
    const char* description;
    bool returns;
};

/// Every sale line falls to one pass by its sign: a negative line of a receipt or a credit sale comes back as a return
/// does, and a positive line of a return goes out as a sale. A free line (gross 0) carries no discount.
const std::vector<StockPass>& stockPasses() {
    // The order counts, since descriptionColumn knows passes 1 and 3 by their position. A
    // credit-sale line (tip 3) with quantity -2 goes to pass 2, one with 2 to pass 5. Quantity 0
    // matches no pass, which also keeps the divisions by miktar from meeting a zero.
    static const std::vector<StockPass> passes{
        {"Fiş Satışları Stoğa İşleniyor.",
         'C',
         'K',
         " and tip in ('0','2') and miktar>0 ",
         " then 0 else  miktar end,",
         "miktar,",
         {},
         "POS FİŞ SATIŞ",
         false},
        {"Fiş iadeleri Stoğa İşleniyor.", 'G', 'L', " and tip in ('0','2','3') and miktar<0",
         " then 0 else  (-1)*miktar end,", "-miktar,",
         "brut_tutar/miktar,case when brut_tutar=0 then 0 else -iskonto/(-brut_tutar) end,", "POS SATIŞ İADE", true},
        {"Fatura Satışları Stoğa İşleniyor.",
         'C',
         'J',
         " and tip='1' and miktar>0",
         " then 0 else  miktar end,",
         "miktar,",
         {},
         "POS FAT.SATIŞ",
         false},
        {"Fatura İadeleri Stoğa İşleniyor.", 'G', 'J', " and tip='1' and miktar<0", " then 0 else  (-1)*miktar end,",
         "-miktar,", "brut_tutar/miktar,case when brut_tutar=0 then 0 else iskonto/(-brut_tutar) end,",
         "POS FAT.SATIŞ İADE", true},
        {"Fiş Satışları Stoğa İşleniyor.", 'C', 'K', " and tip='3' and miktar>0", " then 0 else  miktar end,",
         "miktar,", "brut_tutar/miktar,case when brut_tutar=0 then 0 else iskonto/brut_tutar end,", "POS KREDİLİ SATIŞ",
         false},
    };
    return passes;
}

bool pickAndMix() {
    return IsSwitchOn("POS", "PICK&MIX");
}

// Unit price without discount and VAT: a gross of 120, a discount of 2, 18 percent VAT and a
// quantity of 2 give 118 / (1.18 * 2) = 50.
SqlText zodPrice() {
    if (session().VeriTabaniTipi == dtAS400)
        return "(BRUT_TUTAR-ISKONTO) / ((1.0 +  decimal(KDV / 100.0,5,2) ) * MIKTAR)";
    return "(BRUT_TUTAR-ISKONTO) / ((1.0 + ( KDV / 100.0 ) ) * MIKTAR)";
}

// The beginning PROMOS is a key, not just text: at the end of the day PromosyonCariIsle finds the
// discounts to credit by it.
SqlText descriptionColumn(const TPosObj& engine, int pass, const std::string& description) {
    const bool promotions = pickAndMix() && (pass == 1 || pass == 3);
    if (promotions && pass == 1 && engine.KarmaKoliVar())
        return sql("case when ((iskonto>0)and (KOLISTOK<>'')) then 'PROMOSYON:'+KOLISTOK\r\n"
                   "     when ((iskonto>0)and (KOLISTOK='')) then 'PROMOSYON'\r\n"
                   "     when ((iskonto<=0)and (KOLISTOK<>'')) then 'PROMOSYON:'+KOLISTOK\r\n"
                   "     when  ((iskonto<=0)and (KOLISTOK='')) then {0}\r\n"
                   "else {0}\r\n"
                   "end,",
                   description);
    if (promotions) return sql("case when iskonto>0 then 'PROMOSYON' else {} end,", description);
    return sql("{},", description);
}

// The column list and the select list are built under the same conditions in the same order; a
// column added to one needs its value at the same place in the other.
SqlText insertOf(const TPosObj& engine, int pass, const StockPass& rules, const std::string& description) {
    const bool representative = company().PlasiyerVar;
    const bool configuration = company().EsnekYapi;
    const bool parcels = engine.KarmaKoliVar();
    SqlText text = "INSERT INTO TBLSTHAR(sube_kodu,sthar_gckod,sthar_bgtip,"
                   "STHAR_FTIRSIP,sthar_htur,STHAR_ACIKLAMA,stok_kodu,sthar_tarih,depo_kodu,"
                   "sthar_gcmik,sthar_bf,sthar_satisk,sthar_nf,sthar_kdv";
    if (representative) text += ",PLASIYER_KODU";
    if (configuration) text += ",YAPKOD";
    if (rules.returns) text += ",STHAR_IAF";
    if (parcels) text += ",STHAR_GCMIK2";
    text += ")";
    text.addLine(sql("select {},{},'F','1',{},", engine.SubeKodu, rules.direction, rules.kind));
    text += descriptionColumn(engine, pass, description) + "kod,tarih,LOCAL_DEPO,";
    // On a parcel line (kolistok 'E') the quantity goes to STHAR_GCMIK2, and sthar_gcmik gets 0.
    text += parcels ? "case when kolistok='E'" + rules.quantity : rules.plainQuantity;
    // On passes 1 and 3 a gross of 100 with a discount of 10 on 4 pieces gives 22.5 and 10 with
    // PICK&MIX, else 25 and 0.1. The promotion credit sums sthar_satisk and so needs the amount,
    // not the ratio.
    if (!rules.priceDiscount.empty())
        text += rules.priceDiscount;
    else if (pickAndMix())
        text += "(brut_tutar-iskonto)/miktar,iskonto,";
    else
        text += "brut_tutar/miktar,case when brut_tutar=0 then 0 else iskonto/brut_tutar end,";
    text += zodPrice() + ",kdv";
    if (representative) text += ",PLASIYER";
    if (configuration) text += ",YAPKOD";
    if (rules.returns) text += ",'0.01'";
    if (parcels) text += ",case when kolistok='E' then miktar else  0 end";
    return text + " FROM POSTEMP";
}

/// Online, a line whose movement a file of the same day wrote adds to it; the others become movements.
void postOnline(const TPosObj& engine, const SqlText& insert, const SqlText& where, const std::string& description) {
    // The stamp comes first, for the later statements part the lines by it: those with 0 are
    // inserted, the others added. A movement of 5 that two lines of -2 and -1 point to becomes 8.
    TXQuery stamping;
    const auto price = pickAndMix() ? SqlText{"(brut_tutar-iskonto)/miktar"} : SqlText{"(brut_tutar/miktar)"};
    // Only the session branch's staging: another branch's rows wait for their own posting.
    stamping.ExecSQL(sql("UPDATE TBLPOSTEMP SET STHARINCKEYNO = {}INCKEYNOGETIR({},kod,tarih,local_depo,PLASIYER,"
                         "yapkod,{},{})\r\n{} AND SUBE_KODU = {}",
                         SqlDboPrefix(), engine.SubeKodu, description, price, where, company().GetSubeKodu()));
    engine.IsSorgu->ExecSQL(insert + " " + where + " AND STHARINCKEYNO = 0");
    // Returns are staged negative and written positive: what is added is the quantity as it was written.
    engine.IsSorgu->ExecSQL(sql("UPDATE TBLSTHAR SET STHAR_GCMIK=STHAR_GCMIK +(SELECT  sum(abs(MIKTAR)) FROM POSTEMP "
                                "{0} AND STHARINCKEYNO <> 0 AND INCKEYNO=STHARINCKEYNO)\r\n"
                                " WHERE INCKEYNO IN (SELECT STHARINCKEYNO FROM POSTEMP {0} AND STHARINCKEYNO <> 0 )",
                                where));
}

std::string passDescription(const PostingRun& run, const StockPass& rules) {
    return run.engine.ParametreAcik(register_switches::describesByReferenceKey) ? run.referenceKey
                                                                                : std::string{rules.description};
}

int amountDecimalsOf(int module, int program) {
    const auto values = GetNdsValues(session().KullaniciNo, module, program);
    return values ? (*values)[TNDSTip::ndsTutar] : 2;
}

// Joined without separators: type 3, the date format dd.mm.yyyy and a file S1.DAT give
// "305.01.2005S1.DAT" on 5 January 2005. The date is that of the run, not of the sales.
std::string referenceKeyOf(const TPosObj& engine) {
    const auto& formats = currentFormats();
    return std::to_string(static_cast<int>(engine.PosTipi)) +
           formatDateTime(formats.shortDateFormat, today(), formats) + engine.DosyaAdi;
}

void writeLog() {
    WriteInternalLog(ModuleMessageText(82, posModule), ModuleMessageText(87, posModule));
}

} // namespace

void postStockPasses(PostingRun& run) {
    auto& engine = run.engine;
    int pass = 0;
    for (const auto& rules : stockPasses()) {
        ++pass;
        engine.durum(rules.status);
        const auto where = "where kayit_tipi='0'" + rules.selection;
        const auto description = passDescription(run, rules);
        const auto insert = insertOf(engine, pass, rules, description);
        // One transaction for each pass: after a failure the finished passes stay posted, and the
        // lines of the failed one and those after it are still staged.
        Transaction transaction;
        if (engine.OnlineAktarimMi())
            postOnline(engine, insert, where, description);
        else
            engine.IsSorgu->ExecSQL(insert + " " + where);
        engine.IsSorgu->ExecSQL("Delete From PosTemp " + where);
        transaction.commit();
    }
}

} // namespace pos

// Returns true or raises, never false. Each level puts its own line before the cause, so the
// message reads from the outer step to the inner one.
bool TPosObj::PosSatislariniIsle(bool normalAktarim, std::int16_t modulNo, std::int16_t programNo) {
    try {
        pos::PostingRun run{.engine = *this,
                            .normal = normalAktarim,
                            .amountDecimals = pos::amountDecimalsOf(modulNo, programNo),
                            .referenceKey = pos::referenceKeyOf(*this)};
        pos::postStockPasses(run);
        durum("Entegrasyon Kayıtları Yazılıyor...");
        pos::writeLog();
        pos::postIntegration(run);
        // Needs the integration to be done, which fills TEMP_MUHAGEC; the close sums those rows
        // and deletes them.
        if (SonAktarim && ZRaporu) pos::closeDay(run);
        pos::writeLog();
        // Also in a recovery: the receipts of the file that waited are those of the branch and register it restored.
        if (OnlineAktarimMi()) AktarilanFisleriOnayla();
        // By now the postings are committed: a failure to write the status is reported but does
        // not undo them.
        try {
            writeStatus(std::nullopt);
        } catch (const std::exception& failure) {
            throw Exception{std::string{"Statu.Dat dosyasi guncellenmedi.(HerSeyOK)\r\n"} + failure.what()};
        }
        const auto seconds = static_cast<double>(static_cast<std::uint32_t>(tickCount()) - BaslangicZamani) / 1000;
        durum("İşlem Tamamlandı. Sure :" + floatToText(seconds, shownFormats()) + " Saniye");
    } catch (const std::exception& failure) {
        throw Exception{std::string{"Kavrin Aktarmada Hata olustu!\r\n"} + failure.what()};
    }
    return true;
}

} // namespace talvoren
