/*
 * Answers questions about plants and branches from the company's tables and ties a query's plant
 * and branch fields to the scope panel. CompanyScopeDesk runs its lookups through one shared
 * query, so each method copies its result out before returning and the next call replaces the
 * rows. storeExclusions writes through a query of its own, inside a transaction. QueryScopeRecord
 * works on a query that belongs to the caller. The two factory functions at the end hand both out
 * behind their interfaces.
 */
#include "reports/filters/scope_panel.hpp"

#include "core/data/query.hpp"
#include "core/data/transaction.hpp"
#include "core/parameters/company.hpp"
#include "core/services/window_host.hpp"
#include "core/session/context.hpp"
#include "core/session/environment.hpp"
#include "core/sql/dialect.hpp"

namespace talvoren {
namespace {

constexpr std::string_view exclusionPrefix = "TBL";
// The exclusion list leaves this code out; it is the largest a 16-bit branch code can hold.
constexpr std::int16_t unlistedBranch = 32767;

std::vector<std::int16_t> codes(TXQuery& query) {
    std::vector<std::int16_t> found;
    // Reads by position, so the SELECT given to open must have the code as its first column.
    for (auto& row : query) found.push_back(row.Fields(0).AsSmallInt());
    return found;
}

std::optional<std::string> firstText(TXQuery& query, std::string_view column) {
    // No row gives nullopt, which callers can tell from a row whose text is empty.
    if (query.IsEmpty()) return std::nullopt;
    return query[column].AsString();
}

class CompanyScopeDesk final : public ScopeDesk {
public:
    ScopeSession session() const override {
        // The company is read at each call, so a later change of plant or branch shows in the next
        // answer.
        const auto& current = company();
        return {.plant = current.IsletmeKodu,
                .branch = current.GetSubeKodu(),
                .defaultPlant = current.VarsayilanIsletmeMi(),
                .headOffice = current.MerkezSubeMi,
                .otherBranches = !current.SubeListesi.empty(),
                .commonRecords = IsSwitchOn("GENEL", "ISLETMEDESUBEDEORTAK")};
    }

    std::vector<std::int16_t> plants(std::optional<std::int16_t> only) override {
        auto text =
            sql("SELECT ISLETME_KODU FROM TBLISLETMELER {} WHERE AKTIF = 'E' AND ISLETME_KODU > -1", NoLockHint());
        // Without a value the list holds all active plants with a code above -1; with one it holds
        // that plant or nothing.
        if (only) text += sql(" AND ISLETME_KODU = {}", *only);
        return open(text + " ORDER BY ISLETME_KODU");
    }

    std::vector<std::int16_t> branches(std::optional<std::int16_t> plant, std::optional<std::int16_t> branch) override {
        auto text = sql("SELECT SUBE_KODU FROM TBLSUBELER {} WHERE AKTIF = 'E' AND SUBE_KODU <> -1", NoLockHint());
        // The two limits are independent: either, both or neither may be given, and each adds its
        // own condition.
        if (plant) text += sql(" AND ISLETME_KODU = {}", *plant);
        if (branch) text += sql(" AND SUBE_KODU = {}", *branch);
        return open(text + " ORDER BY SUBE_KODU");
    }

    std::optional<std::string> plantName(std::int16_t plant) override {
        query_.OpenSQL(
            sql("SELECT * FROM TBLISLETMELER {} WHERE ISLETME_KODU = {} AND ISLETME_KODU <> -1 AND AKTIF = 'E'",
                NoLockHint(), plant));
        return firstText(query_, "ADI");
    }

    // Also finds a plant that is not active, which plantName leaves out, and gives an empty text
    // when there is no row.
    std::string anyPlantName(std::int16_t plant) override {
        query_.OpenSQL(sql("SELECT * FROM TBLISLETMELER {} WHERE ISLETME_KODU = {}", NoLockHint(), plant));
        return firstText(query_, "ADI").value_or("");
    }

    std::optional<std::string> branchTitle(std::int16_t branch, std::int16_t plant) override {
        // Branch and plant must match in the same row, so a branch that belongs to another plant
        // gives nullopt.
        query_.OpenSQL(sql("SELECT * FROM TBLSUBELER {} WHERE SUBE_KODU = {} AND ISLETME_KODU = {} AND SUBE_KODU <> -1 "
                           "AND AKTIF = 'E'",
                           NoLockHint(), branch, plant));
        return firstText(query_, "UNVAN");
    }

    bool plantExists(std::int16_t plant) override {
        // A record common to every plant needs no plant row of that code; the company's tables keep none.
        if (plant == -1) return true;
        query_.OpenSQL(
            sql("SELECT * FROM TBLISLETMELER {} WHERE ISLETME_KODU = {} AND AKTIF = 'E'", NoLockHint(), plant));
        return !query_.IsEmpty();
    }

    // Code -1 has no shortcut here as it has in plantExists: the answer is true only if an active
    // row of that branch and plant is in the table.
    bool branchExists(std::int16_t branch, std::int16_t plant) override {
        query_.OpenSQL(sql("SELECT * FROM TBLSUBELER {} WHERE SUBE_KODU = {} AND ISLETME_KODU = {} AND AKTIF = 'E'",
                           NoLockHint(), branch, plant));
        return !query_.IsEmpty();
    }

    std::vector<ScopeBranch> exclusions(const std::string& table, const std::string& code) override {
        // The table and code are tested in the ON part of the outer join, so a branch without an
        // exclusion still comes back, with TABLENAME null. In the WHERE part they would drop it.
        // The test for a null MERKEZMI is needed because a comparison with null is not true in
        // SQL.
        auto text =
            sql(" SELECT ISLETME.ADI, SUBE.UNVAN, SUBE.SUBE_KODU, MERKEZMI,TABLENAME FROM TBLSUBELER SUBE INNER "
                "JOIN TBLISLETMELER ISLETME ON (SUBE.ISLETME_KODU = ISLETME.ISLETME_KODU) LEFT OUTER JOIN "
                "TBLKODHARICHAR HARIC ON (HARIC.TABLENAME={} AND HARIC.SUBE_KODU=SUBE.SUBE_KODU AND KOD = {})"
                " WHERE (MERKEZMI <> {} OR MERKEZMI IS NULL) AND (SUBE.SUBE_KODU <> {})",
                exclusionTable(table), code, "E", unlistedBranch);
        // Outside the default plant the list is narrowed to the session's own plant. With plant 3
        // the condition is (3 = -1 OR SUBE.ISLETME_KODU = 3); with -1 its first half holds and the
        // branches of all plants stay.
        if (const auto& current = company(); !current.VarsayilanIsletmeMi())
            text.addLine(sql("AND ({} = -1 OR SUBE.ISLETME_KODU = {})", current.IsletmeKodu, current.IsletmeKodu));
        text.addLine("ORDER BY SUBE.SUBE_KODU");
        query_.OpenSQL(text);
        std::vector<ScopeBranch> listed;
        for (auto& row : query_) {
            const auto branch = row["SUBE_KODU"].AsSmallInt();
            // TABLENAME is filled only where the join found an exclusion, so it doubles as the
            // flag. The text reads like "Name Şube : 2 - Title".
            listed.push_back(
                {.code = branch,
                 .text = row["ADI"].AsString() + " Şube : " + std::to_string(branch) + " - " + row["UNVAN"].AsString(),
                 .excluded = !row["TABLENAME"].AsString().empty()});
        }
        return listed;
    }

    void storeExclusions(const std::string& table, const std::string& code,
                         const std::vector<ScopeBranch>& branches) override {
        const auto name = exclusionTable(table);
        TXQuery store;
        // One transaction spans all the branches and is committed after the last, so the changes
        // take effect together.
        Transaction transaction{sessionConnection()};
        for (const auto& branch : branches) {
            // Deleting first clears the mark of a branch that is no longer excluded and keeps a
            // repeated save from adding a second row. Branches not in the list keep what they
            // have.
            store.ExecSQL(sql(" DELETE FROM TBLKODHARICHAR WHERE TABLENAME = {} AND KOD = {} AND SUBE_KODU = {}", name,
                              code, branch.code));
            if (branch.excluded)
                store.ExecSQL(sql(" INSERT INTO TBLKODHARICHAR (TABLENAME,KOD,SUBE_KODU) VALUES ({},{},{})", name, code,
                                  branch.code));
        }
        transaction.commit();
    }

private:
    // Reading and writing both build the stored name here, so they agree on it: "ABC" is kept as
    // "TBLABC".
    static std::string exclusionTable(const std::string& table) { return std::string{exclusionPrefix} + table; }

    std::vector<std::int16_t> open(const SqlText& text) {
        query_.OpenSQL(text);
        return codes(query_);
    }

    TXQuery query_;
};

class QueryScopeRecord final : public ScopeRecord {
public:
    // The query is held by reference and must outlive this object. The body uses plant_ and
    // branch_ because the parameters have been moved from. The assignment replaces any list that
    // NoDefaultFields held, and it stays on the query after this object is gone.
    QueryScopeRecord(TXQuery& query, std::string plant, std::string branch)
        : query_{query}, plant_{std::move(plant)}, branch_{std::move(branch)} {
        (void)query_[plant_];
        (void)query_[branch_];
        // The session's own plant and branch must not overwrite a scope that the panel set.
        query_.NoDefaultFields = plant_ + ";" + branch_;
    }

    std::unique_ptr<BoundField> plantField() override { return bindField(query_, plant_); }
    std::unique_ptr<BoundField> branchField() override { return bindField(query_, branch_); }
    std::string table() const override { return query_.TableName; }

    std::string code() const override {
        // Only the first master field gives the code; a query without master fields, or a null in
        // that field, gives an empty text.
        if (query_.MasterFields.empty()) return {};
        const auto field = query_[query_.MasterFields.front()];
        return field.IsNull() ? std::string{} : field.AsString();
    }

    bool stored() const override {
        // Any state other than browse or edit counts as a record that is not stored yet.
        const auto state = query_.State();
        return state == RecordState::browse || state == RecordState::edit;
    }

private:
    TXQuery& query_;
    std::string plant_;
    std::string branch_;
};

} // namespace

std::unique_ptr<ScopeDesk> scopeDesk() {
    // Each call makes a new desk with its own query, so two desks do not disturb each other's
    // results.
    return std::make_unique<CompanyScopeDesk>();
}

std::unique_ptr<ScopeRecord> scopeRecord(TXQuery& query, const std::string& plantField,
                                         const std::string& branchField) {
    return std::make_unique<QueryScopeRecord>(query, plantField, branchField);
}

} // namespace talvoren
