/*
 * Opens the session's windows for choosing an e-mail design and for following a bulk send. The
 * first lasts for one call and looks designs up through a desk lent to it; the second stays open
 * between calls, under a mutex.
 */
#include "services/messaging/message_windows.hpp"

#include "core/services/window_host.hpp"
#include "core/session/context.hpp"
#include "core/session/environment.hpp"
#include "core/sql/sql_text.hpp"
#include "platform/base/errors.hpp"

namespace talvoren {
namespace {

class DesignDesk final : public EmailDesignDesk {
public:
    explicit DesignDesk(int kind) : kind_{kind} {}

    std::optional<EmailDesign> design(const std::string& name) override { return emailDesignNamed(kind_, name); }

private:
    int kind_;
};

} // namespace

int EmailDesignWindow::TfrmEPostaForm(int DizaynTipi, const std::string& name) {
    std::string whyNot;
    auto* windows = sessionWindows(&whyNot);
    if (windows == nullptr) throw EKavrinWarning{std::string{library} + " penceresi açılamıyor: " + whyNot};
    // The desk lives in this stack frame, so the window may use it only until chooseEmailDesign
    // returns.
    DesignDesk desk{DizaynTipi};
    const auto restriction = " DIZAYNTIPI = " + std::to_string(DizaynTipi) + " AND " + session().KapsamKosulu().str();
    return windows->chooseEmailDesign(sessionWindowHost(),
                                      {.kind = DizaynTipi, .name = name, .restriction = restriction}, desk);
}

void SmsProgressWindow::open(int) {
    const MutexLock lock{guard_};
    // Dropped first, so that a session without windows keeps none from an earlier send.
    window_.reset();
    if (auto* windows = sessionWindows()) window_ = windows->showSmsProgress(sessionWindowHost());
}

void SmsProgressWindow::SMSGonderimDurumu(int sent, int total) {
    const MutexLock lock{guard_};
    // A send whose window could not be opened reports here without effect.
    if (window_) window_->show(SmsProgressText(sent, total));
}

void SmsProgressWindow::close() noexcept {
    const MutexLock lock{guard_};
    window_.reset();
}

} // namespace talvoren
