/*
 * Holds what the providers share: the record list, the connection, failure handling and the search
 * for earlier transfers. ProcessNewRecord and ProcessNoticeRecord clear the list however they end,
 * and runWhole wraps a provider's writing in a transaction. Failures end in report, which raises
 * or stores them by InTransaction. After a stored failure ahead of ProcessNewRecord, runFailed_
 * makes the next runWhole skip its work.
 */
#include "integration/providers/provider.hpp"

#include "core/data/failure_reason.hpp"
#include "core/data/transaction.hpp"
#include "core/session/environment.hpp"
#include "platform/base/numbers.hpp"
#include "platform/base/scope.hpp"

#include <fmt/core.h>

#include <algorithm>
#include <chrono>
#include <random>
#include <utility>

namespace talvoren {

TMuhXQuery::TMuhXQuery(const std::optional<TMuhBaglanti>& connection) {
    if (!connection) return;
    DefaultDataBase = false;
    ConnectTo(npVesk, connection->type, connection->database, connection->user, SecretText{connection->password.str()});
}

TBaseARProvider::TBaseARProvider(TARProviderBasligi header, ProviderSwitches switches,
                                 std::optional<TMuhBaglanti> connection)
    : header_{std::move(header)}, switches_{switches}, connection_{std::move(connection)}, query_{connection_} {
    // query_ and call_ must point to the same database, since a provider reads through one and
    // writes through the other. Without a connection both keep their defaults.
    query_.SetLog(switches.WithLog);
    if (!connection_) return;
    call_.DefaultDataBase = false;
    call_.KavrinProgram = npVesk;
    call_.DataBaseType = connection_->type;
    call_.DatabaseName = connection_->database;
    call_.UserName = connection_->user;
    call_.PassWord = SecretText{connection_->password.str()};
}

void TBaseARProvider::ProcessNewRecord(std::string_view branch) {
    // Runs on an exception too, so records of a failed run cannot slip into the next one.
    const ScopeExit clearing{[this] { ClearRecords(); }};
    DoProcessNewRecord(branch);
}

void TBaseARProvider::ProcessNoticeRecord(std::string_view branch, std::string_view text) {
    const ScopeExit clearing{[this] { ClearRecords(); }};
    DoProcessNoticeRecord(branch, text);
}

void TBaseARProvider::AddRecord(const TMuhKayit& record) {
    // The list owns a copy. Later changes to the caller's record have no effect, while changes
    // through LastRecord do.
    records_.push_back(std::make_shared<TMuhKayit>(record));
}

std::shared_ptr<TMuhKayit> TBaseARProvider::LastRecord() const {
    return records_.empty() ? nullptr : records_.back();
}

std::vector<TMuhKayit> TBaseARProvider::listedRecords() const {
    std::vector<TMuhKayit> copies;
    copies.reserve(records_.size());
    for (const auto& record : records_) copies.push_back(*record);
    return copies;
}

std::optional<std::string> TBaseARProvider::descriptionToMatch() const {
    if (!MatchDescription || records_.empty()) return std::nullopt;
    return records_.front()->Description.str();
}

void TBaseARProvider::runWhole(const std::function<void()>& work) {
    // The flag is used up here, so just one run is skipped. Returning before the clear below keeps
    // the earlier failure in GetLastError.
    if (std::exchange(runFailed_, false)) return;
    lastError_.clear();
    try {
        // A caller that only claims to hold a transaction must not be left with half a voucher either.
        const auto connection = query_.attachedConnection();
        auto transaction = switches_.InTransaction ? Transaction::unlessOpen(connection) : Transaction{connection};
        work();
        transaction.commit();
    } catch (const std::runtime_error& failure) {
        // The transaction has already gone out of scope uncommitted when the handler runs.
        report(failure);
    }
}

void TBaseARProvider::abandonRun(const std::runtime_error& failure) {
    // Records and run are forgotten before report, which leaves by an exception under
    // InTransaction. runFailed_ then stays false, and the next run is written normally.
    ClearRecords();
    resetRun();
    report(failure);
    // Not raised, so the caller goes on: its ProcessNewRecord ends the run.
    runFailed_ = true;
}

void TBaseARProvider::report(const std::runtime_error& failure) {
    // fail does not return, so the line below is reached only when the failure is to be stored.
    if (switches_.InTransaction) fail(reasonOf(failure));
    lastError_ = failure.what();
}

void TBaseARProvider::fail(const std::string& message) {
    lastError_ = message;
    RaiseWarning(message);
}

int TBaseARProvider::branchNumber(std::string_view branch) {
    return isBlank(branch) ? session().GetSubeKodu() : parseInteger(branch);
}

/// A voucher that was entered wholly for another branch has its lines there.
SqlText TBaseARProvider::transferBranchCondition(const EntegRefKey& key) {
    if (!isAnyBranchKey(key)) return {};
    // No line marked 'E' means the session's branch. If all are marked and YEDEK9 is 5, the
    // condition is branch 5; if marked and unmarked lines are mixed, the branch is left open.
    const auto lines = sql("SELECT YEDEK9 FROM DEKOTRA WHERE {}", keyCondition(key, switches_.keyMatch()));
    if (!query_.OpenSQL(lines + " AND SUBEGIRILECEK='E'")) return sql(" And Sube_Kodu = {}", session().GetSubeKodu());
    const auto target = query_.Fields(0).AsInteger(); // The branch that the lines were entered for.
    return query_.OpenSQL(lines + " AND SUBEGIRILECEK<>'E'") ? SqlText{} : sql(" And Sube_Kodu = {}", target);
}

std::vector<std::string> TBaseARProvider::FindTransferGuids(const EntegRefKey& key, const SqlText& table,
                                                            const std::optional<std::string>& description) {
    if (isBlank(key)) return {};
    // The format has no space between the table, the hint and WHERE, so NoLockHint has to bring
    // them. The branch condition likewise starts with its own space.
    auto statement = sql("SELECT GUID FROM {}{}WHERE {}{}", table, NoLockHint(),
                         keyCondition(key, switches_.keyMatch()), transferBranchCondition(key));
    if (description) statement += sql(" AND ACIKLAMA= {}", *description);

    std::vector<std::string> guids;
    for (const auto& row : query_.rows(std::move(statement))) {
        auto guid = row.Fields(0).AsString();
        // Rows without a GUID and repeats are passed over, and the order of the rows is kept: A,
        // empty, A, B gives A and B, or just A when a description is asked for.
        if (guid.empty() || std::ranges::count(guids, guid) > 0) continue;
        guids.push_back(std::move(guid));
        if (description) break;
    }
    return guids;
}

std::string TBaseARProvider::FindTransferGuid(const EntegRefKey& key, const SqlText& table) {
    const auto guids = FindTransferGuids(key, table, descriptionToMatch());
    return guids.empty() ? std::string{} : guids.front();
}

std::string NewTransferGuid() {
    // Version 7, which begins with the time: new transfers then lie side by side in the index.
    using namespace std::chrono;
    // Milliseconds, of which the format uses 48 bits: 0x0190A1B2C3D4 becomes 0190A1B2-C3D4.
    const auto time = duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
    thread_local std::random_device random;
    // One draw fills two groups from bits that do not overlap: the low 12 follow the version digit
    // 7, and the top 14 go under 0x8000, which gives 8000 to BFFF as the variant requires.
    const auto first = random();
    return fmt::format("{:08X}-{:04X}-7{:03X}-{:04X}-{:04X}{:08X}", time >> 16, time & 0xFFFF, first & 0xFFF,
                       0x8000 | first >> 18, random() & 0xFFFF, random());
}

} // namespace talvoren
