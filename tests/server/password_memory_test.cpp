#include "core/services/scrambler.hpp"
#include "platform/automation/object.hpp"
#include "platform/base/secrets.hpp"
#include "root/login/stored_forms.hpp"
#include "server/library.hpp"
#include "services/messaging/mail_server.hpp"
#include "support/company/test_session.hpp"

#include <fcntl.h>
#include <fmt/core.h>
#include <gtest/gtest.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <unistd.h>

#include <array>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

namespace talvoren {
namespace {
namespace fs = std::filesystem;

// The passwords stand here only masked, so that the child that dumps core holds no copy of the test's own making.
// The parent unmasks them once the child is dead, to search its core.
constexpr char mask = 0x5A;
constexpr std::string_view loginPassword = "\x0B\x2F\x35\x31\x31\x3B\x77\x16\x3B\x34\x2E\x3F\x28\x34\x77\x6D\x6A\x63"
                                           "\x69\x77\x0C\x3F\x36\x2C\x3F\x2E\x77\x15\x28\x38\x33\x2E\x77\x17\x33\x20"
                                           "\x20\x3F\x34\x77\x09\x3B\x33\x36";
constexpr std::string_view changedPassword = "\x1C\x30\x35\x28\x3E\x77\x0A\x2F\x37\x33\x39\x3F\x77\x6E\x6E\x6B\x62"
                                             "\x77\x0E\x3B\x34\x3D\x3F\x28\x33\x34\x3F\x77\x12\x3B\x36\x23\x3B\x28"
                                             "\x3E\x77\x00\x3F\x29\x2E";
constexpr std::string_view lastPassword = "\x15\x38\x29\x33\x3E\x33\x3B\x34\x77\x11\x3F\x29\x2E\x28\x3F\x36\x77\x68"
                                          "\x68\x6C\x6F\x77\x17\x3B\x28\x37\x3B\x36\x3B\x3E\x3F\x77\x0E\x33\x36\x36"
                                          "\x3F\x28\x77\x03\x3B\x2D\x36";
constexpr std::string_view databasePassword = "\x18\x3B\x29\x3B\x36\x2E\x77\x19\x35\x28\x37\x35\x28\x3B\x34\x2E\x77"
                                              "\x62\x62\x69\x6B\x77\x10\x2F\x34\x33\x2A\x3F\x28\x77\x09\x3F\x22\x2E"
                                              "\x3B\x34\x2E\x77\x0D\x33\x39\x31";
constexpr std::string_view mailPassword = "\x19\x33\x34\x34\x3B\x38\x3B\x28\x77\x1B\x36\x38\x3B\x2E\x28\x35\x29\x29\x77"
                                          "\x6F\x6F\x6B\x68\x77\x0B\x2F\x33\x34\x39\x3F\x77\x09\x2F\x34\x3E\x33"
                                          "\x3B\x36\x77\x1C\x3F\x28\x34";

std::string unmasked(std::string_view masked) {
    std::string text;
    text.reserve(masked.size()); // so that it never grows, which would leave a copy
    for (const char c : masked) text += static_cast<char>(c ^ mask);
    return text;
}

/// A client's text, which the client wipes itself once the library has it.
class ClientText {
public:
    explicit ClientText(std::string_view masked) : value_{unmasked(masked)} {}
    ~ClientText() { wipe(value_.editText()); }
    ClientText(const ClientText&) = delete;
    ClientText& operator=(const ClientText&) = delete;

    const Variant& value() const { return value_; }

private:
    Variant value_;
};

void logIn(Object& kernel, const ClientText& password) {
    const ClientText database{databasePassword};
    const Ref<Object> sirket =
        kernel.callMethod("yeniSirket", {0, "DEMO", "sa", database.value(), "ADMIN", password.value(), 0}).object();
    if (!sirket) _exit(3);
    if (sirket->callMethod("KullaniciKontrol", {"ADMIN", password.value()}).toInt32() != 0) _exit(4);
}

void setPassword(test::TestCompany& demo, std::string_view masked) {
    auto password = unmasked(masked);
    const test::TestSession session{demo};
    demo.execute(fmt::format("UPDATE TBLKULLANP SET SIFRE = '{}'", SifreOzeti(password)));
    wipe(password);
}

/// A login, as a client makes it.
void logInOnce(test::TestCompany& demo) {
    setPassword(demo, loginPassword);
    const auto kernel = serverLibrary().create("TalvorenX.Kernel");
    logIn(*kernel, ClientText{loginPassword});
}

/// A change in the session, and then one through the kernel's own member, which leaves the last password in force.
void changeTwice(test::TestCompany& demo) {
    setPassword(demo, loginPassword);
    const auto kernel = serverLibrary().create("TalvorenX.Kernel");
    {
        const ClientText old{loginPassword}, wanted{changedPassword};
        const ClientText database{databasePassword};
        const Ref<Object> sirket =
            kernel->callMethod("yeniSirket", {0, "DEMO", "sa", database.value(), "ADMIN", old.value(), 0}).object();
        // Its result is seen below: the next change starts from this password.
        sirket->callMethod("SifreDegistir", {old.value(), wanted.value(), wanted.value(), 0, 0});
    }
    {
        const ClientText old{changedPassword}, wanted{lastPassword}, database{databasePassword};
        const auto request = serverLibrary().create("TalvorenX.YeniSifreBilgi");
        request->putProperty("vtAdi", "DEMO");
        request->putProperty("vtKulAdi", "sa");
        request->putProperty("vtKulSifre", database.value());
        request->putProperty("KavKul", "ADMIN");
        request->putProperty("Eskisifre", old.value());
        request->putProperty("YeniSifre", wanted.value());
        request->putProperty("YeniSifreOnay", wanted.value());
        if (kernel->callMethod("KullaniciSifreDegistir", {request}).toInt32() != 0) _exit(6);
    }
    logIn(*kernel, ClientText{lastPassword});
}

/// Adds the mail server's password to the settings, leaving no copy in this process, which the child inherits.
void addMailPassword(const fs::path& home) {
    std::string line;
    line.reserve(256); // so that it never grows, which would leave a copy
    line.append(fmt::format("\n['{}']\nSifre = '", MailServer::settingsKey));
    for (const char c : mailPassword) line += static_cast<char>(c ^ mask);
    line.append("'\n");
    const int file = ::open((home / "settings.toml").c_str(), O_WRONLY | O_APPEND | O_CLOEXEC);
    const bool written = file >= 0 && ::write(file, line.data(), line.size()) == static_cast<ssize_t>(line.size());
    if (file >= 0) ::close(file);
    wipe(line);
    ASSERT_TRUE(written);
}

/// Runs the work in a child as a new process would start, in the folder given and with no bound on the size of a core,
/// and ends the child by SIGABRT, which dumps core if the process may.
[[noreturn]] void dumpAfter(void (*work)(test::TestCompany&), test::TestCompany& demo) {
    ::prctl(PR_SET_DUMPABLE, 1); // earlier tests of this program may have turned dumps off
    rlimit limit{};
    ::getrlimit(RLIMIT_CORE, &limit);
    limit.rlim_cur = limit.rlim_max;
    if (::setrlimit(RLIMIT_CORE, &limit) != 0 || ::chdir(demo.home().c_str()) != 0) _exit(2);
    work(demo);
    std::signal(SIGABRT, SIG_DFL);
    std::raise(SIGABRT);
    _exit(1);
}

/// How this machine names a core in the working folder; nothing where cores go to a program or another folder.
std::optional<std::string> coreName() {
    std::ifstream file{"/proc/sys/kernel/core_pattern"};
    std::string pattern;
    std::getline(file, pattern);
    if (pattern.empty() || pattern.starts_with('|') || pattern.find('/') != std::string::npos) return std::nullopt;
    return pattern.substr(0, pattern.find('%'));
}

std::vector<fs::path> coresIn(const fs::path& folder, const std::string& name) {
    std::vector<fs::path> cores;
    for (const auto& entry : fs::directory_iterator{folder})
        if (entry.path().filename().string().starts_with(name)) cores.push_back(entry.path());
    return cores;
}

std::string utf16(std::string_view ascii) {
    std::string text;
    for (const char c : ascii) text += {c, '\0'};
    return text;
}

/// The copies of the password in the core, in UTF-8 and UTF-16. They are sought by their second half: an allocator
/// may keep its own records in the first bytes of a freed block.
int copiesIn(const fs::path& core, std::string_view masked) {
    // Wiped, since the next test's child is a copy of this process.
    const WipedText password{unmasked(masked)};
    const WipedText utf8Form{password.text().substr(password.text().size() / 2)};
    const WipedText utf16Form{utf16(utf8Form.text())};
    const std::array<std::string_view, 2> forms{utf8Form.text(), utf16Form.text()};
    std::ifstream file{core, std::ios::binary};
    std::string chunk(std::size_t{1} << 24, '\0');
    int copies = 0;
    std::string carried;
    while (file) {
        file.read(chunk.data(), static_cast<std::streamsize>(chunk.size()));
        const auto bytes = carried + chunk.substr(0, static_cast<std::size_t>(file.gcount()));
        for (const auto& form : forms)
            for (auto at = bytes.find(form); at != std::string::npos; at = bytes.find(form, at + 1)) ++copies;
        // A copy across two chunks is found with the tail of the first carried over.
        const auto keep = std::min(bytes.size(), forms.back().size() - 1);
        carried = bytes.substr(bytes.size() - keep);
    }
    return copies;
}

class PasswordInCore : public testing::Test {
protected:
    void SetUp() override {
        const auto name = coreName();
        if (!name)
            GTEST_SKIP() << "Cores go to a program or another folder here (kernel.core_pattern), not to a file "
                            "in the working folder that this test can search.";
        name_ = *name;
    }

    /// The core that the work left, which must be there.
    fs::path dumpedAfter(void (*work)(test::TestCompany&)) {
        demo_.setSetting(securityKey, "CekirdekDokumu", true);
        addMailPassword(demo_.home());
        EXPECT_EXIT(dumpAfter(work, demo_), testing::KilledBySignal(SIGABRT), "");
        const auto cores = coresIn(demo_.home(), name_);
        if (cores.size() != 1) ADD_FAILURE() << cores.size() << " cores in " << demo_.home();
        return cores.empty() ? fs::path{} : cores.front();
    }

    test::TestCompany demo_;
    std::string name_;
};

TEST_F(PasswordInCore, ALoginLeavesNoPasswordInTheCore) {
    const auto core = dumpedAfter(logInOnce);
    ASSERT_FALSE(core.empty());
    EXPECT_EQ(copiesIn(core, loginPassword), 0);
    EXPECT_EQ(copiesIn(core, databasePassword), 0);
    EXPECT_EQ(copiesIn(core, mailPassword), 0);
}

TEST_F(PasswordInCore, APasswordChangeLeavesNeitherTheOldNorTheNew) {
    const auto core = dumpedAfter(changeTwice);
    ASSERT_FALSE(core.empty());
    const std::pair<const char*, std::string_view> passwords[]{{"first", loginPassword},
                                                               {"changed in the session", changedPassword},
                                                               {"changed by the kernel", lastPassword},
                                                               {"database", databasePassword},
                                                               {"mail", mailPassword}};
    for (const auto& [name, masked] : passwords) EXPECT_EQ(copiesIn(core, masked), 0) << "the " << name << " password";
}

TEST_F(PasswordInCore, WithoutTheSettingNoCoreIsWritten) {
    EXPECT_EXIT(dumpAfter(logInOnce, demo_), testing::KilledBySignal(SIGABRT), "");
    EXPECT_TRUE(coresIn(demo_.home(), name_).empty());
}

TEST(PasswordInMemory, ASettingLetsTheProcessBeDumped) {
    test::TestCompany demo;
    demo.setSetting(securityKey, "CekirdekDokumu", true);
    EXPECT_EXIT(
        {
            const auto kernel = serverLibrary().create("TalvorenX.Kernel");
            _exit(::prctl(PR_GET_DUMPABLE) == 1 ? 0 : 1);
        },
        testing::ExitedWithCode(0), "");
}

} // namespace
} // namespace talvoren
