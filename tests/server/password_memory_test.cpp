#include "core/services/scrambler.hpp"
#include "platform/automation/object.hpp"
#include "platform/base/secrets.hpp"
#include "root/login/stored_forms.hpp"
#include "server/library.hpp"
#include "support/company/test_session.hpp"

#include <fcntl.h>
#include <fmt/core.h>
#include <gtest/gtest.h>
#include <sys/prctl.h>
#include <unistd.h>

#include <array>
#include <cinttypes>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

namespace talvoren {
namespace {

// The password stands here only masked, so that the search below finds no copy of its own making. The search looks
// for its second half: an allocator may keep its own records in the first bytes of a freed block.
constexpr char mask = 0x5A;
constexpr std::string_view maskedPassword =
    "\x09\x3F\x39\x2F\x28\x3F\x77\x0A\x3B\x28\x35\x36\x3B\x77\x6B\x68\x69\x6E\x77\x0D\x33\x2A\x3F\x3E\x77\x15\x2F"
    "\x2E\x77\x15\x3C\x77\x1F\x2C\x3F\x28\x23\x77\x19\x35\x2A\x23\x77\x16\x3F\x3C\x2E\x77\x18\x3F\x32\x33\x34\x3E";
constexpr auto maskedTail = maskedPassword.substr(maskedPassword.size() / 2);

std::string unmasked() {
    std::string text;
    for (const char c : maskedPassword) text += static_cast<char>(c ^ mask);
    return text;
}

bool holdsPasswordAt(std::string_view bytes, std::size_t at) {
    if (bytes.size() - at < maskedTail.size()) return false;
    for (std::size_t i = 0; i < maskedTail.size(); ++i)
        if ((bytes[at + i] ^ mask) != maskedTail[i]) return false;
    return true;
}

/// The copies of the password in the process's writable memory, read as a dump would read it.
int copiesInMemory() {
    std::ifstream maps{"/proc/self/maps"};
    const int memory = ::open("/proc/self/mem", O_RDONLY | O_CLOEXEC);
    const char first = static_cast<char>(maskedTail.front() ^ mask);
    constexpr std::uint64_t largest = std::uint64_t{1} << 32; // beyond: the sanitizers' reserved shadow
    int copies = 0;
    std::string chunk(std::size_t{1} << 20, '\0');
    for (std::string line; std::getline(maps, line);) {
        std::uint64_t from = 0, to = 0;
        char permissions[5] = {};
        if (std::sscanf(line.c_str(), "%" SCNx64 "-%" SCNx64 " %4s", &from, &to, permissions) != 3) continue;
        if (permissions[1] != 'w' || to - from > largest || line.find("[vvar") != std::string::npos) continue;
        for (auto at = from; at < to;) {
            const auto length = std::min<std::uint64_t>(chunk.size(), to - at);
            const auto read = ::pread(memory, chunk.data(), length, static_cast<off_t>(at));
            if (read <= 0) break;
            const std::string_view bytes{chunk.data(), static_cast<std::size_t>(read)};
            for (auto found = bytes.find(first); found != std::string_view::npos; found = bytes.find(first, found + 1))
                copies += holdsPasswordAt(bytes, found) ? 1 : 0;
            // A copy across two chunks is found in the second, which starts a little before.
            at += static_cast<std::uint64_t>(read) > maskedTail.size() ? read - maskedTail.size() + 1 : read;
        }
    }
    ::close(memory);
    return copies;
}

/// Logs in as a client does, wipes its own copies, and tells whether the library kept any or may still be dumped.
[[noreturn]] void logInAndLook(test::TestCompany& demo) {
    auto password = unmasked();
    {
        const test::TestSession session{demo};
        demo.execute(fmt::format("UPDATE TBLKULLANP SET SIFRE = '{}'", SifreOzeti(password)));
    }
    Variant given{std::string{password}};
    wipe(password);
    {
        const auto kernel = serverLibrary().create("TalvorenX.Kernel");
        const Ref<Object> sirket = kernel->callMethod("yeniSirket", {0, "DEMO", "sa", "", "ADMIN", given, 0}).object();
        if (!sirket) _exit(3);
        if (sirket->callMethod("KullaniciKontrol", {"ADMIN", given}).toInt32() != 0) _exit(4);
    }
    wipe(given.editText());
    const int copies = copiesInMemory();
    if (copies != 0) std::fprintf(stderr, "%d copies\n", copies);
    _exit(copies != 0 ? 1 : ::prctl(PR_GET_DUMPABLE) != 0 ? 2 : 0);
}

TEST(PasswordInMemory, ALoginLeavesNoCopyAndTheProcessNoDump) {
    test::TestCompany demo;
    EXPECT_EXIT(logInAndLook(demo), testing::ExitedWithCode(0), "");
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
