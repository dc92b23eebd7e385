#pragma once

#include "core/ports.hpp"

namespace talvoren {

/// The date plus the days; a setting moves what falls on a weekend to the next working day.
class DueDates final : public DueDatePort {
public:
    static constexpr std::string_view key = R"(Software\Kavrin\5.0\Vade)";

    DateTime GenelVadeBul(const DueDateRequest& request) override;
    DateTime VadeBul(const DueDateRequest& request) override { return GenelVadeBul(request); }
    DateTime BankaVadeBul(const DueDateRequest& request) override { return GenelVadeBul(request); }
    /// It has no window to switch off.
    void VadePenceresiniGoster(bool) override {}
};

} // namespace talvoren
