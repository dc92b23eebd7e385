#include "core/services/credit_card.hpp"
#include "core/services/message_box.hpp"
#include "core/services/messages.hpp"
#include "core/services/window_host.hpp"
#include "core/session/environment.hpp"
#include "core/sql/dialect.hpp"
#include "platform/automation/binding.hpp"
#include "platform/base/numbers.hpp"
#include "platform/vbscript/error.hpp"
#include "platform/vbscript/runtime/operators.hpp"
#include "scripting/amount_words.hpp"
#include "scripting/ports.hpp"
#include "scripting/string_list.hpp"
#include "scripting/utilities/utilities.hpp"

#include <fmt/core.h>

#include <thread>

namespace talvoren {
namespace {

using Self = KavrinCoreWin32;
using Text = const std::string&;

constexpr int documentNotOpenedMessage = -1885;

std::string FloatToSql(Self&, double number) {
    return FloatToSqlStr(number).str();
}

/// A width beyond the longest text that a script can hold is refused, as String() refuses it, rather than filled.
std::string padWithCode(Self&, Text text, int width, int code) {
    const auto letter = textOfLetter(static_cast<char>(code));
    const auto missing = std::int64_t{width} - static_cast<std::int64_t>(textLength(text));
    const auto count = static_cast<std::size_t>(std::max<std::int64_t>(missing, 0));
    if (letter.size() * count + text.size() > vbscript::longestText)
        throw vbscript::ScriptError{vbscript::Fault::outOfStringSpace};
    std::string padded;
    padded.reserve(letter.size() * count + text.size());
    for (std::size_t filled = 0; filled < count; ++filled) padded += letter;
    return padded + text;
}

double RoundTo(Self&, double value, std::uint8_t decimals) {
    return RoundDecimal(decimals, value);
}

std::string AmountInWords(Self&, double amount, int digits) {
    return YaziIleTutar(digits, amount);
}

std::string AmountInWordsEnglish(Self&, double amount, bool withDecimals, int digits) {
    return YaziIleTutarIngilizce(withDecimals, digits, amount);
}

std::string CustomParam(Self&, Text group, Text key) {
    return session().CustomPrm.ReadString(group, key);
}

void RaiseError(Self&, Text text) {
    throw Exception{std::string{"Kavrin RTMScript"} + crlf + crlf + text};
}

void Sleep(Self&, std::uint32_t milliseconds) {
    std::this_thread::sleep_for(std::chrono::milliseconds{milliseconds});
}

std::string AppVersion(Self&) {
    return askLibrary(&DesktopPort::GetMainAppVersion).value_or("");
}

void OpenDocument(Self&, Text path) {
    const auto refuse = [&path](const std::string& reason) {
        RaiseWarning(MessageText(documentNotOpenedMessage) + " " + path + crlf + reason);
    };
    std::string whyNot;
    auto* windows = sessionWindows(&whyNot);
    if (windows == nullptr) refuse(whyNot);
    try {
        windows->openDocument(path);
    } catch (const std::exception& failure) {
        refuse(failure.what());
    }
}

/// Without windows no message is ever waiting.
void ProcessMessages(Self&) {
    if (auto* windows = sessionWindows()) windows->processMessages();
}

[[noreturn]] void unknownWindow(std::uint32_t window) {
    RaiseWarning(fmt::format("{} numaralı bir pencere yok", window));
}

/// Only a handle that a living window of the forms has is taken: a number that a script makes up reaches nothing.
WindowLibrary& windowsOf(std::uint32_t window) {
    std::string whyNot;
    auto* windows = sessionWindows(&whyNot);
    if (windows == nullptr) RaiseWarning("Pencereye mesaj gönderilemiyor: " + whyNot);
    if (window == 0) unknownWindow(window);
    return *windows;
}

std::int32_t SendMessage(Self&, std::uint32_t window, std::uint32_t message, int wordParameter, int longParameter) {
    const auto answer = windowsOf(window).sendMessage({window, message, wordParameter, longParameter});
    if (!answer) unknownWindow(window);
    return *answer;
}

bool PostMessage(Self&, std::uint32_t window, std::uint32_t message, int wordParameter, int longParameter) {
    if (!windowsOf(window).postMessage({window, message, wordParameter, longParameter})) unknownWindow(window);
    return true;
}

} // namespace

const Class& KavrinCoreWin32::staticClass() {
    constexpr std::string_view windowMessage = "Window, Message, WParam, LParam";
    static const Class table =
        Class::of<Self>("IKavrinCoreWin32", "{20FAA668-825D-4470-A6B9-F7E0574C5C2C}")
            .method("StrToFloat", routine(SafeStrToFloat), "Text", "With the session's separators; 0 for no number")
            .method("FloatToSql", FloatToSql, "Number", "An SQL literal")
            .method("StrToInt", routine(SafeStrToInt), "Text", "0 for no whole number")
            .method("PadLeft", padWithCode, "Text, Width, CharCode", "Fills the text up on the left")
            .method("MessageBox", routine(ShowMessageBox), "Text, Kind", "Tells or asks the user, and gives the answer")
            .method("AppVersion", AppVersion, "The host application's version; empty without one")
            .method("RoundTo", RoundTo, "Value, Decimals", "Rounds half away from zero")
            .method("OpenDocument", OpenDocument, "Path",
                    "Opens a file or an address with the desktop's program; needs windows")
            .method(
                "Reserved16", [](Self&, int) {}, "Number", "Does nothing")
            .method("RaiseError", RaiseError, "Text", "Fails with that text")
            .method("Sleep", Sleep, "Milliseconds", "Waits")
            .method("ProcessMessages", ProcessMessages, "Lets the host's windows work")
            .method(
                "NewStringList", [](Self&) { return makeObject<TKavStrings>(); }, "An empty list of lines")
            .method("CheckCreditCard", routine(CreditCardLuhnCheck), "Number", "16 digits with a right check digit")
            .method("CustomParam", CustomParam, "Group, Key", "A custom parameter; empty when there is none")
            .method("AmountInWords", AmountInWords, "Amount, Digits", "In Turkish words, with that many decimals")
            .method("AmountInWordsEnglish", AmountInWordsEnglish, "Amount, WithDecimals, Digits", "In English words")
            .method("PostMessage", PostMessage, windowMessage, "Queues it for a window of the forms")
            .method("SendMessage", SendMessage, windowMessage, "Gives the answer of a window of the forms")
            .method("CustomParamExists", routine(IsSwitchOn), "Group, Key", "There is such a custom parameter")
            .build();
    return table;
}

} // namespace talvoren
