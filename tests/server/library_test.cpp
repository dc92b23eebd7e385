#include "platform/automation/class.hpp"
#include "platform/automation/reference.hpp"
#include "server/library.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace talvoren {
namespace {

using testing::AnyOf;
using testing::EndsWith;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::StartsWith;

// A table is checked when it is first used; this uses them all.
TEST(ServerLibrary, EveryClassTableIsSound) {
    const auto& library = serverLibrary();
    EXPECT_EQ(library.name(), "TalvorenX");
    for (const auto& coclass : library.classes()) EXPECT_NO_THROW(describeType(library, coclass.name)) << coclass.name;
}

// What `talvoren describe` and the reference manual say of each.
TEST(ServerLibrary, EveryClassAndConstantIsDescribed) {
    const auto& library = serverLibrary();
    for (const auto& coclass : library.classes())
        EXPECT_THAT(coclass.help, Not(AnyOf(IsEmpty(), EndsWith(" Object")))) << coclass.name;
    for (const auto& enumeration : library.enumerations()) {
        EXPECT_THAT(enumeration.help, Not(IsEmpty())) << enumeration.name;
        for (const auto& constant : enumeration.constants) EXPECT_THAT(constant.help, Not(IsEmpty())) << constant.name;
    }
}

// A script object (27 of the 34 classes known by their interfaces) is published by its interface's name and id, written
// out apart from its table: an id that drifts leaves one uncounted, a name that drifts fails here.
TEST(ServerLibrary, KnowsEachScriptObjectByItsInterface) {
    int known = 0;
    for (const auto& coclass : serverLibrary().classes()) {
        const auto& table = coclass.table();
        if (coclass.classId != table.interfaceId()) continue;
        EXPECT_EQ(coclass.name, table.typeName());
        ++known;
    }
    EXPECT_EQ(known, 34);
}

TEST(ServerLibrary, FindsAMemberInTheClassesThatHaveIt) {
    const auto& library = serverLibrary();
    EXPECT_THAT(describeType(library, "YENIFATURA"), StartsWith("yeniFatura\n\nMembers:\n  Kernel.yeniFatura("));
    // Inherited as it stands, it is shown once, where it comes from.
    const auto reading = describeType(library, "kayitOku");
    EXPECT_THAT(reading, HasSubstr("\n  Data.kayitOku("));
    EXPECT_THAT(reading, Not(HasSubstr("Cari.kayitOku")));
}

} // namespace
} // namespace talvoren
