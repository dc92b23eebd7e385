/*
 * Builds the parameter record that a document kind works with, from its own row and from tables
 * shared by the kinds. FaturaParametreleriniAl picks the way: an offer kind is read from the
 * database each time, while the others take the sales or purchase half of a pair cached by branch.
 * On a cache miss both halves are loaded, and a branch without a row gets a default one first. The
 * same query object serves each step, so a row must be used up before the next statement opens.
 */
#include "documents/storage/parameter_loading.hpp"

#include "core/containers/process_cache.hpp"
#include "core/parameters/company.hpp"
#include "core/parameters/parameter_row.hpp"
#include "documents/storage/parameter_columns.hpp"
#include "platform/base/lasting.hpp"
#include "platform/base/numbers.hpp"

namespace talvoren {
namespace {

// These come from TblParam through the join in sideQuery, so they are read for the purchase side
// alone. That query lists the numbered columns one by one, and a longer series needs its names
// added there too.
constexpr RecordColumn<TFatuPrm> purchaseCodeColumns[] = {
    column<&TFatuPrm::OKOD1_ALMUHKODD>("OKOD1_ALMUHKODD").orElse('H'),
    column<&TFatuPrm::ALIS_KODU>("ALIS_KODU_#").orElse(' '),
    column<&TFatuPrm::ALIS_KODUN_DEGERI>("ALIS_KODUN_DEGERI_#").orElse(' '),
};

/// The column was a switch once.
std::uint8_t discountSteps(const std::string& stored) {
    // "E" gives 3, "H" and empty text give 0, and other text is parsed, so "5" gives 5. A number
    // has to fit a byte.
    constexpr std::uint8_t whenOn = 3;
    if (stored == "E") return whenOn;
    return stored.empty() || stored == "H" ? std::uint8_t{0} : narrow<std::uint8_t>(parseInteger(stored));
}

/// So was C_YEDEK12, which forgives anything.
std::uint8_t spareNumber(const std::string& stored) {
    // "E" gives 4 and "7" gives 7, while text that is no number, or one outside 0 to 255 such as
    // "300", gives 0.
    constexpr std::uint8_t whenOn = 4;
    if (stored == "E") return whenOn;
    const auto number = tryParseInteger(stored).value_or(0);
    return std::in_range<std::uint8_t>(number) ? static_cast<std::uint8_t>(number) : std::uint8_t{0};
}

// The first three conditions each rule it out alone. A company that tracks serials also needs the
// switch.
bool canBillInParts(const TFatuPrm& parameters) {
    if (parameters.IRS_CARI.on() || parameters.IrsSaklansin.off() || KarmaKoliKullanilirMi()) return false;
    return !company().tracksSerials || faturaSwitch("PARCALI_IRS_VE_SERISIZ_STOK");
}

// The plain columns are read first, so that the corrections below have the last word over what the
// table holds.
void readOwnRow(const TXKavSet& row, ParameterSide side, TFatuPrm& parameters) {
    readColumns(row, parameters, plainParameterColumns());
    if (side == ParameterSide::purchase) readColumns(row, parameters, purchaseCodeColumns);
    parameters.KADEMELI = discountSteps(row["KADEMELI"].AsString());
    parameters.roundingDigit = spareNumber(row["C_yedek12"].AsString());
    if (!row.FindField("KAPALIFATURACARI")) parameters.KAPALIFATURACARI = 'H';
    if (!row.FindField("HIZLITAHSILAT")) parameters.HIZLITAHSILAT = 'H';
    if (!row.FindField("OTV_SIFIR_KOD2")) parameters.OTV_SIFIR_KOD2 = '\0';

    // Serial numbers hang on the order of the lines.
    if (company().tracksSerials) parameters.SIRALAMA_TURU = 'G';
    // This must precede the next line, which tests the corrected value: a stored 'E' that is
    // turned to 'H' here no longer forces IrsKn on.
    if (!canBillInParts(parameters)) parameters.IrsaliyeParcalama = 'H';
    if (parameters.IrsaliyeParcalama.on()) parameters.IrsKn = 'E';
}

// Both letters are set before the query is opened, so they are 'H' already if opening it throws.
void readCellParameters(TXQuery& query, TFatuPrm& parameters) {
    parameters.BRUTNET_TAKIBI = parameters.SERIFATURADAMI = 'H';
    try {
        query.OpenSQL("Select * From DepParam");
        const ParameterRow row{query};
        parameters.BRUTNET_TAKIBI = row.letter("BRUTNET_TAKIBI", 'H');
        parameters.SERIFATURADAMI = row.letter("SERIFATURADAMI", 'H');
    } catch (const EDatabaseError&) {
        // Swallowed: a company without warehouse cells need not have the table, and one that cannot be read counts
        // as none, so that invoicing goes on without cells.
    }
}

// The row reads whatever result the query has open at that moment, so each table's values must be
// taken before the next OpenSQL.
void readOtherTables(TXQuery& query, TFatuPrm& parameters) {
    constexpr std::uint8_t usualQuantityDecimals = 3;
    const ParameterRow row{query};

    query.OpenSQL("Select Ref, RefUz From MuhaPrm");
    parameters.Ref = row.letter("Ref", '\0');
    // RefUz is read only with Ref on; otherwise it keeps the value it had.
    if (parameters.Ref.on()) parameters.RefUz = narrow<std::uint8_t>(row.integer("RefUz"));

    query.OpenSQL("Select Mik_Hane,C_Yedek4 From StokParam");
    parameters.Mik_Hane = narrow<std::uint8_t>(row.integer("Mik_Hane"));
    // A count of 0 is taken as not set and becomes 3, while a stored 2 stays 2.
    if (parameters.Mik_Hane == 0) parameters.Mik_Hane = usualQuantityDecimals;
    parameters.zeroListPricesCount = row.letter("C_Yedek4", 'H');

    query.OpenSQL("Select dat_isemribaktakip From UrmPar");
    parameters.dat_isemribaktakip = row.letter("dat_isemribaktakip", 'H');

    readCellParameters(query, parameters);

    query.OpenSQL("Select * FROM CRMPARAM");
    parameters.SIPSATAKTOLUS = row.has("SIPSATAKTOLUS") ? row.letter("SIPSATAKTOLUS", 'H') : 'H';
    parameters.TEKSATAKTOLUS = row.has("TEKSATAKTOLUS") ? row.letter("TEKSATAKTOLUS", 'H') : 'H';
}

// Any side but sales gets the purchase statement; offers have a query of their own in
// TeklifParametreleriniYukle.
SqlText sideQuery(ParameterSide side, int branch) {
    if (side == ParameterSide::sales)
        return sql("Select * from TBLSFatuPrm {} where TBLSFatuPrm.SUBE_KODU = {}", NoLockHint(), branch);
    // The outer join keeps the parameter row of a branch that has none in TblParam; the joined
    // columns are then null and read as their fallback letters.
    return sql(
        "Select TBLAFatuPrm.*,Prm.OKOD1_ALMUHKODD,Prm.ALIS_KODU_1,Prm.ALIS_KODU_2,Prm.ALIS_KODU_3,Prm.ALIS_KODU_4,"
        "Prm.ALIS_KODUN_DEGERI_1,Prm.ALIS_KODUN_DEGERI_2,Prm.ALIS_KODUN_DEGERI_3,Prm.ALIS_KODUN_DEGERI_4"
        " from TBLAFatuPrm{} left outer join TblParam Prm on (TBLAFatuprm.SUBE_KODU=Prm.SUBE_KODU)"
        " where TblAFatuPrm.sube_kodu = {}",
        NoLockHint(), branch);
}

// After the insert the query must be opened again, as it still has no row to read from.
TFatuPrm loadSide(TXQuery& query, ParameterSide side, int branch) {
    if (!query.OpenSQL(sideQuery(side, branch))) {
        VarsayilanFaturaParametreEkle(query, side, branch);
        query.OpenSQL(sideQuery(side, branch));
    }
    return FaturaParametreKaydiOku(query, side);
}

ProcessCache<InvoiceParameters>& cache() {
    static Lasting<ProcessCache<InvoiceParameters>> ofProcess;
    return ofProcess.value;
}

std::string FaturaParametreAnahtari(int branch) {
    return companyKey(branch);
}

} // namespace

// Without a row the record keeps its initial values, and only the other tables are read into it.
TFatuPrm FaturaParametreKaydiOku(TXQuery& query, ParameterSide side) {
    TFatuPrm parameters;
    if (query.Found()) readOwnRow(query, side, parameters);
    readOtherTables(query, parameters);
    return parameters;
}

void VarsayilanFaturaParametreEkle(TXQuery& query, ParameterSide side, int branch) {
    // The columns' own defaults make the rest of the row.
    query.ExecSQL(sql("INSERT INTO {} (SUBE_KODU) VALUES ({})",
                      sqlName(side == ParameterSide::purchase ? "AFatuPrm" : "SFatuPrm"), branch));
}

InvoiceParameters FaturaParametreleriniYukle(TXQuery& query, int branch) {
    // The branch is resolved before the key is made, so that the session's branch and the same
    // branch given by number share one entry.
    if (branch == EngineSetup::sessionBranch) branch = session().GetSubeKodu();
    return cache().findOrLoad(FaturaParametreAnahtari(branch), [&] {
        return InvoiceParameters{loadSide(query, ParameterSide::sales, branch),
                                 loadSide(query, ParameterSide::purchase, branch)};
    });
}

void FaturaParametreOnbellekBosalt() {
    cache().clear();
}

TFatuPrm TeklifParametreleriniYukle(TXQuery& query, DocumentKind kind) {
    // Tip is the distance from purchaseRequest, which itself gives 0 and the next kind 1, so it
    // depends on the order of the enumerators.
    const int type = static_cast<int>(kind) - static_cast<int>(DocumentKind::purchaseRequest);
    query.OpenSQL(sql("Select * from TBLTEKLIFPRM\r\nwhere {}\r\nAnd Tip={}", session().KapsamKosulu(), type));
    return FaturaParametreKaydiOku(query, ParameterSide::offer);
}

TFatuPrm FaturaParametreleriniAl(TXQuery& query, DocumentKind kind) {
    if (TeklifMi(kind)) return TeklifParametreleriniYukle(query, kind);
    const auto both = FaturaParametreleriniYukle(query);
    return directionOf(kind) == outgoing ? both.sales : both.purchase;
}

} // namespace talvoren
