#pragma once

#include "platform/windows/account_card_windows.hpp"
#include "reports/accounting/module_context.hpp"

namespace talvoren {

/// The ledger account groups of MUGRUP, as the account group form keeps them.
class LedgerAccountGroups final : public AccountGroupDesk {
public:
    std::vector<AccountGroup> groups() override;
    std::optional<AccountGroup> group(const std::string& code) override;
    bool store(const AccountGroup& group) override;
    ScopeDesk& scopeDesk() override;

private:
    std::unique_ptr<ScopeDesk> scope_;
};

/// The rules of the chart-of-accounts card over MUPLAN and MUPLANEK, in the current session: what a typed code leads
/// to, a new account's defaults, and the checks of saving and deleting. The card shows what these give.
class LedgerAccountCard final : public AccountCardDesk {
public:
    explicit LedgerAccountCard(std::shared_ptr<const ModuleContext> context);

    AccountCardSheet sheet(const std::string& code) const;

    AccountCodeAnswer checkCode(const std::string& code) override;
    AccountRecord newRecord() override;
    std::string typeAfterChoice(const AccountRecord& record) override;
    bool inflationAccountOpen(const AccountRecord& record) override;
    bool monetaryOpen(const AccountRecord& record) override;
    std::string groupName(const std::string& group) override;
    std::string groupAfterEntry(const AccountRecord& record) override;
    std::optional<std::string> currencyName(std::int32_t currency) override;
    bool inflationAccountValid(const std::string& code) override;
    bool groupKnown(const std::string& group) override;
    AccountGroupDesk& groupDesk() override { return groups_; }
    ScopeDesk& scopeDesk() override { return groups_.scopeDesk(); }
    std::optional<CardRefusal> save(AccountRecord& record, bool inserting) override;
    std::optional<CardRefusal> remove(const std::string& code) override;
    std::array<std::array<double, 4>, 12> totals(const std::string& code) override;
    std::vector<AccountLine> accounts() override;
    std::string highestWithPrefix(const std::string& prefix) override;
    std::optional<std::string> copyQuestion(const std::string& company) override;
    std::string copyChart(const std::string& company) override;
    void openSubLedger(const std::string& code) override;

private:
    std::optional<AccountRecord> stored(const std::string& code) const;
    void newAccountDefaults(AccountRecord& record, const std::string& typed, AccountCodeAnswer& answer) const;
    bool currencyPageShown() const;
    std::optional<CardRefusal> scopeRefusal(const AccountRecord& record);
    void write(AccountRecord& record, bool inserting);
    void requestApproval(AccountRecord& record, bool inserting, const std::string& path);

    std::shared_ptr<const ModuleContext> context_;
    LedgerAccountGroups groups_;
};

/// The checks of the chart-copy dialog: another company that the server knows.
class ChartCopyChecks final : public ChartCopyDesk {
public:
    bool acceptable(const std::string& company) override;
    std::string lookUp() override;
};

/// Opens the chart-of-accounts card on an account, or on a new one for an empty code. False where the module's
/// switches are off or no window can open.
bool openAccountCard(const std::string& code, std::shared_ptr<const ModuleContext> context = nullptr);

} // namespace talvoren
