/*
 * Gathers the messages of an operation and hands them on as a whole. Texts are shaped once, when
 * they enter the list, so the window and the error text show the same wording. HatalariGoster and
 * HataMetniOlustur both read the list in order, but the first may leave it filled for the second,
 * which always empties it.
 */
#include "root/objects/error_collector.hpp"

#include "core/data/procedure_call.hpp"
#include "core/services/messages.hpp"
#include "core/services/window_host.hpp"

#include <algorithm>

namespace talvoren {
namespace {

constexpr int validationFailedMessage = -1598;

/// Such a failure is worded for the user; the statement that follows it would only be in the way.
bool isValidationFailure(std::string_view text) {
    return contains(text, MessageText(validationFailedMessage));
}

// The second search starts inside the first line break, so it can't find that one again.
// "A\r\nB\r\nC" gives "A\r\nB"; a text with a single break comes back whole.
std::string_view firstTwoLines(std::string_view text) {
    const auto firstBreak = text.find(crlf);
    return firstBreak == std::string_view::npos ? text : text.substr(0, text.find(crlf, firstBreak + 1));
}

// An empty message still makes an entry, with "(X)" as its text. Information gets a closing full
// stop if it has none, so "Done" becomes "Done."; warnings and errors keep their ending.
std::string entryText(Severity severity, std::string_view message) {
    if (message.empty()) return "(X)";
    std::string text{message};
    if (severity == Severity::information && !text.ends_with('.')) text += '.';
    return isValidationFailure(text) ? std::string{firstTwoLines(text)} : text;
}

const char* tagOf(Severity severity) {
    switch (severity) {
    case Severity::information: return "(Info)";
    case Severity::warning: return "(Acik)";
    case Severity::error: return "(Ikaz)";
    }
    return "";
}

} // namespace

void THataForm::HataEkle(Severity Tip, std::string_view Mesaj, std::int16_t Kod1, std::int16_t Kod2) {
    entries_.push_back({Tip, entryText(Tip, Mesaj), Kod1, Kod2});
}

// Adds exactly one entry even if the chosen text is empty, in which case it reads "(X)".
bool THataForm::SonucMesajiEkle(bool succeeded, std::string_view successText, std::string_view failureText) {
    if (succeeded)
        inform(successText);
    else
        addError(failureText);
    return succeeded;
}

// The database's own error goes in ahead of the caller's text. If either text is given, the result
// is reported too, so a success with only a failure text adds an "(X)" entry. If both are empty, a
// success adds nothing, and a failure without a database error adds nothing either.
bool THataForm::SorguHatasiEkle(bool succeeded, const TXKavSet& query, std::string_view successText,
                                std::string_view failureText) {
    if (const auto& native = query.LastError(); !succeeded && !native.empty())
        addError(isValidationFailure(native) ? native
                                             : "NATIVE: \r\n" + native + "\r\nSTATEMENT:\r\n" + query.LastStatement());
    if (!successText.empty() || !failureText.empty()) SonucMesajiEkle(succeeded, successText, failureText);
    return succeeded;
}

bool THataForm::SorguHatasiEkle(bool succeeded, const TKVPCall& call, std::string_view successText,
                                std::string_view failureText) {
    return SorguHatasiEkle(succeeded, call.query(), successText, failureText);
}

void THataForm::HatalariGoster() {
    const auto first =
        std::ranges::find_if(entries_, [](const THataKaydi& entry) { return entry.Tip != Severity::information; });
    if (first == entries_.end()) return clear();
    auto* windows = sessionWindows();
    // Nothing is dropped here, so HataMetniOlustur can still collect the entries.
    if (windows == nullptr) return;
    std::vector<CollectedMessage> messages;
    messages.reserve(entries_.size());
    for (const auto& entry : entries_)
        messages.push_back({.kind = static_cast<CollectedKind>(entry.Tip),
                            .code1 = entry.Kod1,
                            .code2 = entry.Kod2,
                            .text = entry.Mesaj.str()});
    // OK empties the list; closing the window only hides it.
    if (windows->showMessages(sessionWindowHost(), messages, static_cast<std::size_t>(first - entries_.begin())))
        clear();
}

bool THataForm::hasComplaints() const {
    return std::ranges::any_of(entries_, [](const THataKaydi& entry) { return entry.Tip != Severity::information; });
}

// Each line ends with a break, the last one included, and an empty collector gives an empty text.
// A lone warning "A" gives "(Acik)A\r\n".
std::string HataMetniOlustur(THataForm& collector) {
    std::string text;
    for (const auto& entry : collector.entries()) text += tagOf(entry.Tip) + entry.Mesaj.str() + crlf;
    collector.clear();
    return text;
}

} // namespace talvoren
