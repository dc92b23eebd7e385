#include "platform/odbc/connect.hpp"

#include "platform/base/scope.hpp"
#include "platform/db/identity_columns.hpp"
#include "platform/odbc/connection_string.hpp"
#include "platform/odbc/parameters.hpp"
#include "platform/odbc/results.hpp"

#include <algorithm>
#include <array>

namespace talvoren::odbc {
namespace {

/// A broken connection (class 08) or a rollback by the server (class 40, as for a deadlock).
bool endsTransaction(const db::Diagnostic& diagnostic) {
    return diagnostic.state.starts_with("08") || diagnostic.state.starts_with("40");
}

/// Some servers' drivers never mark identity columns; asking the catalogue costs a query per table.
class Connection final : public db::Connection, public db::IdentityColumns {
public:
    explicit Connection(const Options& options) : environment_{options.server}, link_{SQL_HANDLE_DBC, environment_} {
        setAttribute(SQL_ATTR_LOGIN_TIMEOUT, static_cast<SQLULEN>(options.loginTimeout.count()));
        if (options.readOnly) setAttribute(SQL_ATTR_ACCESS_MODE, SQL_MODE_READ_ONLY);
        logIn(options);
    }

    ~Connection() override {
        if (inTransaction()) driverManager().endTran(SQL_HANDLE_DBC, link_.get(), SQL_ROLLBACK);
        driverManager().disconnect(link_.get());
    }

    bool inTransaction() const override { return transaction_ != Transaction::none; }

private:
    enum class Transaction {
        none,
        /// No statement has succeeded in it yet.
        empty,
        working,
        /// The server ended it, and would begin another unasked: what follows must not be committed alone.
        lost
    };

    void logIn(const Options& options) {
        // The text holds the password: both of its forms are wiped once the driver has it.
        auto text = widen(WipedText{connectionString(options)}.text());
        const ScopeExit wiped{[&] { wipe(text); }};
        if (SQL_SUCCEEDED(driverManager().driverConnectW(link_.get(), nullptr, text.data(), SQL_NTS, nullptr, 0,
                                                         nullptr, SQL_DRIVER_NOPROMPT)))
            return;
        auto diagnostics = link_.diagnostics();
        for (auto& diagnostic : diagnostics) diagnostic.text = withoutPassword(diagnostic.text, options);
        throw db::Error{std::move(diagnostics)};
    }

    db::Result run(std::string_view batch, std::span<const db::Parameter> parameters) override {
        checkUsable();
        const auto marked = markParameters(batch, parameters);
        try {
            auto result = send(marked);
            if (inTransaction()) transaction_ = Transaction::working;
            return result;
        } catch (const db::Error& error) {
            if (inTransaction() && !transactionSurvived(error)) transaction_ = Transaction::lost;
            throw;
        }
    }

    db::Result send(const MarkedBatch& batch) const {
        // Drivers would run only what stands before it, perhaps a DELETE without its WHERE.
        if (batch.text.find('\0') != std::string::npos) failInProvider("22021", "The statement holds a NUL character.");
        BoundValues values;
        const Handle statement{SQL_HANDLE_STMT, link_};
        for (const auto* value : batch.values) values.bind(statement, *value);
        auto text = widen(batch.text);
        statement.check(driverManager().execDirectW(statement.get(), text.data(), SQL_NTS));
        return fetchResults(statement);
    }

    bool transactionSurvived(const db::Error& error) {
        if (std::ranges::any_of(error.diagnostics(), endsTransaction) || isDead()) return false;
        if (transaction_ == Transaction::empty || !isSqlServer()) return true;
        // SQL Server rolls back on a bad conversion or in a trigger without saying so.
        try {
            const auto count = send({"SELECT @@TRANCOUNT"});
            if (!count.sets.empty() && count.sets.front().row(0).front() != db::Value{std::int64_t{0}}) return true;
            rolledBackByServer_ = !count.sets.empty();
            return false;
        } catch (const db::Error&) {
            return false;
        }
    }

    bool isDead() const {
        SQLULEN dead = SQL_CD_FALSE;
        driverManager().getConnectAttrW(link_.get(), SQL_ATTR_CONNECTION_DEAD, &dead, 0, nullptr);
        return dead == SQL_CD_TRUE;
    }

    bool isSqlServer() const {
        std::array<char, 64> name{};
        driverManager().getInfo(link_.get(), SQL_DBMS_NAME, name.data(), name.size() - 1, nullptr);
        return contains(name.data(), "SQL Server");
    }

    void beginTransaction() override {
        checkUsable();
        if (inTransaction()) failInProvider("25001", "A transaction is already active.");
        setAttribute(SQL_ATTR_AUTOCOMMIT, SQL_AUTOCOMMIT_OFF);
        transaction_ = Transaction::empty;
    }

    void commitTransaction() override {
        checkInTransaction();
        checkUsable();
        transaction_ = Transaction::lost; // Unless the commit succeeds.
        link_.check(driverManager().endTran(SQL_HANDLE_DBC, link_.get(), SQL_COMMIT));
        leaveTransaction();
    }

    void rollbackTransaction() override {
        checkInTransaction();
        // Going back to autocommit would commit what a failed rollback left. The server undoes it when the link ends.
        // But a server that rolled back by itself may refuse the rollback, and then nothing is left: since then the
        // connection has run nothing.
        if (!SQL_SUCCEEDED(driverManager().endTran(SQL_HANDLE_DBC, link_.get(), SQL_ROLLBACK)) && !rolledBackByServer_)
            abandon();
        leaveTransaction();
    }

    void leaveTransaction() {
        transaction_ = Transaction::none;
        rolledBackByServer_ = false;
        if (abandoned_) return;
        if (!SQL_SUCCEEDED(
                driverManager().setConnectAttrW(link_.get(), SQL_ATTR_AUTOCOMMIT, asAttribute(SQL_AUTOCOMMIT_ON), 0)))
            abandon();
    }

    void abandon() {
        driverManager().disconnect(link_.get());
        abandoned_ = true;
    }

    void checkInTransaction() const {
        if (!inTransaction()) failInProvider("25000", "No transaction is active.");
    }

    void checkUsable() const {
        if (abandoned_) failInProvider("08003", "The connection to the server was lost.");
        if (transaction_ == Transaction::lost)
            failInProvider("25000", "The server ended the transaction; it must be rolled back.");
    }

    void setAttribute(SQLINTEGER attribute, SQLULEN value) const {
        link_.check(driverManager().setConnectAttrW(link_.get(), attribute, asAttribute(value), 0));
    }

    Handle environment_;
    Handle link_;
    Transaction transaction_ = Transaction::none;
    /// The server said that it holds no transaction once this one was lost.
    bool rolledBackByServer_ = false;
    bool abandoned_ = false;
};

} // namespace

std::unique_ptr<db::Connection> connect(const Options& options) {
    return std::make_unique<Connection>(options);
}

} // namespace talvoren::odbc
