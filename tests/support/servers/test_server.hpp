#pragma once

#include "support/temporary_folder.hpp"

#include <sys/types.h>

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace talvoren::test {

/// A server of this folder's scripts on 127.0.0.1, recording into a folder of its own, stopped with this object.
class TestServer {
public:
    /// `script` is "smtp_server.py" or "soap_server.py"; the options are its own (see the script).
    TestServer(const std::string& script, std::vector<std::string> options);
    ~TestServer();
    TestServer(const TestServer&) = delete;
    TestServer& operator=(const TestServer&) = delete;

    int port() const { return port_; }
    std::string address(std::string_view path = {}) const {
        return "http://127.0.0.1:" + std::to_string(port_) + std::string{path};
    }
    const std::filesystem::path& folder() const { return folder_.path(); }

    /// The lines of a file that it wrote; none when it has not written it.
    std::vector<std::string> lines(const std::string& file) const;
    /// Empty for a file that it has not written.
    std::string text(const std::string& file) const;

private:
    TemporaryFolder folder_;
    pid_t process_ = 0;
    int port_ = 0;
};

} // namespace talvoren::test
