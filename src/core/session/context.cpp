#include "core/session/context.hpp"

#include "core/session/environment.hpp"
#include "core/session/installation.hpp"
#include "core/session/shown_formats.hpp"
#include "platform/base/errors.hpp"
#include "platform/base/locale.hpp"

namespace talvoren {
namespace {

constinit thread_local NPSScope* innermostOverride = nullptr;

/// Keeps alive a session that is current outside any scope: another thread may release its last other holder.
thread_local TBasisDataGlobal appliedSession;

} // namespace

void detail::raiseNoSession() {
    throw Exception{"No session is current on this thread"};
}

const FormatSettings& currentFormats() {
    return sessionOrNull() ? session().formats : FormatSettings::standard();
}

const Locale& shownLocale() {
    return sessionOrNull() ? session().installation()->locale : Locale::home();
}

const FormatSettings& shownFormats() {
    return shownLocale().formats;
}

TG_VClass& company() {
    auto* parameters = session().asCompany();
    if (!parameters) throw Exception{"The current session has no company open"};
    return *parameters;
}

bool ExternalGlobalAssigned() {
    return sessionOrNull() && session().externalProvider;
}

TBasisDataGlobal::TBasisDataGlobal(TBasisClass* kept) {
    if (kept) session_ = {kept->weak_from_this().lock(), kept};
}

std::int32_t TBasisDataGlobal::DBSessionId() const {
    return session_ ? session_->DBSessionId : 0;
}

TBasisDataGlobal CurrentDataGlobal() {
    return TBasisDataGlobal{sessionOrNull()};
}

void ApplyDataGlobal(const TBasisDataGlobal& snapshot) {
    detail::currentSession = snapshot.Session();
    appliedSession = snapshot;
}

void TBasisStackGlobal::Push() {
    const MutexLock lock{mutex_};
    stack_.push_back({CurrentDataGlobal(), appliedSession});
    ApplyDataGlobal(own_);
}

void TBasisStackGlobal::Pop() {
    const MutexLock lock{mutex_};
    if (stack_.empty()) throw EListError{-1};
    detail::currentSession = stack_.back().current.Session();
    appliedSession = std::move(stack_.back().applied);
    stack_.pop_back();
}

NPSScope::NPSScope(int ModulNo, int ProgramNo)
    : numbers_{ModulNo, ProgramNo}, outer_{std::exchange(innermostOverride, this)} {}

NPSScope::~NPSScope() {
    // A scope that is a member of an object need not end in order.
    NPSScope** link = &innermostOverride;
    while (*link && *link != this) link = &(*link)->outer_;
    if (*link) *link = outer_;
}

std::optional<ModuleProgram> NPSScope::top() {
    return innermostOverride ? std::optional{innermostOverride->numbers_} : std::nullopt;
}

} // namespace talvoren
