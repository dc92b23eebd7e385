/*
 * Checks which database user and password a company is opened with. The login's own values come
 * first; an empty user name falls back to the pair kept in the settings. Each case builds a
 * TSirket on one shared kernel and reads the result from its environment.
 */
#include "core/parameters/company.hpp"
#include "core/session/installation.hpp"
#include "root/session/kernel.hpp"
#include "root/session/sirket.hpp"
#include "suite/built_in_libraries.hpp"
#include "support/company/test_company.hpp"

#include <gmock/gmock.h>

namespace talvoren {
namespace {

TEST(DatabaseLogin, ComesFromTheSettingsWhereTheScriptGivesNone) {
    const test::TestCompany demo;
    demo.setSetting(R"(Software\Kavrin\5.0\Ticari)", "VeriTabaniKullanicisi", "books");
    demo.setSetting(R"(Software\Kavrin\5.0\Ticari)", "VeriTabaniSifresi", "Secret.42");
    // The settings are loaded from the file here, so both setSetting calls have to come before.
    const auto kernel = makeObject<TKernel>(std::make_shared<const Installation>(
        Installation{.ports = std::make_shared<const Ports>(builtInLibraries()),
                     .settings = Settings::load(demo.home() / Settings::defaultFile().filename()),
                     .home = demo.home()}));
    const auto loginOf = [&](std::string user, std::string password) {
        const auto company = makeObject<TSirket>(*kernel, Login{.database = test::TestCompany::name,
                                                                .databaseUser = std::move(user),
                                                                .databasePassword = std::move(password),
                                                                .user = test::TestCompany::user,
                                                                .password = {test::TestCompany::password}});
        return company->environment().VeriTabaniKullanicisi + "/" +
               std::string{company->environment().VeriTabaniSifresi.view()};
    };
    EXPECT_EQ(loginOf("", ""), "books/Secret.42");
    // A named user without a password keeps the empty one: the stored password belongs to books
    // and must not be paired with another name.
    EXPECT_EQ(loginOf("clerk", ""), "clerk/");
    EXPECT_EQ(loginOf("clerk", "Other.7"), "clerk/Other.7");
}

} // namespace
} // namespace talvoren
