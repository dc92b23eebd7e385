/*
 * Uses the exports by which a host loads the library as a component server: getting a class
 * factory, asking whether the library may be unloaded, and registering it. The unload answer
 * depends on state shared by the whole process, namely living objects and locks, so each test
 * gives back what it took. The last test runs several threads against the same handles.
 */
#include "platform/base/settings.hpp"
#include "support/temporary_folder.hpp"
#include "talvoren.h"

#include <gmock/gmock.h>

#include <cstdlib>
#include <thread>

namespace talvoren {
namespace {

const std::string basketId = "{0B5C1F0E-6A51-4C0B-9D55-3F1B7E0A0001}";

void lockServer(bool lock) {
    talvoren_object factory = 0;
    const talvoren_value argument{TALVOREN_BOOLEAN, {lock}};
    // ASSERT leaves this function alone, not the test that called it.
    ASSERT_EQ(DllGetClassObject(basketId.c_str(), nullptr, &factory), TALVOREN_OK);
    EXPECT_EQ(talvoren_call(factory, "LockServer", &argument, 1, nullptr), TALVOREN_OK);
    // The factory goes at once, so what remains between calls is the lock and not a living object.
    talvoren_release(factory);
}

TEST(ServerExports, AFactoryCreatesItsClass) {
    talvoren_object factory = 0;
    talvoren_value basket{};
    EXPECT_EQ(DllGetClassObject("{00000000-0000-0000-0000-000000000000}", nullptr, &factory),
              TALVOREN_CLASS_NOT_AVAILABLE);
    // The factory is asked for its own interfaces, not for those of the objects it makes.
    EXPECT_EQ(DllGetClassObject(basketId.c_str(), "IBasket", &factory), TALVOREN_NO_INTERFACE);
    ASSERT_EQ(DllGetClassObject(basketId.c_str(), "{00000001-0000-0000-C000-000000000046}", &factory), TALVOREN_OK);
    ASSERT_EQ(talvoren_get(factory, "CreateInstance", &basket), TALVOREN_OK);
    EXPECT_EQ(talvoren_query(basket.as.object, "IBasket"), TALVOREN_OK);
    // The basket does not depend on its factory, which may go first.
    talvoren_release(factory);
    talvoren_clear(&basket);
}

TEST(ServerExports, ALockKeepsTheLibraryLoaded) {
    // An unlock without a lock must not count below zero; otherwise the lock that follows would
    // bring the count to 0 and the library would seem free to unload.
    lockServer(false);
    lockServer(true);
    EXPECT_EQ(DllCanUnloadNow(), TALVOREN_FALSE);
    lockServer(false);
    EXPECT_EQ(DllCanUnloadNow(), TALVOREN_OK);
}

TEST(ServerExports, RegistrationTouchesOnlyItsOwnSettings) {
    const test::TemporaryFolder home;
    // Set before any settings are saved or loaded, so that registration writes to the temporary
    // folder.
    setenv("TALVOREN_HOME", home.path().c_str(), 1);
    Settings before;
    // A value that registration has no part in, which must still be there at the end.
    before.set("Other", "Kept", true);
    before.save();
    const std::string nameKey = R"(Software\Classes\Sample.Basket)";
    const auto idKey = R"(Software\Classes\CLSID\)" + basketId;

    ASSERT_EQ(DllRegisterServer(), TALVOREN_OK);
    // Loaded afresh, so this sees what reached the file.
    EXPECT_EQ(Settings::load().text(nameKey, "CLSID"), basketId);
    EXPECT_THAT(Settings::load().text(idKey, "InprocServer32"), testing::EndsWith("/libsample_shared.so"));

    ASSERT_EQ(DllUnregisterServer(), TALVOREN_OK);
    const auto after = Settings::load();
    EXPECT_FALSE(after.hasKey(nameKey) || after.hasKey(idKey));
    EXPECT_TRUE(after.flag("Other", "Kept"));
}

void createUseAndFail(const std::string& unknownName) {
    for (int round = 0; round < 200; ++round) {
        talvoren_object basket = 0;
        talvoren_value value{};
        ASSERT_EQ(talvoren_create("Sample.Basket", &basket), TALVOREN_OK);
        EXPECT_EQ(talvoren_get(basket, "Handle", &value), TALVOREN_OK);
        EXPECT_EQ(talvoren_get(basket, unknownName.c_str(), &value), TALVOREN_UNKNOWN_NAME);
        // Other threads fail with other names at the same time, so a shared message would sooner
        // or later show one of theirs.
        EXPECT_THAT(talvoren_last_error(), testing::HasSubstr(unknownName));
        EXPECT_EQ(talvoren_release(basket), TALVOREN_OK);
    }
}

TEST(Threads, ShareTheHandlesButNotTheLastError) {
    std::vector<std::jthread> threads;
    for (const auto* name : {"Bir", "Iki", "Uc", "Dort"}) threads.emplace_back(createUseAndFail, name);
    // Destroying the threads joins them, so all 4 × 200 baskets are released before the question
    // below.
    threads.clear();
    EXPECT_EQ(DllCanUnloadNow(), TALVOREN_OK);
}

} // namespace
} // namespace talvoren
