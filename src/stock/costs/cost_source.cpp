/*
 * Turns a CostSource into the table or the letter that cost statements use, and answers which
 * kinds of cost the company keeps. Both translations go through MaliyetKaynagiBelirle, which
 * settles an undecided source and has the cost table checked first. The outcome of a successful
 * check is kept in the session, so later calls skip the query.
 */
#include "stock/costs/cost_source.hpp"

#include "core/parameters/company.hpp"
#include "core/services/messages.hpp"

namespace talvoren {
namespace {

constexpr int stockModule = 4;
constexpr int costTableUnreadableMessage = 2561;

/// A session has one once it has read the table.
struct CostTableSeen : NamedObject {
    static constexpr std::string_view name = "STHAREKMALIYET";
};

} // namespace

CostSource MaliyetKaynagiBelirle(CostSource source) {
    MaliyetTablosuDenetle();
    return source == CostSource::undecided ? CostSource::withExtraCosts : source;
}

void MaliyetTablosuDenetle() {
    auto& known = session().CustomPrm;
    if (known.NesneBul<CostTableSeen>(CostTableSeen::name)) return;
    try {
        // The condition holds for no row, so this finds out whether the table can be read without
        // going through its contents.
        TXQuery{}.OpenSQL(AddNoLockHint("SELECT COUNT(*) FROM STHAREKMALIYET WHERE 1 = 2"));
    } catch (const Exception&) {
        RaiseWarning(ModuleMessageText(costTableUnreadableMessage, stockModule));
    }
    known.NesneKaydet(CostTableSeen::name, std::make_unique<CostTableSeen>());
}

SqlText movementTable(CostSource source) {
    switch (MaliyetKaynagiBelirle(source)) {
    case CostSource::movements: return "STHAR";
    case CostSource::withInvoicedExtraCosts: return "STHARFATURALIEKMALIYET";
    // Stands for withExtraCosts, since an undecided source has been settled before the switch.
    default: return "STHAREKMALIYET";
    }
}

char sourceLetter(CostSource source) {
    switch (MaliyetKaynagiBelirle(source)) {
    case CostSource::movements: return 'H';
    case CostSource::withInvoicedExtraCosts: return 'F';
    default: return 'E';
    }
}

bool MaliyetParametreSorgusu(TXQuery& query) {
    return query.OpenSQL("SELECT * FROM MALIPRM");
}

bool keepsCurrencyCosts() {
    return session().DovizliMuhasebe == 'F' || session().DovizliMuhasebe == 'I';
}

bool SubeBazindaMaliyetMi() {
    // These settings rule out branch costs without a query, so they come first.
    if (company().SubeSayisi() < 1 || company().stockAcrossBranches) return false;
    TXQuery parameters;
    // A branch number in YEDEK1 means that one branch alone is costed, which rules out costs for
    // each. Without a row in MALIPRM the switch decides.
    if (MaliyetParametreSorgusu(parameters) && !parameters[fixedCostBranchColumn].AsString().empty()) return false;
    return IsSwitchOn("MALIYET", "SUBE_BAZINDA_MALIYET");
}

} // namespace talvoren
