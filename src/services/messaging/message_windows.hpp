#pragma once

#include "platform/base/mutex.hpp"
#include "platform/windows/mail_windows.hpp"
#include "services/messaging/design_printing.hpp"
#include "services/messaging/sms_queue.hpp"

#include <memory>

namespace talvoren {

/// The e-mail design form. EKavrinWarning with the reason where the session opens no window.
class EmailDesignWindow final : public EmailDesignFormPort {
public:
    int TfrmEPostaForm(int DizaynTipi, const std::string& name) override;
};

/// The window of a bulk send, where the session can open one; elsewhere the send goes on without it. One send at a
/// time shows its window: sends on several threads share it.
class SmsProgressWindow final : public SmsProgressPort {
public:
    void open(int total) override;
    void SMSGonderimDurumu(int sent, int total) override;
    void close() noexcept override;

private:
    Mutex guard_;
    std::unique_ptr<ProgressWindow> window_ GUARDED_BY(guard_);
};

} // namespace talvoren
