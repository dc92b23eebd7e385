/*
 * Gives objects a name and a common way to fail. HataVer completes the detail, writes the log and
 * raises the error through the kernel, or through a fresh error object if there is no kernel.
 * Failures thrown by other means reach memberFailed, which logs and records them without raising
 * anything. Both paths share logReport, so the header with the object's identity appears in the
 * log but not in the raised message.
 */
#include "root/objects/merkez.hpp"

#include "core/data/dataset.hpp"
#include "core/services/message_box.hpp"
#include "core/services/message_log.hpp"
#include "core/session/context.hpp"
#include "platform/automation/binding.hpp"
#include "platform/base/clock.hpp"
#include "platform/base/date_text.hpp"
#include "platform/base/version.hpp"
#include "root/session/kernel.hpp"

#include <fmt/core.h>

namespace talvoren {

const Class& TMerkez::staticClass() {
    static const Class table =
        Class::of<TMerkez>("IMerkez", "{AB2D860A-FB47-4F7F-B34B-32A600D40D74}")
            .property("Handle", &TMerkez::objectHandle, "A number that stands for the object")
            .property("Name", &TMerkez::Name, &TMerkez::SetName, "The object's name; a put stores it and fails with 1")
            .property("Kernel", &TMerkez::kernel_, "The kernel that made the object")
            .method("HataVer", &TMerkez::HataVer, "Kod, Hata, Detay", "Reports an error as the object's own")
            .build();
    return table;
}

TMerkez::TMerkez(TKernel& kernel) : kernel_{&kernel} {}

// The pointer may be null. kernel() dereferences it unchecked, so it must not be called on such an
// object.
TMerkez::TMerkez(TKernel* kernel) : kernel_{kernel} {}

// Until a name is put, it is built anew at each call from the class and the handle in eight hex
// digits: TFatura with handle 0x1A2B gives "QVObj_TFatura00001A2B".
std::string TMerkez::Name() {
    return name_ ? *name_ : fmt::format("QVObj_{}{:08X}", className(), objectHandle());
}

void TMerkez::SetName(std::string name) {
    // Stored before the error is raised, so the name outlives the exception and the logged header
    // already shows it. The parameter has been moved from, which is why the next line reads the
    // member.
    name_ = std::move(name);
    HataVer(ErrorCode::nameChanged, "111", *name_);
}

void TMerkez::HataVer(ErrorCode Kod, std::string_view Hata, std::string_view Detay) {
    std::string detail{Detay};
    // With no window nobody has seen the notice or the question that led here.
    if (const auto prompt = takeLastPrompt(); !prompt.empty() && !contains(detail, prompt) && !contains(Hata, prompt))
        detail += (detail.empty() ? "" : crlf) + prompt;
    // Logging has to come first, because control doesn't get past the raising calls below.
    logReport(Kod, Hata, detail);
    if (kernel_) kernel_->HataVer(Kod, Hata, detail);
    // Reached without a kernel. This call always throws, which keeps the promise that HataVer
    // doesn't return.
    makeObject<TKavrinHata>()->HataVer(Kod, Hata, detail);
}

void TMerkez::memberFailed(const std::exception& failure) noexcept {
    // An EReportedError was stored by HataVer before it was thrown; recording it again would log
    // it twice. Without a kernel there is nowhere to keep the failure.
    if (!kernel_ || dynamic_cast<const EReportedError*>(&failure)) return;
    // A refusal may carry its own report, which no error object has recorded yet.
    const auto* reported = dynamic_cast<const ReportedError*>(&failure);
    // Code 0 means that the exception carries no report. Its text then serves as both message and
    // detail, and codeOf picks the code.
    const bool coded = reported && reported->report().code != 0;
    // The function is noexcept, so an exception leaving it, say from building these strings or
    // writing the log, would end the process.
    try {
        const auto code = coded ? static_cast<ErrorCode>(reported->report().code) : codeOf(failure);
        const std::string message = coded ? reported->report().message : failure.what();
        const std::string detail = coded ? reported->report().detail : failure.what();
        logReport(code, message, detail);
        kernel_->SonKavrinHata()->record(code, message, detail);
    } catch (const std::exception&) {
        // Swallowed: the failure itself still reaches the caller.
    }
}

std::string TMerkez::headed(std::string_view Hata) {
    return fmt::format("{}<Hata>\r\n{}", errorHeader(), Hata);
}

void TMerkez::SorguHatasiVer(ErrorCode Kod, std::string_view Mesaj, const TXKavSet& query) {
    HataVer(Kod, Mesaj, query.LastError());
}

void TMerkez::DesteklenmeyenYontem() {
    HataVer(ErrorCode::notImplemented, notImplementedMessage, notImplementedDetail);
}

void TMerkez::logReport(ErrorCode Kod, std::string_view Hata, std::string_view Detay) {
    // The current session's environment is preferred, then the kernel's. With neither, nothing is
    // logged.
    const auto* environment = sessionOrNull() ? sessionOrNull() : kernel_ ? &kernel_->environment() : nullptr;
    if (environment) appendToMessageLog(*environment, "error", errorDescription(Kod, headed(Hata), Detay));
}

std::string TMerkez::errorHeader() {
    return fmt::format("<ErrorHeader>\r\n"
                       "Error Time : {}\r\n"
                       "Kernel Version : {}\r\n"
                       "Kernel Address : {:08X}\r\n"
                       "Object Address : {:08X}\r\n"
                       "Object Name : {}\r\n"
                       "Class Name : {}\r\n"
                       "</ErrorHeader>\r\n",
                       dateTimeToText(now(), currentFormats()), libraryVersion(), kernel_ ? kernel_->objectHandle() : 0,
                       objectHandle(), Name(), className());
}

} // namespace talvoren
