/*
 * Stands in for a database server: its connections hand their statements to one RecordingDatabase,
 * which notes them and answers from rules. RecordedSession plugs it into a session as the
 * ConnectionPort, so the code under test connects as usual. The connections share one list of
 * statements, in the order they ran, and hold only a reference to the server, which has to outlive
 * them.
 */
#include "support/company/recording_database.hpp"

#include "platform/db/identity_columns.hpp"
#include "support/result_text.hpp"

#include <algorithm>

namespace talvoren::test {
namespace {

std::string parametersText(std::span<const db::Parameter> parameters) {
    // One column without a name lets rowTexts() write a single value the way it writes a result's
    // cell.
    const auto oneColumn = std::make_shared<const db::Columns>(std::vector<db::Column>(1));
    std::vector<std::string> texts;
    for (const auto& [name, value] : parameters) texts.push_back(name + "=" + rowTexts({oneColumn, {value}}).front());
    return texts.empty() ? "" : " <- " + join(texts, ", ");
}

Ports librariesWith(std::shared_ptr<RecordingDatabase> database) {
    auto ports = builtInLibraries();
    ports.plug<ConnectionPort>(std::move(database));
    return ports;
}

} // namespace

class RecordingDatabase::Connection : public db::Connection {
public:
    // Counted here and in the destructor, so a test can tell whether a connection was left open.
    explicit Connection(RecordingDatabase& server) : server_{server} { ++server_.openConnections; }
    ~Connection() override { --server_.openConnections; }

    bool inTransaction() const override { return inTransaction_; }

private:
    db::Result run(std::string_view batch, std::span<const db::Parameter> parameters) override {
        return server_.run(batch, parameters);
    }
    void beginTransaction() override { switchTransaction("BEGIN TRANSACTION", true); }
    void commitTransaction() override { switchTransaction("COMMIT TRANSACTION", false); }
    void rollbackTransaction() override { switchTransaction("ROLLBACK TRANSACTION", false); }

    // A second begin, or an end without a begin, throws before it is noted. The flag changes only
    // after run() returns, so a rule that makes "COMMIT TRANSACTION" fail leaves the transaction
    // open, and a rollback is still possible.
    void switchTransaction(const std::string& statement, bool open) {
        if (inTransaction_ == open)
            throw db::Error{db::Diagnostic{.source = db::ErrorSource::provider, .text = "Unexpected " + statement}};
        server_.run(statement, {});
        inTransaction_ = open;
    }

    RecordingDatabase& server_;
    bool inTransaction_ = false;
};

void RecordingDatabase::answer(std::string part, std::vector<db::Column> columns, std::vector<db::Value> cells) {
    rules_.push_back(
        {std::move(part), db::ResultSet{std::make_shared<const db::Columns>(std::move(columns)), std::move(cells)}});
}

void RecordingDatabase::fail(std::string part, db::Diagnostic error) {
    rules_.push_back({std::move(part), std::move(error)});
}

std::vector<std::string> RecordingDatabase::take() {
    return std::exchange(statements_, {});
}

std::string RecordingDatabase::takeLast() {
    // Empties the whole list, so earlier statements are gone as well.
    const auto statements = take();
    return statements.empty() ? std::string{} : statements.back();
}

/// As through a driver whose result columns never mark identity columns.
class RecordingDatabase::UnmarkingConnection final : public Connection, public db::IdentityColumns {
public:
    using Connection::Connection;
};

std::unique_ptr<db::Connection> RecordingDatabase::GetKavrinDBX(const ConnectionRequest& request) {
    requests.push_back(request);
    if (!marksIdentityColumns) return std::make_unique<UnmarkingConnection>(*this);
    return std::make_unique<Connection>(*this);
}

db::Result RecordingDatabase::run(std::string_view batch, std::span<const db::Parameter> parameters) {
    // Noted before a rule can throw, so failed statements are listed too.
    if (batch != firstStatement) statements_.push_back(std::string{batch} + parametersText(parameters));
    // Searched from the back, so a later rule overrides an earlier one. Only the batch is
    // compared; parameter values never match. A rule stays after use and answers again.
    const auto rule =
        std::find_if(rules_.rbegin(), rules_.rend(), [&](const Rule& each) { return contains(batch, each.part); });
    if (rule == rules_.rend()) return {};
    if (const auto* error = std::get_if<db::Diagnostic>(&rule->outcome)) throw db::Error{*error};
    return {.sets = {std::get<db::ResultSet>(rule->outcome)}};
}

// Members are initialised in the order of their declaration, so home_ and server_ must stay ahead
// of session_, which uses both.
RecordedSession::RecordedSession(TDataBaseType type) : session_{home_, librariesWith(server_)} {
    session_->VeriTabaniTipi = type;
    session_->VeriTabaniKarakterCevir = true;
    session_->SetVeriTabaniAdi(TestCompany::name);
}

} // namespace talvoren::test
