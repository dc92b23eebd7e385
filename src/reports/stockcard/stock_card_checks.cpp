// What the stock card checks when a field is left: detail codes, issue places, group, report and supplier codes.

#include "core/parameters/company.hpp"
#include "core/services/messages.hpp"
#include "core/services/table_lookup.hpp"
#include "core/session/environment.hpp"
#include "masterdata/currencies/rates.hpp"
#include "platform/base/numbers.hpp"
#include "reports/stockcard/stock_card.hpp"

#include <array>

namespace talvoren {
namespace {

constexpr int stockModule = 4;

std::string message(int number, int module = stockModule) {
    return ModuleMessageText(number, module);
}

// Reads no column, so leave queries CASABIT a second time, through supplierName, once the code is
// known to exist.
bool rowFound(const SqlText& statement) {
    return TXQuery{}.OpenSQL(AddNoLockHint(statement));
}

std::int32_t sessionPlant() {
    return company().IsletmeKodu;
}

/// Adds a group code that was typed but is missing: with the session's plant and branch, else, for a table without
/// branches, with its plant alone. The second failure is raised.
void addGroupCode(const std::string& table, const std::string& code) {
    try {
        TXQuery{}.ExecSQL(sql("INSERT INTO {} (GRUP_KOD,ISLETME_KODU,SUBE_KODU) VALUES ({},{},{})", sqlName(table),
                              code, sessionPlant(), std::int32_t{session().GetSubeKodu()}));
    } catch (const EDatabaseError&) {
        // Any database error of the first insert leads here, not just a missing SUBE_KODU column,
        // and its text is dropped. An error of this one reaches the caller: leave turns it into a
        // message for KOD_1 to KOD_5 and lets it pass for STGRUP and STHACIM.
        TXQuery{}.ExecSQL(
            sql("INSERT INTO {} (GRUP_KOD,ISLETME_KODU) VALUES ({},{})", sqlName(table), code, sessionPlant()));
    }
}

std::string groupName(const std::string& table, const std::string& code) {
    TXQuery row;
    return row.OpenSQL(
               AddNoLockHint(sql("SELECT GRUP_KOD,Grup_isim FROM {} WHERE (GRUP_KOD = {})", sqlName(table), code)))
               ? row["Grup_isim"].AsString()
               : std::string{};
}

std::string supplierName(const std::string& code) {
    TXQuery row;
    return row.OpenSQL(AddNoLockHint(sql("SELECT CARI_KOD,CARI_ISIM FROM CASABIT WHERE (CARI_KOD = {})", code)))
               ? trim(row["CARI_ISIM"].AsString())
               : std::string{};
}

/// The report code's table by the control: KOD_1 is STOKKOD1.
std::string reportCodeTable(const std::string& control) {
    return "STOKKOD" + control.substr(4);
}

// The size test comes first so that control[4] is read only when it exists. KOD_5 passes, KOD_6
// and KOD_12 do not.
bool isReportCode(const std::string& control) {
    return control.size() == 5 && control.starts_with("KOD_") && control[4] >= '1' && control[4] <= '5';
}

} // namespace

// With the letter E in LOKAL_MUH a number passes without a search; otherwise it needs a row in
// STMUHDETAY. Both callers sort out 0 beforehand, as it stands for no detail code.
bool StockCard::detailCodeValid(std::int32_t detail) {
    if (companyLetter("LOKAL_MUH", lokalMuh_) == 'E') return true;
    return rowFound(sql("SELECT MUH_DETAYKOD FROM STMUHDETAY WHERE (MUH_DETAYKOD = {})", detail));
}

// The place's first letter picks the table in which the code must exist: place S with code A1
// searches StSabit. An empty code passes whatever the place, while a code with an empty or unknown
// place is refused.
bool StockCard::issuePlaceValid(const std::string& place, const std::string& code) {
    if (code.empty()) return true;
    switch (letterAt(place, 1)) {
    case 'A': return rowFound(sql("Select AnaKod, AnaIsmi From MaliAnag\r\nWhere AnaKod = {}", code));
    case 'G': return rowFound(sql("Select GRUPKOD, Isim From MaliGrup\r\nWhere GrupKod = {}", code));
    case 'M': return rowFound(sql("Select MKod, MuhKod , ACIKLAMA From Masraf\r\nWhere MKod = {}", code));
    case 'S': return rowFound(sql("Select Stok_Kodu, Stok_Adi From StSabit\r\nWhere Stok_Kodu = {}", code));
    case 'F': return true;
    default: return false;
    }
}

// Reads a one-letter setting and keeps it in cache, where 0 means not read yet, so the member
// passed in must start at 0. A missing row or an empty column counts as H and is kept too. Once a
// letter is held, later changes to the table are not seen.
char StockCard::companyLetter(const char* column, char& cache) {
    if (cache != 0) return cache;
    TXQuery row;
    try {
        const auto found =
            row.OpenSQL(sql("SELECT {} FROM SFATUPRM WHERE {}", sqlName(column), session().KapsamKosulu()));
        const auto letter = found ? upperAscii(letterAt(trim(row.Fields(0).AsString()), 1)) : '\0';
        cache = letter == '\0' ? 'H' : letter;
    } catch (const EDatabaseError&) {
        return 'H'; // answered for this call alone
    }
    return cache;
}

// A known code returns its name. A missing one with entryForm set asks the caller to open the
// entry form and adds nothing; without entryForm it is inserted and returned without a name.
StockFieldCheck StockCard::leaveGroup(const std::string& table, const std::string& code, bool entryForm) {
    StockFieldCheck check;
    TXQuery row;
    if (row.OpenSQL(
            AddNoLockHint(sql("SELECT GRUP_KOD,Grup_isim FROM {} WHERE (GRUP_KOD = {})", sqlName(table), code)))) {
        check.name = row["Grup_isim"].AsString();
        return check;
    }
    if (entryForm) {
        check.openGroupEntry = true;
        return check;
    }
    addGroupCode(table, code);
    return check;
}

// A control that no branch names is accepted. dbBagliStokKod, dbYapKod and ToplamPuan are judged
// by the record and not by typed, so the caller must have put the edit's value there first.
StockFieldCheck StockCard::leave(const std::string& control, const std::string& typed, const StockRecord& record) {
    const auto text = trim(typed);
    StockFieldCheck check;
    const auto refused = [] { return StockFieldCheck{.accepted = false}; };
    if (control == "MUH_DETAYKODU") {
        if (text.empty() || text == "0") return check;
        const auto detail = tryParseInteger(text);
        // The order matters: the number is read only after a successful parse, and the range test
        // precedes the cast, which would turn 4294967297 into 1 and look up another code.
        if (!detail || !std::in_range<std::int32_t>(*detail) || !detailCodeValid(static_cast<std::int32_t>(*detail)))
            return refused();
    } else if (control == "SATICI_KODU") {
        if (text.empty() || !context_->stock().isOn("SATICI")) return check;
        if (!rowFound(sql("SELECT CARI_KOD,CARI_ISIM FROM CASABIT WHERE (CARI_KOD = {})", text))) return refused();
        check.name = supplierName(text);
    } else if (control == "GRUP_KODU") {
        if (text.empty()) return check;
        return leaveGroup("STGRUP", text, context_->stock().isOn("ING_ISIM"));
    } else if (isReportCode(control)) {
        if (text.empty()) return check;
        try {
            return leaveGroup(reportCodeTable(control), text, false);
        } catch (const EDatabaseError& error) {
            check.message = message(1764) + "\r\n" + error.what();
        }
    } else if (control == "dbHacimKodu") {
        if (text.empty()) return check;
        if (!rowFound(sql("SELECT GRUP_KOD FROM STHACIM WHERE (GRUP_KOD = {})", text))) addGroupCode("STHACIM", text);
    } else if (control == "MGRUP") {
        const auto kind = letterAt(record.text("STSABITEK.TUR"), 1);
        if (text.empty() || (kind != 'Y' && kind != 'M')) return check;
        if (!rowFound(sql("SELECT GRUPKOD FROM MALIGRUP WHERE (GRUPKOD = {})", text))) return refused();
    } else if (control == "ALIS_DOV_TIP" || control == "SAT_DOV_TIP") {
        if (text.empty() || text == "0") return check;
        const auto currency = tryParseInteger(text);
        TXQuery query;
        // Text that is no number, or a number too large for int, gives no name and is refused like
        // an unknown currency.
        const auto name =
            currency && std::in_range<int>(*currency) ? KurIsmiAl(query, static_cast<int>(*currency)) : std::nullopt;
        if (!name) return refused();
        check.name = *name;
    } else if (control == "dbBagliStokKod") {
        const auto linked = record.text("BAGLISTOKKOD");
        if (linked.empty() || !company().EsnekYapi) return check;
        if (!rowFound(sql("SELECT STOK_KODU FROM ESNYAPSTSABIT WHERE STOK_KODU={}", linked) + SqlWorkplaceMarker()))
            return refused();
    } else if (control == "dbYapKod") {
        const auto configuration = record.text("YAPKOD");
        if (configuration.empty() || !company().EsnekYapi) return check;
        // The configuration must belong to the linked item, so a YAPKOD that exists under another
        // item is refused.
        if (!rowFound(sql("SELECT YAPKOD FROM ESNYAPMASEKR WHERE YAPKOD={}\r\nAND YPLNDRSTOKKOD={}", configuration,
                          record.text("BAGLISTOKKOD"))))
            return refused();
    } else if (control == "dbedtMsrfMrk") {
        if (!issuePlaceValid(record.text("STSABITEK.AMBARCIKISYERI"), text)) return refused();
    } else if (control == "ToplamPuan") {
        const auto unit = record.number(stock_columns::unitPoints);
        const auto value = record.number(stock_columns::pointsValue);
        // A zero on either side passes, as there is nothing to compare. Unit 50 with value 40 is
        // refused, 50 with 50 passes.
        if (unit != 0 && value != 0 && unit > value) return refused();
    }
    return check;
}

// Returns seven pairs in a fixed order: supplier, group, then the five report codes. An empty code
// keeps its pair with an empty name and costs no query; KOD_2 gives KOD_2_ISIM, read from
// STOKKOD2.
std::vector<std::pair<std::string, std::string>> StockCard::codeNames(const StockRecord& record) {
    std::vector<std::pair<std::string, std::string>> names;
    const auto supplier = record.text("SATICI_KODU");
    names.emplace_back("SATICI_ISIM", supplier.empty() ? std::string{} : supplierName(supplier));
    const auto group = record.text("GRUP_KODU");
    names.emplace_back("GRUP_ISIM", group.empty() ? std::string{} : groupName("STGRUP", group));
    for (int number = 1; number <= 5; ++number) {
        const auto control = "KOD_" + std::to_string(number);
        const auto code = record.text(control);
        names.emplace_back(control + "_ISIM", code.empty() ? std::string{} : groupName(reportCodeTable(control), code));
    }
    return names;
}

} // namespace talvoren
