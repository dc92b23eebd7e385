/*
 * Opens the C library by its file name and calls a function found in it, then checks that a
 * missing library and a missing function are both named in the error.
 */
#include "platform/base/errors.hpp"
#include "platform/base/system_library.hpp"

#include <gmock/gmock.h>

#include <cstring>

namespace talvoren {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::ThrowsMessage;

TEST(SystemLibrary, GivesTheFunctionsOfALibraryOpenedWhenFirstNeeded) {
    const SystemLibrary library{"libc.so.6", "The C library"};
    // strlen counts bytes, and ş takes two, so five letters give 6.
    EXPECT_EQ(library.function<decltype(&std::strlen)>("strlen")("şeker"), 6U);
}

TEST(SystemLibrary, NamesWhatIsMissing) {
    EXPECT_THAT([] { SystemLibrary("libtalvoren-none.so.9", "The library for nothing"); },
                ThrowsMessage<Exception>(
                    AllOf(HasSubstr("The library for nothing cannot be loaded"), HasSubstr("libtalvoren-none.so.9"))));
    const SystemLibrary library{"libc.so.6", "The C library"};
    // The library itself opens; the error comes when the function is looked up.
    EXPECT_THAT([&] { library.function<void (*)()>("talvoren_none"); },
                ThrowsMessage<Exception>("libc.so.6 has no function talvoren_none"));
}

} // namespace
} // namespace talvoren
