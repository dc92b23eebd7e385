/*
 * Lets a client's C handler act as an Object. findMember turns a name into an id, and invoke turns
 * the id back into the name, lends the arguments to the handler as C values and imports what it
 * leaves there.
 */
#include "platform/capi/client_object.hpp"

#include "platform/base/letter_case.hpp"
#include "platform/base/scope.hpp"
#include "platform/capi/boundary.hpp"
#include "platform/capi/values.hpp"

#include <fmt/core.h>

namespace talvoren {
namespace {

/// Id 0 would be the default member.
constexpr MemberId firstId = 1;

// The text is copied into the exception, because invoke restores the earlier error while the
// exception passes through.
[[noreturn]] void raiseClientFailure(talvoren_result result, std::string_view member) {
    const auto& given = lastError().text;
    const auto text = given.empty() ? fmt::format("The client's {} failed", member) : given;
    throw AutomationError{static_cast<ResultCode>(result), AutomationError::Description{text}};
}

void takeOutValues(std::span<const talvoren_value> answers, Arguments arguments) {
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        auto answer = importValue(answers[i]);
        const auto& before = arguments[i].value;
        // Only a changed argument is written, since a write marks it for copying back to the
        // caller. The type is compared as well, so a change of type alone counts.
        if (answer.type() != before.type() || answer != before) arguments[i].write(std::move(answer));
    }
}

} // namespace

ClientObject::~ClientObject() {
    if (callbacks_.dispose) callbacks_.dispose(callbacks_.context);
}

std::optional<MemberId> ClientObject::findMember(std::string_view name) {
    // Ids follow the order of the names, from 1 for index 0; of two matching names the first wins.
    for (std::size_t i = 0; i < members_.size(); ++i)
        if (sameText(members_[i], name)) return firstId + static_cast<MemberId>(i);
    return std::nullopt;
}

Variant ClientObject::invoke(MemberId id, InvokeKind kind, Arguments arguments) {
    // With three members, ids 1 to 3 pass. The default member's id 0 is refused like 4.
    if (id < firstId || id - firstId >= std::ssize(members_)) throw AutomationError{ResultCode::MemberNotFound};
    const auto& member = members_[static_cast<std::size_t>(id - firstId)];

    ExportedValues lent;
    for (const auto& argument : arguments) lent.add(argument.value);
    auto answers = lent.values();
    talvoren_value result{};
    const ScopeExit clearAnswers{[&] {
        for (auto& answer : answers) clearValue(answer);
        clearValue(result);
    }};

    // An earlier failure's text must not pass for the handler's.
    auto earlierError = std::exchange(lastError(), {});
    const ScopeExit restoreError{[&] { lastError() = std::move(earlierError); }};
    const auto access = kind == InvokeKind::Get ? TALVOREN_GET_OR_CALL : TALVOREN_PUT;
    const auto code =
        callbacks_.handler(callbacks_.context, member.c_str(), access, answers.data(), answers.size(), &result);
    // Only negative codes are failures; the arguments then stay as they were.
    if (code < 0) raiseClientFailure(code, member);

    takeOutValues(answers, arguments);
    return importValue(result);
}

} // namespace talvoren
