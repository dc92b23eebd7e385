/*
 * Implements a database connection by handing each batch to a new Interpreter. What must outlast a
 * batch, which is the link, the session's state and the options, lives in the connection and is
 * passed to each Interpreter.
 */
#include "platform/tsql/embedded.hpp"

#include "platform/tsql/run/interpreter.hpp"

namespace talvoren::tsql {
namespace {

class EmbeddedConnection : public db::Connection {
public:
    explicit EmbeddedConnection(const EmbeddedOptions& options) : options_{options}, link_{options} {
        auto& catalogues = Engine::of(link_.handle()).catalogues;
        // Without a database the home stays unset.
        if (!link_.database().empty()) state_.options.home = catalogues.open(link_.database());
    }

    ~EmbeddedConnection() override {
        if (state_.temporaryTables.empty()) return;
        try {
            // An open transaction is ended first, so that the drops do not run inside it.
            if (link_.inTransaction()) link_.rollback();
            Interpreter{link_, state_, options_}.dropTemporaryTables(state_.temporaryTables);
        } catch (const Exception&) {
            // Swallowed: another connection's transaction is lost; the tables stay until the session ends.
        }
    }

    bool inTransaction() const override { return link_.inTransaction(); }
    bool joinsTransaction() const override { return link_.joinsTransaction(); }

private:
    db::Result run(std::string_view batch, std::span<const db::Parameter> parameters) override {
        const auto entered = link_.enter();
        return Interpreter{link_, state_, options_}.run(batch, parameters, denials(),
                                                        batchKind() == db::BatchKind::script);
    }

    std::unique_ptr<db::RowStream> openStream(std::string_view batch,
                                              std::span<const db::Parameter> parameters) override {
        // Held until the stream has been made, not while the caller reads its rows.
        const auto entered = link_.enter();
        return Interpreter{link_, state_, options_}.stream(batch, parameters, denials());
    }

    void beginTransaction() override { link_.begin(); }
    void commitTransaction() override { link_.commit(); }
    void rollbackTransaction() override { link_.rollback(); }

    // Members are destroyed in reverse order, so state_ goes while link_ still exists.
    EmbeddedOptions options_;
    Link link_;
    ConnectionState state_;
};

} // namespace

std::unique_ptr<db::Connection> connect(const EmbeddedOptions& options) {
    return std::make_unique<EmbeddedConnection>(options);
}

} // namespace talvoren::tsql
