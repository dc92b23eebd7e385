#pragma once

#include "core/port_bundle.hpp"
#include "core/session/context.hpp"
#include "platform/automation/object.hpp"

namespace talvoren {

/// It is sent as the session's user.
struct Mail {
    std::string recipients;
    std::string copyRecipients;
    std::string subject;
    std::string files;
    std::string body;
};

class MailPort : public Port {
public:
    static constexpr std::string_view library = "E-posta kütüphanesi";

    /// Begins a series of sends, whose results EPostaSonucGoster shows together.
    virtual void EPostaKutuphanesiYukle() = 0;
    virtual void EPostaSonucGoster() = 0;
    virtual bool EPostaGonder(const Mail& mail) = 0;
};

struct SmsMessage {
    std::string text;
    std::string phone;
    std::string code;
    std::string name;
    int sequence = 0;
};

struct SmsBatch {
    ModuleProgram program;
    std::string reference;
    DateTime begin;
    DateTime end;
    bool inTransaction = false; ///< The queue is written in a transaction of the caller's.
    std::vector<SmsMessage> messages;
};

class SmsPort : public Port {
public:
    static constexpr std::string_view library = "SMS kütüphanesi";

    /// Writes the batch to the queue and hands it to the service, without a progress window.
    virtual void Gonder(const SmsBatch& batch) = 0;
};

/// The application that hosts the library, with its windows.
class DesktopPort : public Port {
public:
    static constexpr std::string_view library = "Pencere kütüphanesi";

    virtual std::string GetMainAppVersion() = 0;
};

class ScriptLibraryPort : public Port {
public:
    static constexpr std::string_view library = "Script kütüphanesi";

    /// The code that the company shares among its scripts; null when it has none.
    virtual Ref<Object> GetAppGlobalCodeObject() = 0;
};

} // namespace talvoren
