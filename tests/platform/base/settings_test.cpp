/*
 * Writes settings to a file in a temporary folder, reads them back and compares. Values must
 * survive with their types, names are found in any case, and the file may be read and written by
 * its owner alone. Faulty files must be reported with file name and line.
 */
#include "platform/base/errors.hpp"
#include "platform/base/files.hpp"
#include "platform/base/settings.hpp"
#include "support/temporary_folder.hpp"

#include <gmock/gmock.h>

namespace talvoren {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

class SettingsFile : public testing::Test {
protected:
    // Must stay declared before file, whose path is built from it: members are initialised in the
    // order of declaration.
    const test::TemporaryFolder folder;
    const std::filesystem::path file = folder.path() / "settings.toml";
};

TEST_F(SettingsFile, KeepsItsValuesPrivately) {
    constexpr auto key = R"(Software\Kavrin\5.0)";
    auto written = Settings::load(file);
    written.set(key, "Sunucu", "O'Brien \"ş\"\n");
    written.set(key, "Port", 1433);
    written.set(key, "Debug", true);
    // Passwords are kept apart, and read as any text.
    written.set(key, "VeriTabaniSifresi", "gizli; şifre");
    written.set(key, "Parola", 12);
    written.save(file);

    const auto read = Settings::load(file);
    EXPECT_EQ(read.text(upperAscii(key), "sunucu"), "O'Brien \"ş\"\n");
    EXPECT_EQ(read.integer(key, "Port"), 1433);
    EXPECT_TRUE(read.flag(key, "Debug"));
    EXPECT_EQ(read.integer(key, "Missing", 7), 7);
    // The default covers a missing value; text that is no integer is an error instead.
    EXPECT_THROW(read.integer(key, "Sunucu"), EConvertError);
    EXPECT_EQ(read.text(key, "veritabanisifresi"), "gizli; şifre");
    EXPECT_EQ(read.find(key, "VeriTabaniSifresi"), Settings::Value{std::string{"gizli; şifre"}});
    EXPECT_EQ(read.integer(key, "Parola"), 12);
    EXPECT_EQ(read, written);

    using enum std::filesystem::perms;
    EXPECT_EQ(std::filesystem::status(file).permissions(), owner_read | owner_write);
}

TEST_F(SettingsFile, NamesThePlaceOfAFault) {
    // Each content has its fault on the second line: no value, a fraction, and a value before any
    // section.
    for (const auto* content : {"[a]\nb = ", "[a]\nb = 1.5", "\nb = 1"}) {
        replacePrivateFile(file, content);
        EXPECT_THAT([&] { Settings::load(file); }, ThrowsMessage<Exception>(HasSubstr("settings.toml:2:")));
    }
}

} // namespace
} // namespace talvoren
