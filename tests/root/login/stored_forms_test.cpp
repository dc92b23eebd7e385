/*
 * Checks how a password is stored: the cost used by default, the cost that two settings select,
 * and that outer spaces do not count while letter case does.
 */
#include "core/services/scrambler.hpp"
#include "root/login/stored_forms.hpp"
#include "support/company/test_session.hpp"

#include <gmock/gmock.h>

namespace talvoren {
namespace {

using testing::HasSubstr;
using testing::StartsWith;
using testing::ThrowsMessage;

TEST(StoredPassword, IsASaltedHashOfTheRealCostUnlessTheSettingsSayOtherwise) {
    const test::TestHome home;
    {
        const test::TestSession session{home};
        EXPECT_THAT(SifreOzeti("x"), StartsWith("$argon2id$v=19$m=40960,t=2,p=1$"));
    }
    home.setSetting(securityKey, "SifreOzetiGecis", std::int64_t{1});
    home.setSetting(securityKey, "SifreOzetiBellek", std::int64_t{16});
    {
        const test::TestSession session{home};
        const auto stored = SifreOzeti(" Gizli şey ");
        EXPECT_THAT(stored, StartsWith("$argon2id$v=19$m=16,t=1,p=1$"));
        // The salt is new for each call, so stored forms are matched with isStoredFormOf and not
        // compared as text.
        EXPECT_NE(SifreOzeti("Gizli şey"), stored);
        EXPECT_TRUE(isHashed(stored));
        EXPECT_TRUE(isStoredFormOf(stored, "Gizli şey"));
        EXPECT_FALSE(isStoredFormOf(stored, "gizli şey"));
        // Argon2 needs at least 8 KiB for each lane, so 4 makes the hashing of the next session
        // fail.
        home.setSetting(securityKey, "SifreOzetiBellek", std::int64_t{4});
    }
    const test::TestSession session{home};
    EXPECT_THAT([] { SifreOzeti("x"); }, ThrowsMessage<Exception>(HasSubstr("1 passes over 4 KiB")));
}

} // namespace
} // namespace talvoren
