#pragma once

#include "platform/automation/object.hpp"

#include <array>

// The database function CARISKBUL computes the figures; docs/database.md has the formulas.

namespace talvoren {

enum class TCariRiskTipi {
    crtBorcToplam,
    crtAlacakToplam,
    crtBorcBakiye,
    crtTeminat,
    crtSenetAsil,
    crtSenetCiro,
    crtCekAsil,
    crtCekCiro,
    crtSiparis,
    crtSevk,
    crtYukleme,
    crtIrsaliye,
};

struct RiskQuestion {
    bool withCommonGroup = false;
    std::string_view account;
    DateTime date;
    // A document to leave out.
    std::string_view documentType;
    std::string_view documentNumber;
};

/// ERangeError for a kind that does not exist.
double readRisk(const RiskQuestion& question, TCariRiskTipi kind);

/// All figures of an account.
class TCariRiskBilgi : public Object {
public:
    static constexpr std::size_t figureCount = 12;

    static const Class& staticClass();
    const Class& objectClass() const override { return staticClass(); }

    TCariRiskBilgi() = default;
    /// Reads them with one statement.
    explicit TCariRiskBilgi(const RiskQuestion& question);

private:
    std::array<double, figureCount> figures_{};
};

} // namespace talvoren
