#pragma once

// What the benchmarks share: objects of the library through the C interface, and bounds that fail a benchmark.

#include "bounds.hpp"
#include "platform/base/errors.hpp"
#include "support/company/test_company.hpp"
#include "talvoren.h"

#include <benchmark/benchmark.h>
#include <fmt/core.h>

#include <chrono>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>

namespace talvoren::bench {

using Clock = std::chrono::steady_clock;

inline double secondsSince(Clock::time_point start) {
    return std::chrono::duration<double>(Clock::now() - start).count();
}

inline void check(talvoren_result result) {
    if (result < 0) throw Exception{talvoren_last_error()};
}

inline talvoren_value text(const std::string& value) {
    return {TALVOREN_TEXT, {.text = {value.data(), value.size()}}, 0};
}

inline talvoren_value real(double value) {
    return {TALVOREN_DOUBLE, {.real = value}, 0};
}

inline talvoren_value integer(std::int64_t value) {
    return {TALVOREN_INT32, {.integer = value}, 0};
}

/// An object of the library, held by its handle.
class Late {
public:
    static Late create(const char* name) {
        Late made;
        check(talvoren_create(name, &made.handle_));
        return made;
    }

    Late() = default;
    Late(Late&& other) noexcept : handle_{std::exchange(other.handle_, 0)} {}
    Late& operator=(Late&& other) noexcept {
        std::swap(handle_, other.handle_);
        return *this;
    }
    ~Late() { talvoren_release(handle_); }

    talvoren_value value() const { return {TALVOREN_OBJECT, {.object = handle_}, 0}; }

    /// A property without arguments, or what a method returns.
    Late object(const char* member, std::initializer_list<talvoren_value> arguments = {}) const {
        talvoren_value result{};
        check(arguments.size() == 0 ? talvoren_get(handle_, member, &result)
                                    : talvoren_call(handle_, member, arguments.begin(), arguments.size(), &result));
        Late found;
        if (result.type == TALVOREN_OBJECT)
            found.handle_ = result.as.object; // The value holds nothing else.
        else
            talvoren_clear(&result);
        return found;
    }
    void call(const char* member, std::initializer_list<talvoren_value> arguments = {}) const {
        check(talvoren_call(handle_, member, arguments.begin(), arguments.size(), nullptr));
    }
    void put(const char* member, const talvoren_value& value) const { check(talvoren_put(handle_, member, &value, 1)); }

private:
    talvoren_object handle_ = 0;
};

inline std::int32_t constant(const char* name) {
    std::int32_t value = 0;
    check(talvoren_constant(name, &value));
    return value;
}

/// A session of the test company, opened by name as a client opens it.
inline Late openSession(const Late& kernel) {
    return kernel.object("yeniSirket",
                         {integer(constant("vtMSSQL")), text(test::TestCompany::name), text("sa"), text(""),
                          text(test::TestCompany::user), text(test::TestCompany::password), integer(0)});
}

} // namespace talvoren::bench
