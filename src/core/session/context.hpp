#pragma once

#include "platform/base/mutex.hpp"

#include <cstdint>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

// No routine is handed its session: it finds it in the calling thread. The rights cache, the company parameters and
// the host's provider all hang off the session, so making a session current moves one pointer.

namespace talvoren {

struct FormatSettings;
class TBasisClass;
class TG_VClass;

namespace detail {
inline constinit thread_local TBasisClass* currentSession = nullptr;
[[noreturn]] void raiseNoSession();
} // namespace detail

inline TBasisClass* sessionOrNull() {
    return detail::currentSession;
}

/// The calling thread's session; raises when it has none.
inline TBasisClass& session() {
    if (!detail::currentSession) detail::raiseNoSession();
    return *detail::currentSession;
}

/// The separators and formats of the calling thread's session; the standard ones when it has none.
const FormatSettings& currentFormats();

/// The calling thread's session with its company parameters; raises unless it is a company's.
TG_VClass& company();

/// Whether the calling thread works for a host application.
bool ExternalGlobalAssigned();

/// Makes a session, which must outlive the scope, current on this thread.
class [[nodiscard]] SessionScope {
public:
    explicit SessionScope(TBasisClass* entered) : outer_{std::exchange(detail::currentSession, entered)} {}
    explicit SessionScope(TBasisClass& entered) : SessionScope{&entered} {}
    ~SessionScope() { detail::currentSession = outer_; }
    SessionScope(const SessionScope&) = delete;
    SessionScope& operator=(const SessionScope&) = delete;

private:
    TBasisClass* outer_;
};

/// A session, or none, kept for later or for another thread. It keeps a session that a shared_ptr owns alive.
class TBasisDataGlobal {
public:
    TBasisDataGlobal() = default;
    explicit TBasisDataGlobal(TBasisClass* kept);

    TBasisClass* Session() const { return session_.get(); }
    /// 0 without a session.
    std::int32_t DBSessionId() const;
    SessionScope enter() const { return SessionScope{session_.get()}; }

private:
    std::shared_ptr<TBasisClass> session_;
};

TBasisDataGlobal CurrentDataGlobal();
/// Makes the snapshot's session current with no way back, as a worker thread does when it starts.
void ApplyDataGlobal(const TBasisDataGlobal& snapshot);

/// The bracket for clients, whose opening and closing are separate calls, from any thread. Our own code uses
/// SessionScope.
class TBasisStackGlobal {
public:
    explicit TBasisStackGlobal(TBasisDataGlobal own) : own_{std::move(own)} {}

    void Push();
    /// EListError, and no change, without a matching Push.
    void Pop();

private:
    struct Saved {
        TBasisDataGlobal current;
        TBasisDataGlobal applied;
    };

    TBasisDataGlobal own_;
    Mutex mutex_;
    std::vector<Saved> stack_ GUARDED_BY(mutex_);
};

struct ModuleProgram {
    int ModulNo = -1;
    int ProgramNo = -1;
    auto operator<=>(const ModuleProgram&) const = default;
};

/// Overrides the module and program numbers of whichever session is current on this thread.
class [[nodiscard]] NPSScope {
public:
    NPSScope(int ModulNo, int ProgramNo);
    ~NPSScope();
    NPSScope(const NPSScope&) = delete;
    NPSScope& operator=(const NPSScope&) = delete;

    /// The numbers of the calling thread's innermost scope.
    static std::optional<ModuleProgram> top();

private:
    ModuleProgram numbers_;
    NPSScope* outer_;
};

} // namespace talvoren
