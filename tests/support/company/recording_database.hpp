#pragma once

#include "core/ports.hpp"
#include "support/company/test_session.hpp"

namespace talvoren::test {

/// A server that runs nothing: it notes each statement, and gives the answers that it was told to.
class RecordingDatabase : public ConnectionPort {
public:
    /// For statements that hold `part`; `cells` has the rows one after another. The latest rule that fits wins, and a
    /// statement that none fits has no result.
    void answer(std::string part, std::vector<db::Column> columns, std::vector<db::Value> cells = {});
    void fail(std::string part, db::Diagnostic error);

    /// Those since the last call, with begins, commits and rollbacks. Parameters follow as " <- A=1, B='x'".
    std::vector<std::string> take();
    /// The last of them.
    std::string takeLast();

    std::unique_ptr<db::Connection> GetKavrinDBX(const ConnectionRequest& request) override;
    std::string GetSessInitInstructionSet(const ConnectionRequest&) override { return firstStatement; }

    /// Runs on each new connection, and is not noted.
    static constexpr const char* firstStatement = "-- connected";
    std::vector<ConnectionRequest> requests;
    int openConnections = 0;
    /// Whether its result columns mark identity columns, as most drivers do.
    bool marksIdentityColumns = true;

private:
    class Connection;
    class UnmarkingConnection;

    struct Rule {
        std::string part;
        std::variant<db::ResultSet, db::Diagnostic> outcome;
    };

    db::Result run(std::string_view batch, std::span<const db::Parameter> parameters);

    std::vector<Rule> rules_;
    std::vector<std::string> statements_;
};

/// A current session of either dialect over a RecordingDatabase.
///
///     RecordedSession oracle{dtOracle};
///     WriteInternalLog("A", "B");
///     EXPECT_THAT(oracle.database.take(), ElementsAre(StartsWith("BEGIN")));
class RecordedSession {
    TestHome home_;
    std::shared_ptr<RecordingDatabase> server_ = std::make_shared<RecordingDatabase>();
    TestSession session_;

public:
    explicit RecordedSession(TDataBaseType type = dtMsSQL);

    TG_VClass& operator*() const { return *session_; }
    TG_VClass* operator->() const { return &*session_; }

    RecordingDatabase& database = *server_;
};

} // namespace talvoren::test
