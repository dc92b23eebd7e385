#pragma once

#include "platform/automation/failure.hpp"

namespace talvoren::test {

/// What a client would be told of the action; Ok when it succeeds.
template <typename Action>
Failure failureOf(Action action) {
    try {
        action();
        return {};
    } catch (...) {
        return currentFailure();
    }
}

} // namespace talvoren::test

#define EXPECT_RESULT(expression, expected)                                                                            \
    EXPECT_EQ(::talvoren::test::failureOf([&] { static_cast<void>(expression); }).code,                                \
              ::talvoren::ResultCode::expected)
