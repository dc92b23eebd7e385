/*
 * Gives scripts e-mail and text messages, and leaves the delivery to MailPort and SmsPort. The
 * mail object keeps only a flag for an open batch, which its destructor closes if the script has
 * not. The SMS object collects messages in one batch, which Send hands over whole and empties only
 * on success. Failures reach the script as exceptions or warnings with a heading line, and the
 * methods whose names end in AndReport turn them into text instead.
 */
#include "scripting/messaging.hpp"

#include "core/session/environment.hpp"
#include "platform/automation/binding.hpp"

namespace talvoren {
namespace {

/// Empty when the work succeeds.
std::string failureOf(const std::invocable auto& work) {
    // Only an Exception becomes text; anything else that is thrown still reaches the caller.
    try {
        work();
        return {};
    } catch (const Exception& failure) {
        return failure.what();
    }
}

} // namespace

const Class& KavrinCoreEMail::staticClass() {
    using Self = KavrinCoreEMail;
    static const Class table = Class::of<Self>("IKavrinCoreEMail", "{09930EC3-B2C7-4593-9EE4-0D037DE8F89D}")
                                   .method("BeginBatch", &Self::BeginBatch, "Begins a series of sends")
                                   .method("EndBatch", &Self::EndBatch, "Ends it, and shows the results")
                                   .method("Send", &Self::Send, "Recipients, CopyRecipients, Subject, Files, Body",
                                           "Sends as the session's user; true when the mail has gone")
                                   .build();
    return table;
}

// Closes a batch that the script left open, so its results are still shown. The context is entered
// first because EndBatch works through a port, and nothing derived from std::exception may leave a
// destructor.
KavrinCoreEMail::~KavrinCoreEMail() {
    const auto bracket = context().enter();
    try {
        EndBatch();
    } catch (const std::exception&) { // NOLINT(bugprone-empty-catch)
        // Each send has told its own result.
    }
}

// Batches do not nest: a second call changes nothing, and one EndBatch ends them all. The flag is
// set after the library has loaded, so a failed load leaves no batch to end.
void KavrinCoreEMail::BeginBatch() {
    if (!inBatch_) port<MailPort>().EPostaKutuphanesiYukle();
    inBatch_ = true;
}

void KavrinCoreEMail::EndBatch() {
    // The flag is cleared before the port is called, so if showing the results fails, the
    // destructor does not try it again.
    if (std::exchange(inBatch_, false)) port<MailPort>().EPostaSonucGoster();
}

bool KavrinCoreEMail::Send(std::string recipients, std::string copyRecipients, std::string subject, std::string files,
                           std::string body) {
    try {
        return port<MailPort>().EPostaGonder(
            {std::move(recipients), std::move(copyRecipients), std::move(subject), std::move(files), std::move(body)});
    } catch (const Exception& failure) {
        RaiseWarning(std::string{"Kavrin Eposta"} + crlf + failure.what());
    }
}

const Class& KavrinCoreSMS::staticClass() {
    using Self = KavrinCoreSMS;
    constexpr std::string_view oneMessage = "Reference, BeginDate, EndDate, Message, Phone, Code, Name";
    static const Class table =
        Class::of<Self>("IKavrinCoreSMS", "{30914B6E-0F5A-4014-9578-1DB374461AE1}")
            .method("AddMessage", &Self::AddMessage, "Message, Phone, Code, Name",
                    "Adds a message, unless it or its phone number is empty")
            .method("SendOne", &Self::SendOne, oneMessage, "Sends one message in a batch of its own")
            .method("Send", &Self::Send, "Sends what was added; after a failure it is still there")
            .method("SendAndReport", &Self::SendAndReport, "As Send, with a failure as its result")
            .method("SendOneAndReport", &Self::SendOneAndReport, oneMessage, "As SendOne, with a failure as its result")
            .build();
    return table;
}

// The module and program numbers are taken from the session now, not when the batch is sent.
KavrinCoreSMS::KavrinCoreSMS(std::string reference, DateTime begin, DateTime end, bool inTransaction)
    : batch_{{session().GetModulNo(), session().GetProgramNo()}, std::move(reference), begin, end, inTransaction, {}} {}

// The number counts calls, not stored messages. With three calls of which the second has an empty
// phone, the batch holds numbers 1 and 3, so a script can match each message to its own list.
void KavrinCoreSMS::AddMessage(Text message, Text phone, Text code, Text name) {
    if (!message.empty() && !phone.empty()) batch_.messages.push_back({message, phone, code, name, nextSequence_});
    ++nextSequence_;
}

void KavrinCoreSMS::Send() {
    try {
        port<SmsPort>().Gonder(batch_);
    } catch (const Exception& failure) {
        throw Exception{std::string{"Mesaj gönderimi başarısız."} + crlf + failure.what()};
    }
    // Reached only when the port has not thrown. The reference and the dates stay, so the object
    // can gather another batch, numbered from 1 again.
    batch_.messages.clear();
    nextSequence_ = 1;
}

// Uses a second object, so messages already gathered here are neither sent nor cleared. Only the
// transaction setting is taken over from this batch.
void KavrinCoreSMS::SendOne(Text reference, DateTime begin, DateTime end, Text message, Text phone, Text code,
                            Text name) {
    const auto single = makeObject<KavrinCoreSMS>(reference, begin, end, batch_.inTransaction);
    single->AddMessage(message, phone, code, name);
    single->Send();
}

// An empty result means success. A failure text cannot be empty, because Send puts its own heading
// before the reason.
std::string KavrinCoreSMS::SendAndReport() {
    return failureOf([this] { Send(); });
}

std::string KavrinCoreSMS::SendOneAndReport(Text reference, DateTime begin, DateTime end, Text message, Text phone,
                                            Text code, Text name) {
    return failureOf([&] { SendOne(reference, begin, end, message, phone, code, name); });
}

} // namespace talvoren
