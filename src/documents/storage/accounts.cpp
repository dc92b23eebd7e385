/*
 * Looks up current accounts in the database and answers small questions about them. A full lookup
 * runs through CariKartOku: openCard leaves the query on the account's row, and readCard copies
 * that row into the card and derives the flags that no single column holds. The other lookups send
 * a narrower statement of their own. Most work on the query that the caller passes in, so whatever
 * it held before is lost, and its current row belongs to the last statement sent.
 */
#include "documents/storage/accounts.hpp"

#include "core/session/environment.hpp"
#include "documents/model/switches.hpp"
#include "documents/storage/record_columns.hpp"
#include "platform/base/letter_case.hpp"
#include "root/objects/error_collector.hpp"

namespace talvoren {
namespace {

constexpr int subAccountMessage = 2013;

// Matches the row that openCard selects, where the card and its extra values are joined. The flags
// locked, movementsByProject, tobacconist and pharmacist are absent because readCard works them
// out from other columns.
constexpr RecordColumn<AccountCard> cardColumns[] = {
    column<&AccountCard::SUBE_KODU>("SUBE_KODU"),
    column<&AccountCard::ISLETME_KODU>("ISLETME_KODU"),
    column<&AccountCard::CARI_KOD>("CARI_KOD"),
    column<&AccountCard::CARI_ISIM>("CARI_ISIM"),
    column<&AccountCard::Cari_Tip>("CARI_TIP"),
    column<&AccountCard::GRUP_KODU>("GRUP_KODU"),
    column<&AccountCard::RAPOR_KODU>("RAPOR_KODU#"),
    column<&AccountCard::ACIK>("ACIK#"),
    column<&AccountCard::CARI_ADRES>("CARI_ADRES"),
    column<&AccountCard::CARI_ILCE>("CARI_ILCE"),
    column<&AccountCard::CARI_IL>("CARI_IL"),
    column<&AccountCard::POSTAKODU>("POSTAKODU"),
    column<&AccountCard::ULKE_KODU>("ULKE_KODU"),
    column<&AccountCard::CARI_TEL>("CARI_TEL"),
    column<&AccountCard::FAX>("FAX"),
    column<&AccountCard::VERGI_DAIRESI>("VERGI_DAIRESI"),
    column<&AccountCard::VERGI_NUMARASI>("VERGI_NUMARASI"),
    column<&AccountCard::TCKIMLIKNO>("TCKIMLIKNO"),
    column<&AccountCard::RISK_SINIRI>("RISK_SINIRI"),
    column<&AccountCard::TEMINATI>("TEMINATI"),
    column<&AccountCard::CARISK>("CARISK"),
    column<&AccountCard::CCRISK>("CCRISK"),
    column<&AccountCard::SARISK>("SARISK"),
    column<&AccountCard::SCRISK>("SCRISK"),
    column<&AccountCard::CM_BORCT>("CM_BORCT"),
    column<&AccountCard::CM_ALACT>("CM_ALACT"),
    column<&AccountCard::CM_RAP_TARIH>("CM_RAP_TARIH"),
    column<&AccountCard::KosulKodu>("KOSULKODU"),
    column<&AccountCard::OdeKod>("ODEKOD"),
    column<&AccountCard::PLASIYER_KODU>("PLASIYER_KODU"),
    column<&AccountCard::FIYATGRUBU>("FIYATGRUBU"),
    column<&AccountCard::LISTE_FIATI>("LISTE_FIATI"),
    column<&AccountCard::VADE_GUNU>("VADE_GUNU"),
    column<&AccountCard::ISKONTO_ORANI>("ISKONTO_ORANI"),
    column<&AccountCard::AGIRLIK_ISK>("AGIRLIK_ISK"),
    column<&AccountCard::NAKLIYE_KATSAYISI>("NAKLIYE_KATSAYISI"),
    column<&AccountCard::SALES_VOLUME>("SALES_VOLUME"),
    column<&AccountCard::PRIM>("PRIM"),
    column<&AccountCard::LOKALDEPO>("LOKALDEPO"),
    column<&AccountCard::musteribaziKdv>("MUSTERIBAZIKDV").orElse('H'),
    column<&AccountCard::M_KOD>("M_KOD"),
    column<&AccountCard::DETAY_KODU>("DETAY_KODU"),
    column<&AccountCard::HESAPTUTMASEKLI>("HESAPTUTMASEKLI"),
    column<&AccountCard::DOVIZLIMI>("DOVIZLIMI"),
    column<&AccountCard::DOVIZ_TIPI>("DOVIZ_TIPI"),
    column<&AccountCard::DOVIZ_TURU>("DOVIZ_TURU"),
    column<&AccountCard::KURFARKIBORC>("KURFARKIBORC"),
    column<&AccountCard::KURFARKIALAC>("KURFARKIALAC"),
    column<&AccountCard::UPDATE_KODU>("UPDATE_KODU"),
    column<&AccountCard::KAYITTARIHI>("KAYITTARIHI"),
    column<&AccountCard::KAYITYAPANKUL>("KAYITYAPANKUL"),
    column<&AccountCard::DUZELTMETARIHI>("DUZELTMETARIHI"),
    column<&AccountCard::DUZELTMEYAPANKUL>("DUZELTMEYAPANKUL"),
    column<&AccountCard::KULLN>("KULL#N"),
    column<&AccountCard::KULLS>("KULL#S"),
    column<&AccountCard::trackingCurrency>("I_YEDEK1"),
};

// The first match wins. A delivery lookup takes its own view only while the switch is on, and
// otherwise falls through to the tests below. With directTables and singleBranchView both set, the
// answer is TblCasabit. A default lookup still gets CaSabitTek when the session's module asks for
// it.
SqlText cardTable(const AccountLookup& lookup) {
    if (lookup.deliveryAccount && IsSwitchOn("CARI", "TESLIMCARIGOSTERME")) return "CaSabitTeslim";
    if (lookup.directTables) return "TblCasabit";
    return lookup.singleBranchView || SubeYetkisiVar() ? SqlText{"CaSabitTek"} : SqlText{"CaSabit"};
}

/// A code wins over another account's barcode of the same text. An account need have no extra values.
bool openCard(TXQuery& query, std::string_view code, const AccountLookup& lookup) {
    // The wanted text is either a quoted code or a whole subselect in brackets. Both fit after the
    // equals sign, so the two attempts share one statement. The outer join keeps an account that
    // has no row of extra values.
    const auto open = [&](const SqlText& wanted) {
        return query.OpenSQL(sql("Select * From {0} {2} Left Outer Join {1} {2} On {0}.Cari_Kod = {1}.Cari_Kod\r\n"
                                 "Where ({0}.Cari_Kod = {3})",
                                 cardTable(lookup), sqlName(lookup.directTables ? "TblCasabitEk" : "CasabitEk"),
                                 NoLockHint(), wanted));
    };
    if (open(SqlQuote(code))) return true;
    // With the switch on, a failed search by code is final and no second statement is sent.
    return !faturaSwitch("CARIBARKODKONTROLETME") &&
           open(sql("(Select Cari_Kod From CariBarKod {} Where BarKod = {})", NoLockHint(), code));
}

// Any letter but these two, or none, leaves the account usable. The row must include C_Yedek1,
// which both callers ensure by selecting all columns.
bool isLocked(const TXKavSet& row) {
    const char state = row["C_Yedek1"].AsChar();
    return state == 'B' || state == 'C';
}

/// The column that the switch names holds the mark.
bool isMarked(const TXKavSet& row, std::string_view key, std::string_view mark) {
    // The switch is tested first because its setting is the name of the column to read. Without it
    // there would be no column to ask the row for. If the setting is GRUP_KODU, the account is
    // marked when its GRUP_KODU equals the mark exactly.
    return faturaSwitch(key) && row[faturaSetting(key)].AsString() == mark;
}

void readCard(const TXKavSet& row, AccountCard& card) {
    readColumns(row, card, cardColumns);
    card.locked = isLocked(row);
    // The fallback letter is the one tested for, so the flag is on unless the column holds another
    // letter.
    card.movementsByProject = row["C_Yedek2"].AsChar('H') == 'H';
    // Two switches must be on here: SIGARA_KDV for the rule itself and SIGARA_CARI for the column.
    card.tobacconist = faturaSwitch("SIGARA_KDV") && isMarked(row, "SIGARA_CARI", "SIGARA");
    card.pharmacist = isMarked(row, "ECZACIFATURASI_SAHA", "ECZACI");
}

} // namespace

bool CariKartOku(const ShortText<15>& code, AccountCard& card, TXQuery& query, AccountLookup lookup) {
    // The query is not touched here, and only two fields of the card are set, even without
    // keepCard. A caller that reuses a card must clear it first, as UstBilgiOku does.
    if (code == sundryAccount) {
        card.CARI_KOD = code;
        card.CARI_ISIM = "MUHTELIF";
        return true;
    }
    // A miss leaves the card as it was, so its old contents must not be taken for the account
    // asked for.
    if (!openCard(query, code, lookup)) return false;
    // The card stays untouched, but the query is left open on the row that was found.
    if (lookup.checkOnly) return true;
    if (!lookup.keepCard) card = {};
    readCard(query, card);
    return true;
}

// Decides the view for every lookup that sets none of the options, including the ledger code in
// CariMuhasebeKodu.
bool SubeYetkisiVar() {
    const int module = session().GetModulNo();
    return module == offerModule || module == crmModule;
}

// Goes by the code alone, so a barcode is not accepted here as it is in CariKartOku. The lock is
// read only once a row has been found.
bool CariKullanilabilirMi(TXQuery& query, std::string_view code) {
    return query.OpenSQL(AddNoLockHint(sql("select * from casabit where cari_kod = {}", code))) && !isLocked(query);
}

bool CariAltKodBul(TXQuery& query, THataForm* collector, std::string_view code) {
    try {
        if (!query.OpenSQL(
                sql("Select Cari_Kod from CariAltkod where (CAltkod = {}) and ((Tip = 2) or (Tip = 4))", code)))
            return false;
    } catch (const EKavDataBaseError&) {
        // A database error counts as "no sub-account", so the caller cannot tell the two apart.
        // Other exceptions pass through.
        return false;
    }
    // The collector may be null; the answer is then given without a warning.
    if (collector) collector->warn(documentMessage(subAccountMessage));
    return true;
}

// An unknown account and one without a ledger code both give an empty text. The query is reopened,
// so the caller must have taken what it needs from it.
std::string CariMuhasebeKodu(TXQuery& query, std::string_view code) {
    const bool found = query.OpenSQL(sql("Select m_kod from {} where Cari_kod = {}", cardTable({}), code));
    return found ? query.Fields(0).AsString() : "";
}

// Uses a query of its own, so the caller's open rows survive. Without a row both numbers are 0,
// which looks the same as two stored zeros.
std::pair<double, double> CariEkDegerleri(std::string_view code, std::string_view first, std::string_view second) {
    TXQuery query;
    if (!query.OpenSQL(sql("SELECT {}, {} FROM CASABITEK WHERE CARI_KOD={}", sqlName(first), sqlName(second), code)))
        return {};
    return {query.Fields(0).AsFloat(), query.Fields(1).AsFloat()};
}

double FireCariSahasi(TXQuery& query, std::string_view code) {
    constexpr std::string_view key = "FIRECARISAHA";
    if (!faturaSwitch(key)) return 0;
    // The tables are joined so that the setting may name a column of either. Unlike openCard, this
    // join drops an account without extra values, and the result is then 0.
    const bool found = query.OpenSQL(sql("Select {} From CaSabit,CaSabitEk Where Casabit.Cari_kod = CasabitEk.Cari_Kod "
                                         "and Casabit.Cari_Kod = {}",
                                         faturaColumn(key), code));
    return found ? query.Fields(0).AsFloat() : 0;
}

// The arguments go by position, so the empty texts and zeros must stay in place to keep the
// account, the key and the operation letter where the procedure expects them. The account is cut
// to 15 characters and the key to 50. A failure is reported only by the result, without its
// reason.
bool CaharDbOpCagir(TKVPCall& caller, std::string_view key, std::string_view account) {
    constexpr char deleteOperation = 'D';
    try {
        caller.StoredProcName = "KVP_CAHAR_DBOP";
        // A deletion goes by the account and the key alone.
        caller.add(leftText(account, 15), "", "", "", "", "", 0, 0, 0, 0, "", "", "", 0, 0, 0, 0, "");
        caller.add(leftText(key, 50), "", 0, deleteOperation, "", 'A', 0).ExecProc();
        return true;
    } catch (const Exception&) {
        return false;
    }
}

} // namespace talvoren
