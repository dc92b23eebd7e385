#pragma once

#include "services/messaging/document_mail.hpp"
#include "services/messaging/messenger.hpp"
#include "services/messaging/sms_queue.hpp"
#include "services/servers/test_server.hpp"
#include "support/company/test_session.hpp"

#include <gmock/gmock.h>

#include <cctype>
#include <fstream>
#include <optional>

namespace talvoren::test {

/// The text of a quoted-printable body.
inline std::string unquoted(std::string_view text) {
    std::string plain;
    for (std::size_t at = 0; at < text.size(); ++at) {
        const auto isHex = [&](std::size_t offset) { return std::isxdigit(static_cast<unsigned char>(text[offset])); };
        if (text[at] != '=' || at + 2 >= text.size() || (text[at + 1] != '\r' && (!isHex(at + 1) || !isHex(at + 2)))) {
            plain += text[at];
        } else if (text.substr(at + 1, 2) == "\r\n") {
            at += 2;
        } else {
            plain += static_cast<char>(std::stoi(std::string{text.substr(at + 1, 2)}, nullptr, 16));
            at += 2;
        }
    }
    return plain;
}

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
