/*
 * Builds a session directly, without a login: the ports and the home's settings file become an
 * installation, the identity fields are assigned, and the scope takes the finished session.
 */
#include "support/company/test_session.hpp"

#include "core/services/message_box.hpp"
#include "core/session/installation.hpp"
#include "platform/base/clock.hpp"

#include <atomic>

namespace talvoren::test {
namespace {

std::shared_ptr<TG_VClass> openSession(const TestHome& home, Ports ports) {
    // Counts up from 1, so no two sessions opened by this process share an id.
    static std::atomic<std::int32_t> lastSessionId = 0;
    // As a client's call begins: an earlier test's notice must not turn up in this one's errors.
    takeLastPrompt();

    // The settings file is read here, so a setting must be written before the session opens.
    auto opened = std::make_shared<TG_VClass>(std::make_shared<const Installation>(
        Installation{.ports = std::make_shared<const Ports>(std::move(ports)),
                     .settings = Settings::load(home.home() / Settings::defaultFile().filename()),
                     .home = home.home()}));
    opened->SetVeriTabaniAdi(TestCompany::name);
    opened->DBSessionId = ++lastSessionId;
    opened->SirketYili = TestCompany::year;
    opened->SetSubeKodu(0);
    opened->IsletmeKodu = 1;
    opened->MerkezSubeMi = true;
    opened->KullaniciNo = 1;
    opened->KullaniciAdi = "ADMIN";
    opened->AdminMi = true;
    opened->GrupKodu = TG_VClass::noGroup;
    opened->SetCalismaTarihi(today());
    return opened;
}

} // namespace

// The scope refers to the session, so session_ must stay declared before scope_.
TestSession::TestSession(const TestHome& home, Ports ports)
    : session_{openSession(home, std::move(ports))}, scope_{*session_} {}

} // namespace talvoren::test
