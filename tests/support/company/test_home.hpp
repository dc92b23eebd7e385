#pragma once

#include "platform/base/settings.hpp"
#include "support/temporary_folder.hpp"

namespace talvoren::test {

/// A new data folder that is TALVOREN_HOME for as long as this lives.
class TestHome {
public:
    TestHome();
    ~TestHome();
    TestHome(const TestHome&) = delete;
    TestHome& operator=(const TestHome&) = delete;

    const std::filesystem::path& home() const { return folder_.path(); }
    /// For the sessions that are opened afterwards.
    void setSetting(std::string_view key, std::string_view name, Settings::Value value) const;

private:
    TemporaryFolder folder_;
    std::optional<std::string> outerHome_;
};

} // namespace talvoren::test
