#pragma once

#include "platform/windows/lookup_windows.hpp"
#include "platform/windows/stock_card_windows.hpp"
#include "reports/accounting/module_context.hpp"
#include "reports/stockcard/barcodes.hpp"

#include <memory>

namespace talvoren {

/// The rules of the stock card over STSABIT and STSABITEK, in the current session: what a typed code leads to, a new
/// card's defaults, the lookups and field checks, and the checks of saving and deleting. The rows are written by the
/// item object; the card shows what these give.
class StockCard final : public StockCardDesk {
public:
    explicit StockCard(std::shared_ptr<const ModuleContext> context);
    ~StockCard() override;

    StockCardSheet sheet(const std::string& code) const;

    StockCodeAnswer checkCode(const std::string& code) override;
    StockRecord newRecord() override;
    std::string freeText(const std::string& code) override;
    std::optional<StockRecord> copyOf(const std::string& source, const StockRecord& card) override;
    StockFieldCheck leave(const std::string& control, const std::string& typed, const StockRecord& record) override;
    std::vector<std::pair<std::string, std::string>> codeNames(const StockRecord& record) override;
    std::optional<StockLookupAnswer> lookUp(const std::string& button, const StockRecord& record) override;
    GroupEntrySheet groupEntrySheet(const std::string& code) override;
    GroupCodeDesk& groupCodes() override;
    ScopeDesk& scopeDesk() override;
    std::shared_ptr<StockUnitsDesk> unitsDesk() override;
    std::shared_ptr<StockPricesDesk> pricesDesk() override;
    std::shared_ptr<StockInformationDesk> informationDesk() override;
    std::optional<SerialDefaults> serialDefaults(const std::string& SERI_BAK) override;
    std::optional<CardRefusal> save(StockRecord& record, bool inserting, const StockSaveMarks& marks) override;
    std::optional<CardRefusal> remove(const std::string& code) override;
    std::vector<StockLine> items() override;
    std::string highestWithPrefix(const std::string& prefix) override;
    void showSerialBalances(const std::string& code) override;
    void foreignLanguageEntry(const std::string& code) override;
    std::optional<double> storedTax(std::int32_t kind, bool rate, double typed) override;
    std::pair<bool, double> shownTax(std::int32_t kind, double stored) override;
    bool barcodeAccepted(const StockRecord& record, int barcode) override;
    StockFieldCheck manufacturerAccepted(const StockRecord& record) override;
    StockCodeCheck withCheckDigit(const StockRecord& record, const std::string& column) override;
    std::string automaticBarcode(bool checkDigit) override;
    void copyUnits(const std::string& source, StockRecord& record) override;

    /// The window that a lookup button opens, and where its answer goes; nothing for a button that opens none.
    struct Lookup {
        TableLookupSheet sheet;
        std::string control;
        std::string column;
    };
    std::optional<Lookup> lookupOf(const std::string& button, const StockRecord& record) const;

    /// The accounting detail passes: it is known, or the company keeps its accounts locally.
    bool detailCodeValid(std::int32_t detail);
    /// The warehouse issue place and its code fit: an empty code always does, one without a place never.
    bool issuePlaceValid(const std::string& place, const std::string& code);

private:
    struct Objects;

    std::optional<StockRecord> stored(const std::string& code);
    std::optional<CardRefusal> check(StockRecord& record, bool inserting, const StockSaveMarks& marks);
    std::optional<CardRefusal> checkPriceCode(const StockRecord& record);
    std::optional<CardRefusal> checkCostGroup(const StockRecord& record, const StockSaveMarks& marks);
    std::optional<CardRefusal> checkConfiguration(StockRecord& record);
    std::optional<CardRefusal> checkScope(const StockRecord& record);
    void fillBeforeWrite(StockRecord& record, bool inserting);
    void write(StockRecord& record, bool inserting);
    void requestApproval(StockRecord& record, bool inserting);
    void writeFreeText(const StockRecord& record);
    void copyFollowUps(const StockRecord& record, const std::string& source);
    StockFieldCheck leaveGroup(const std::string& table, const std::string& code, bool entryForm);
    char companyLetter(const char* column, char& cache);

    std::shared_ptr<const ModuleContext> context_;
    std::unique_ptr<Objects> objects_;
    std::unique_ptr<GroupCodeDesk> groups_;
    std::unique_ptr<ScopeDesk> scope_;
    std::shared_ptr<StockUnitsDesk> units_;
    std::shared_ptr<StockPricesDesk> prices_;
    std::shared_ptr<StockInformationDesk> information_;
    StockBarcodes barcodes_;
    char lokalMuh_ = 0;
};

/// The stock card's summary buttons: the monthly or the movement summary (by its report id) of the item, running.
void openStockSummary(const std::string& reportId, const std::string& code);

/// Opens the stock card on an item, or on a new one for an empty code. False where the stock module does not let the
/// card open or no window can open.
bool openStockCard(const std::string& code, std::shared_ptr<const ModuleContext> context = nullptr);

} // namespace talvoren
