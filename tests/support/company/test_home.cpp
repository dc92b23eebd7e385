/*
 * Points TALVOREN_HOME at a temporary folder while the object lives, then restores the value it
 * found.
 */
#include "support/company/test_home.hpp"

#include <cstdlib>

namespace talvoren::test {
namespace {

constexpr const char* homeVariable = "TALVOREN_HOME";

} // namespace

TestHome::TestHome() {
    // Copied before setenv, which may invalidate getenv's pointer. An empty optional means the
    // variable was unset.
    if (const char* outer = std::getenv(homeVariable)) outerHome_ = outer;
    setenv(homeVariable, home().c_str(), true);
}

TestHome::~TestHome() {
    if (outerHome_)
        setenv(homeVariable, outerHome_->c_str(), true);
    else
        unsetenv(homeVariable);
}

void TestHome::setSetting(std::string_view key, std::string_view name, Settings::Value value) const {
    const auto file = home() / Settings::defaultFile().filename();
    auto settings = Settings::load(file);
    // Loading first keeps the settings written earlier.
    settings.set(key, name, std::move(value));
    settings.save(file);
}

} // namespace talvoren::test
