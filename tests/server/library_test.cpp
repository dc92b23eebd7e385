#include "platform/automation/reference.hpp"
#include "server/library.hpp"

#include <gtest/gtest.h>

namespace talvoren {
namespace {

// A table is checked when it is first used; this uses them all.
TEST(ServerLibrary, EveryClassTableIsSound) {
    const auto& library = serverLibrary();
    EXPECT_EQ(library.name(), "TalvorenX");
    for (const auto& coclass : library.classes()) EXPECT_NO_THROW(describeType(library, coclass.name)) << coclass.name;
}

} // namespace
} // namespace talvoren
