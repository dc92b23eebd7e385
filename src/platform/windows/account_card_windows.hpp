#pragma once

#include "platform/windows/scope_windows.hpp"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// The chart-of-accounts card and its copy dialog, as plain data: the server keeps the rules and the rows, the card
// shows an account and hands back what was typed.

namespace talvoren {

/// One account of the chart with its extension row, as the card shows and enters it. Switches are "E" or "H".
struct AccountRecord {
    std::string HESAP_KODU;
    std::string AGM; ///< "A" main, "G" group, "M" sub-ledger.
    std::string HS_ADI;
    std::string HS_YD_ADI;
    std::string HS_GRKOD;
    std::string HS_BLKZ; ///< "A", "P", "G", "I" or "N".
    std::string OLCU_BIRIM;
    std::string CALIS_TIP; ///< "B" debit, "A" credit.
    std::string CALIS_BAG; ///< "E", "B", "H" or "F".
    std::int32_t DOVIZ_TIPI = 0;
    std::string HESAPLAMATURU;     ///< "K", "O" or "V".
    std::string inflationAdjusted; ///< YEDEK5 "E": the account is inflation-adjusted; "H" not.
    std::string monetary;          ///< YEDEK6 "E": a monetary account; "H" not.
    std::string ENF_FARK_HESKOD;
    std::string DOVIZLIMI;
    std::string DOVIZKONTROL;
    std::int32_t ISLETME_KODU = 0;
    std::int32_t SUBE_KODU = -1;
    std::int32_t ONAYNUM = 0;
    std::string ONAYTIPI;
    std::array<double, 8> numbers{};  ///< KULL1N to KULL8N.
    std::array<std::string, 8> texts; ///< KULL1S to KULL8S.
    std::array<std::string, 4> audit; ///< Who made it and when, who changed it and when: shown, never entered.
};

/// What a code typed into the card leads to.
struct AccountCodeAnswer {
    enum class Outcome { refused, existing, fresh };
    Outcome outcome = Outcome::refused;
    std::string message;    ///< Shown before the focus returns to the code; empty for a silent refusal.
    AccountRecord record;   ///< The code as the levels write it, and the stored account or a new one's defaults.
    bool typeFixed = false; ///< The account's type is not the person's to choose.
    std::string focus;      ///< The control that takes the focus next.
};

/// A save or a delete that did not happen: the control that gets the focus back, and what is said, if anything.
struct CardRefusal {
    std::string control;
    std::string message;
};

/// One line of the card's browse grid.
struct AccountLine {
    std::string code;
    std::string type;
    std::string name;
    std::string foreignName;
    std::string group;
    std::string balanceClass;
    std::string link;
    std::string unit;
    std::string normalSide;
};

/// The items of a choice: the letter stored and the text shown.
struct CardChoice {
    std::string value;
    std::string text;
};

/// One ledger account group (MUGRUP).
struct AccountGroup {
    std::string code;
    std::string name;
    std::string foreignName;
};

/// The server's answers to the account group form.
class AccountGroupDesk {
public:
    virtual ~AccountGroupDesk() = default;
    virtual std::vector<AccountGroup> groups() = 0;
    /// Nothing for an unknown code.
    virtual std::optional<AccountGroup> group(const std::string& code) = 0;
    /// Writes a new or changed group; false, with nothing written, for an empty code.
    virtual bool store(const AccountGroup& group) = 0;
    /// The plants and branches for the scope panel of the group form.
    virtual ScopeDesk& scopeDesk() = 0;
};

/// What the account group form opens with.
struct AccountGroupSheet {
    std::string caption;
    std::string codeCaption, nameCaption, foreignNameCaption;
    bool foreignNameEnabled = false;
    std::string code; ///< A new group's code to start with; empty for none.
};

/// What the chart-of-accounts card opens with.
struct AccountCardSheet {
    std::string caption;
    std::string mask; ///< "XXX-XX-XXX" with fixed levels, else empty.
    bool foreignNameEnabled = false;
    bool currencyPage = true;
    bool amountsPage = true;
    std::array<std::string, 16> userCaptions; ///< BASLIK1 to BASLIK16; an empty one disables its field.
    std::vector<CardChoice> types, balanceClasses, sides, links, valuations;
    std::vector<std::string> labels;       ///< Captions by the name of their control, as "HESAP_KODU=Hesap Kodu".
    std::vector<std::string> totalsTitles; ///< The seven column titles of the totals grid.
    std::vector<std::string> monthNames;   ///< Twelve, then the caption of the sums.
    std::string copyMenuCaption;
    /// The lookups of accounts and currencies: their window's caption and their columns' captions.
    std::string accountLookupCaption, accountCodeCaption, accountNameCaption;
    std::string currencyLookupCaption, currencyNumberCaption, currencyNameCaption;
    std::string code;         ///< The account to show first; empty for a new one.
    AccountGroupSheet groups; ///< For the group form that a save opens on a group that does not exist.
};

/// The server's answers to the chart-of-accounts card while it is open.
class AccountCardDesk {
public:
    virtual ~AccountCardDesk() = default;

    /// A code typed into the card and left: the stored account, a new one's defaults, or a refusal.
    virtual AccountCodeAnswer checkCode(const std::string& code) = 0;
    /// The defaults that a new record starts with.
    virtual AccountRecord newRecord() = 0;
    /// A main account with more than one level is a group account.
    virtual std::string typeAfterChoice(const AccountRecord& record) = 0;
    /// Whether the inflation-difference account may be given.
    virtual bool inflationAccountOpen(const AccountRecord& record) = 0;
    /// Whether the monetary-account switch may be set.
    virtual bool monetaryOpen(const AccountRecord& record) = 0;
    /// The group's name; empty for an unknown one.
    virtual std::string groupName(const std::string& group) = 0;
    /// Where the group is unknown, the code's own group: the first two characters of the code.
    virtual std::string groupAfterEntry(const AccountRecord& record) = 0;
    virtual std::optional<std::string> currencyName(std::int32_t currency) = 0;
    /// A sub-ledger inflation-difference account.
    virtual bool inflationAccountValid(const std::string& code) = 0;
    virtual bool groupKnown(const std::string& group) = 0;
    virtual AccountGroupDesk& groupDesk() = 0;
    /// The plants and branches for the card's scope panel.
    virtual ScopeDesk& scopeDesk() = 0;
    /// Stores the account, new or changed, with its extension row and the approval it needs. Refused for a plant that
    /// is not an active one, or a branch other than -1 that is not an active one of the plant: "ISLETME_KODU" or
    /// "SUBE_KODU" then names the field.
    virtual std::optional<CardRefusal> save(AccountRecord& record, bool inserting) = 0;
    virtual std::optional<CardRefusal> remove(const std::string& code) = 0;
    /// For each month 1 to 12: debit and credit amounts, debit and credit quantities. Zeros where nothing was posted.
    virtual std::array<std::array<double, 4>, 12> totals(const std::string& code) = 0;
    virtual std::vector<AccountLine> accounts() = 0;
    /// The highest code that begins with the prefix; empty for none.
    virtual std::string highestWithPrefix(const std::string& prefix) = 0;

    /// The question to ask before the chart goes to the company; nothing where the user may not copy it.
    virtual std::optional<std::string> copyQuestion(const std::string& company) = 0;
    /// Copies the chart and gives what is said afterwards.
    virtual std::string copyChart(const std::string& company) = 0;
    /// Opens the sub-ledger report's pre-query window for the account.
    virtual void openSubLedger(const std::string& code) = 0;
};

/// The server's answers to the chart-copy dialog.
class ChartCopyDesk {
public:
    virtual ~ChartCopyDesk() = default;
    /// Another company of the installation: its code is not the current company's and stands in the company list.
    virtual bool acceptable(const std::string& company) = 0;
    /// The lookup over the other companies; empty when nothing was chosen.
    virtual std::string lookUp() = 0;
};

} // namespace talvoren
