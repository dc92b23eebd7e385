#pragma once

#include "core/data/query.hpp"
#include "core/parameters/parameter_row.hpp"

#include <memory>

namespace talvoren {

/// What the main forms of the accounting and stock modules hold for the cards and reports that they open: the
/// accounting parameters of the session's plant, the stock module's STOKPARAM row, the currency switch, and whether the
/// module lets its cards open. A host that has these supplies them; otherwise the library reads them itself.
class ModuleContext {
public:
    /// A host's rows. A null one is read from the company.
    ModuleContext(std::shared_ptr<const TXQuery> accounting, std::shared_ptr<const TXQuery> stock);

    /// The rows of the current session's company and plant.
    static std::shared_ptr<const ModuleContext> read() {
        return std::make_shared<const ModuleContext>(nullptr, nullptr);
    }

    /// Every column reads as empty where the plant has no row.
    ParameterRow accounting() const { return ParameterRow{*accounting_}; }
    ParameterRow stock() const { return ParameterRow{*stock_}; }
    /// MUHAPRM.YEDEK4 'E': vouchers are numbered and balanced per branch, and so are an account's totals.
    bool vouchersByBranch() const { return accounting().isOn("YEDEK4"); }

    /// The accounting module's currency mode: 'T' the local currency alone, 'F' without inflation accounts.
    char currencySwitch = 'T';
    /// The two switches of the accounting module's record that a card export asks. Without a host the module stands
    /// open, so both are on: the cards may open, and the module has its parameters where the plant has a row.
    bool cardsOpen = true;
    bool parametersRead = false;
    /// The stock module's menu item of the stock card is enabled and visible; without a host it is.
    bool stockCardOpen = true;

private:
    std::shared_ptr<const TXQuery> accounting_;
    std::shared_ptr<const TXQuery> stock_;
};

} // namespace talvoren
