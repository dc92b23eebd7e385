/*
 * Declares the mail and SMS objects that scripts use. Their working methods are private because
 * scripts call them through the table that staticClass builds, and C++ code outside has no need of
 * them.
 */
#pragma once

#include "scripting/ports.hpp"
#include "scripting/script_object.hpp"

namespace talvoren {

// Sends mail singly or as a batch whose results are shown together.
class KavrinCoreEMail : public ScriptObject {
public:
    static const Class& staticClass();
    const Class& objectClass() const override { return staticClass(); }

    ~KavrinCoreEMail() override;

private:
    void BeginBatch();
    void EndBatch();
    bool Send(std::string recipients, std::string copyRecipients, std::string subject, std::string files,
              std::string body);

    // True from a successful BeginBatch until EndBatch or the destructor.
    bool inBatch_ = false;
};

/// Gathers text messages until they are sent.
class KavrinCoreSMS : public ScriptObject {
public:
    static const Class& staticClass();
    const Class& objectClass() const override { return staticClass(); }

    KavrinCoreSMS(std::string reference, DateTime begin, DateTime end, bool inTransaction);

private:
    using Text = const std::string&;

    void AddMessage(Text message, Text phone, Text code, Text name);
    void Send();
    void SendOne(Text reference, DateTime begin, DateTime end, Text message, Text phone, Text code, Text name);
    std::string SendAndReport();
    std::string SendOneAndReport(Text reference, DateTime begin, DateTime end, Text message, Text phone, Text code,
                                 Text name);

    SmsBatch batch_;
    // The number for the next AddMessage call; it also advances for a message that is left out.
    int nextSequence_ = 1;
};

} // namespace talvoren
