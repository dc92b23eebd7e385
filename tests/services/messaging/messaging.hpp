#pragma once

#include "services/messaging/document_mail.hpp"
#include "services/messaging/messenger.hpp"
#include "services/messaging/sms_queue.hpp"
#include "support/company/test_session.hpp"
#include "support/servers/received_mail.hpp"
#include "support/servers/test_server.hpp"

#include <gmock/gmock.h>

#include <fstream>
#include <optional>

namespace talvoren::test {

inline Ports messagingPorts() {
    auto ports = builtInLibraries();
    plugMessaging(ports);
    return ports;
}

/// A company whose settings are given first; `open` then starts a session with e-mail and SMS on.
struct Messaging : testing::Test {
    void open() {
        session.emplace(demo, messagingPorts());
        (*session)->EPostaVar = true;
        (*session)->SMSAcik = true;
    }
    void setting(std::string_view key, std::string_view name, Settings::Value value) {
        demo.setSetting(key, name, std::move(value));
    }

    /// What messages.log holds; empty before the first notice.
    std::string log() const {
        std::ifstream input{demo.home() / "messages.log", std::ios::binary};
        return {std::istreambuf_iterator<char>{input}, {}};
    }

    TestCompany demo;
    std::optional<TestSession> session;
};

} // namespace talvoren::test
