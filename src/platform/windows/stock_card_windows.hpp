#pragma once

#include "platform/windows/account_card_windows.hpp"
#include "platform/windows/group_code_windows.hpp"
#include "platform/windows/scope_windows.hpp"
#include "platform/windows/stock_card_page_windows.hpp"

#include <algorithm>
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

// The stock card, as plain data: the server keeps the rules and the rows of an item, the card shows one and hands
// back what was typed.

namespace talvoren {

/// The two rows of one item, STSABIT and STSABITEK, column by column as the item object names them. A column of the
/// extension row is named with its table, "STSABITEK.TUR"; "STSABIT.STOK_ADI" and "STOK_ADI" are the same. Names fold
/// case by ASCII.
/// A date of the record: days since 1899-12-30, as the system's DateTime counts them.
struct StockDate {
    double days = 0;
};

/// The spare columns of an item's rows that the card's rules read, by what they hold.
namespace stock_columns {
/// 0 no special consumption tax, 1 one on sales, 2 one on purchases.
inline constexpr std::string_view specialTaxKind = "STSABITEK.B_YEDEK1";
/// Its rate or amount, as the company's encoding keeps it.
inline constexpr std::string_view specialTaxValue = "STSABITEK.F_YEDEK1";
/// The IncKeyNo of the item's StBirim row chosen as unit 4, and as unit 5; 0 for none.
inline constexpr std::string_view unit4Key = "STSABITEK.I_YEDEK1";
inline constexpr std::string_view unit5Key = "STSABITEK.L_YEDEK1";
/// The points of one unit, and the item's points value, which is not below them.
inline constexpr std::string_view unitPoints = "L_YEDEK9";
inline constexpr std::string_view pointsValue = "F_YEDEK4";
} // namespace stock_columns

struct StockRecord {
    using Value = std::variant<std::string, double, StockDate, std::int32_t>;
    struct Column {
        std::string name;
        Value value;
    };

    std::vector<Column> columns;
    /// The card whose copy this new one is, until the copy is saved; empty otherwise.
    std::string copiedFrom;
    /// The item's free text (STOKBIL), and whether the person changed it since it was shown.
    std::string freeText;
    bool freeTextChanged = false;

    /// Folds case by ASCII alone, as column names do; the window library has no code of the server's to call.
    static bool sameName(std::string_view a, std::string_view b) {
        const auto upper = [](char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; };
        return a.size() == b.size() &&
               std::equal(a.begin(), a.end(), b.begin(), [&](char x, char y) { return upper(x) == upper(y); });
    }
    static std::string_view bare(std::string_view name) {
        constexpr std::string_view basic = "STSABIT.";
        return name.size() > basic.size() && sameName(name.substr(0, basic.size()), basic) ? name.substr(basic.size())
                                                                                           : name;
    }
    const Value* find(std::string_view name) const {
        for (const auto& column : columns)
            if (sameName(column.name, bare(name))) return &column.value;
        return nullptr;
    }
    Value* find(std::string_view name) { return const_cast<Value*>(std::as_const(*this).find(name)); }
    bool has(std::string_view name) const { return find(name) != nullptr; }

    /// Empty, or 0, for a column that the record lacks or that holds another kind.
    std::string text(std::string_view name) const {
        const auto* value = find(name);
        return value && std::holds_alternative<std::string>(*value) ? std::get<std::string>(*value) : std::string{};
    }
    double number(std::string_view name) const {
        const auto* value = find(name);
        if (!value) return 0;
        if (const auto* real = std::get_if<double>(value)) return *real;
        if (const auto* whole = std::get_if<std::int32_t>(value)) return *whole;
        return 0;
    }
    std::int32_t integer(std::string_view name) const {
        const auto* value = find(name);
        return value && std::holds_alternative<std::int32_t>(*value) ? std::get<std::int32_t>(*value) : 0;
    }
    /// Sets a column that the record has, in its own kind: a number into a text column becomes its digits. A column
    /// that the record lacks is left alone.
    void set(std::string_view name, const std::string& text) {
        if (auto* value = find(name); value && std::holds_alternative<std::string>(*value)) *value = text;
    }
    void set(std::string_view name, double number) {
        auto* value = find(name);
        if (!value) return;
        if (std::holds_alternative<double>(*value)) *value = number;
        if (std::holds_alternative<std::int32_t>(*value)) *value = static_cast<std::int32_t>(number);
    }
    void set(std::string_view name, std::int32_t number) { set(name, static_cast<double>(number)); }
    void set(std::string_view name, StockDate date) {
        if (auto* value = find(name); value && std::holds_alternative<StockDate>(*value)) *value = date;
    }
};

/// What a code typed into the card leads to: the stored item (found by its code, its manufacturer code or a barcode)
/// or a new one with that code.
struct StockCodeAnswer {
    enum class Outcome { existing, fresh };
    Outcome outcome = Outcome::fresh;
    StockRecord record;
};

/// One page of the card: its name, caption, and whether it is shown.
struct StockCardPage {
    std::string name;
    std::string caption;
    bool visible = true;
};

/// One line of the card's list grid.
struct StockLine {
    std::string code, name;
    std::array<std::string, 3> units;
    double PAY_1 = 1, PAYDA_1 = 1, PAY2 = 1, PAYDA2 = 1;
    double SATIS_FIAT1 = 0, ALIS_FIAT1 = 0;
};

/// Leaving a field that the card checks.
struct StockFieldCheck {
    bool accepted = true;        ///< False: the focus returns to the field, silently unless a message is given.
    std::string message;         ///< Said before anything else.
    std::string name;            ///< The name that the field's display shows; empty when it has none or none found.
    bool openGroupEntry = false; ///< The group is unknown: the person enters it in the group form.
};

/// What a lookup button chose: the text for its edit and the column it goes to. Nothing when it was cancelled.
struct StockLookupAnswer {
    std::string value;
    std::string control; ///< The edit that shows it; empty when only the column takes it.
    std::string column;  ///< Empty when only the edit takes it.
};

/// What a save needs to know of the card's edits beside the record.
struct StockSaveMarks {
    std::array<bool, 3> barcodeModified{}; ///< BARKOD1 to BARKOD3 were typed into since the card was shown.
    bool checkDigit = false;               ///< The check-digit box of the stock code is checked.
    bool costGroupEnabled = true;          ///< The cost group's edit can be typed into.
};

/// A code as a check-digit box leaves it: the code to show, or what is said instead.
struct StockCodeCheck {
    bool accepted = true;
    std::string code;
    std::string message;
};

/// What the stock card opens with.
struct StockCardSheet {
    std::string caption;
    std::vector<StockCardPage> pages; ///< In tab order.
    /// Captions by the name of their control, as "STOK_ADI=Stok Adı".
    std::vector<std::string> labels;
    std::array<std::string, 16> userCaptions; ///< BASLIK1 to BASLIK16; an empty one disables its field.
    std::vector<CardChoice> kinds, issuePlaces, taxKinds, taxInputs;
    std::vector<std::string> gridTitles; ///< The eleven of the list grid.
    bool checkDigits = false;            ///< CHECK_DIGIT: the check-digit boxes are shown.
    bool uniqueManufacturer = false;     ///< URETICI_K: the manufacturer code is checked as it is left.
    bool foreignLanguageEntry = false;   ///< The popup offers the foreign-language entry.
    bool usageRatio = false;             ///< KUL_MIK is shown.
    bool flexible = false;               ///< The flexible configuration group is shown.
    bool costGroup = true;               ///< MGRUP is shown: cost is not kept per branch.
    bool specialPriceGroup = true;       ///< The price-list system is on.
    int priceDecimals = 2;
    std::string code; ///< The item to show first; empty for a new one.
    StockUnitsSheet units;
    StockPricesSheet prices;
    StockInformationSheet information;
};

/// The server's answers to the stock card while it is open. Codes and values typed into the card reach SQL quoted.
class StockCardDesk {
public:
    virtual ~StockCardDesk() = default;

    /// The code as typed and left: the item of that code, of that manufacturer code or barcode, else a new one.
    virtual StockCodeAnswer checkCode(const std::string& code) = 0;
    /// The defaults that a new card starts with; the code is empty.
    virtual StockRecord newRecord() = 0;
    /// The item's free text; empty when it has none.
    virtual std::string freeText(const std::string& code) = 0;
    /// The stored card of the code with every column of a copy taken over, but its barcodes, previous and next codes,
    /// approval and bill-of-materials flags; nothing for an unknown code. Nothing is written: the copy's further
    /// units and documents follow when the copy is saved.
    virtual std::optional<StockRecord> copyOf(const std::string& source, const StockRecord& card) = 0;

    /// Leaving a checked field with its text as typed. Some checks add a missing group code, as the card's rules say.
    virtual StockFieldCheck leave(const std::string& control, const std::string& typed, const StockRecord& record) = 0;
    /// The names of page 2 for the supplier and the group and report codes, by the control that shows each.
    virtual std::vector<std::pair<std::string, std::string>> codeNames(const StockRecord& record) = 0;
    /// Opens the lookup of the button over the record; nothing when cancelled or when it has no table to show.
    virtual std::optional<StockLookupAnswer> lookUp(const std::string& button, const StockRecord& record) = 0;
    /// The group form for a group code that does not exist yet, and the table behind it.
    virtual GroupEntrySheet groupEntrySheet(const std::string& code) = 0;
    virtual GroupCodeDesk& groupCodes() = 0;
    virtual ScopeDesk& scopeDesk() = 0;
    /// The desks of the pages of units, prices and what the suite knows of the item.
    virtual std::shared_ptr<StockUnitsDesk> unitsDesk() = 0;
    virtual std::shared_ptr<StockPricesDesk> pricesDesk() = 0;
    virtual std::shared_ptr<StockInformationDesk> informationDesk() = 0;
    /// The serial switches that a new card takes as its serial page comes to the front; nothing without SeriParam.
    virtual std::optional<SerialDefaults> serialDefaults(const std::string& SERI_BAK) = 0;

    /// Stores the card, new or changed, with its extension row and free text; a copy with its source's further units
    /// in the same transaction, and its documents and customer item rows afterwards. The approval comes last, so a
    /// refusal leaves no transaction open. The refusal names the control and what is said, if anything.
    virtual std::optional<CardRefusal> save(StockRecord& record, bool inserting, const StockSaveMarks& marks) = 0;
    virtual std::optional<CardRefusal> remove(const std::string& code) = 0;
    virtual std::vector<StockLine> items() = 0;
    /// The highest code that begins with the prefix; empty for none.
    virtual std::string highestWithPrefix(const std::string& prefix) = 0;
    /// The serial balance list of the item of the code, until the person closes it.
    virtual void showSerialBalances(const std::string& code) = 0;
    /// The item's texts in the company's other languages, in the suite's multi-language entry; nothing for no code.
    virtual void foreignLanguageEntry(const std::string& code) = 0;

    // Where the card's rules meet those of its units, taxes and barcodes.

    /// The special-tax value as stored from the edit: kind 0 stores 0; a rate of a later company is divided by the
    /// multiplier. Nothing where the stored value would read back as the other input kind.
    virtual std::optional<double> storedTax(std::int32_t kind, bool rate, double typed) = 0;
    /// The tax edit for a stored value of that kind: whether it is a rate, and the value typed for it.
    virtual std::pair<bool, double> shownTax(std::int32_t kind, double stored) = 0;
    /// Whether barcode 1, 2 or 3 of the record may be saved: it differs from the stock code, the other barcodes and
    /// the manufacturer code, and no other item has it as any of its codes.
    virtual bool barcodeAccepted(const StockRecord& record, int barcode) = 0;
    /// The manufacturer code as barcodes are: apart from the card's other codes and from every other item's.
    virtual StockFieldCheck manufacturerAccepted(const StockRecord& record) = 0;
    /// A check-digit box left checked beside the column (STOK_KODU, URETICI_KODU, BARKOD1 to 3): the code with its
    /// digit, or the code itself where it takes none; refused where the extended code would clash.
    virtual StockCodeCheck withCheckDigit(const StockRecord& record, const std::string& column) = 0;
    /// The next automatic BARKOD1 of a new card, with its check digit when asked; empty when the company makes none.
    virtual std::string automaticBarcode(bool checkDigit) = 0;
    /// Writes, in the caller's transaction, the further units of the source as units of the record's item, but those
    /// it has, and points the record's selection units at its own rows. Raises on a failure.
    virtual void copyUnits(const std::string& source, StockRecord& record) = 0;
};

} // namespace talvoren
