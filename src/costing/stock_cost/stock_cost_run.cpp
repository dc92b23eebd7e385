#include "costing/stock_cost/stock_cost_run.hpp"

#include "core/data/internal_log.hpp"
#include "core/data/transaction.hpp"
#include "core/localisation/localization_convert.hpp"
#include "core/parameters/company.hpp"
#include "core/rights/rights.hpp"
#include "core/services/message_box.hpp"
#include "core/services/messages.hpp"
#include "core/sql/dialect.hpp"
#include "costing/run/work_tables.hpp"
#include "costing/stock_cost/helper_functions.hpp"
#include "costing/stock_cost/item_selection.hpp"
#include "costing/stock_cost/transfer_prices.hpp"
#include "platform/base/clock.hpp"
#include "platform/base/errors.hpp"
#include "platform/base/letter_case.hpp"
#include "platform/base/text.hpp"
#include "stock/costs/cost.hpp"

#include <algorithm>
#include <charconv>

namespace talvoren {
namespace {

constexpr int stockModule = 4;
constexpr int stockCostProgram = 244;
constexpr std::string_view logName = "STHAR";

enum MessageNumber : int {
    finishedText = 1440,
    startRefusedText = 2051,
    endRefusedText = 2052,
};

/// A branch given as text goes into SQL as a number, never as it stands.
std::int16_t branchNumber(const std::string& text) {
    const auto trimmed = trim(text);
    std::int16_t number = 0;
    const auto* end = trimmed.data() + trimmed.size();
    if (const auto [stop, fault] = std::from_chars(trimmed.data(), end, number);
        trimmed.empty() || fault != std::errc{} || stop != end)
        throw EConvertError{"'" + trimmed + "' bir şube numarası değil"};
    return number;
}

char letterOf(bool on) {
    return on ? 'E' : 'H';
}

/// "Select STOK_KODU From STOKANA" and the client's clause, or empty when the clause has no WHERE.
SqlText extraConditionOf(const std::string& clause) {
    if (upperAscii(trim(clause)).find("WHERE") == std::string::npos) return {};
    return clientSql("Select STOK_KODU From STOKANA \r\n " + clause);
}

SqlText costingStart(const TKavXStokMaliyet& run) {
    return sqlDate(AyBasiTarihi(run.YillikIslemYapilacak ? run.BasTarih : run.BitTarih));
}

} // namespace

/// One branch's costing in one cycle: the statements of the weighted average, or the call of LIFOFIFO.
class TKavXStokMaliyet::Pass {
public:
    Pass(TKavXStokMaliyet& run, const ItemSelection& items, std::int16_t branch, bool costCentre)
        : run_{run}, items_{items}, branch_{branch}, costCentre_{costCentre} {}

    void cost(int cycle) {
        if (run_.MaliyetTipi == StockCostMethod::average)
            averageCost(cycle);
        else
            layerCost();
    }

private:
    void averageCost(int cycle) {
        auto where = sql("WHERE STOK_KODU IN {}", items_.selection());
        where.addLine(items_.returnsOnly());
        if (cycle > 1) where.addLine(transferredItems());
        if (run_.SatIadeDonemORtFiyDegerlen && !costCentre_) markReturns(where);
        run_.second_.ExecSQL(averageOfCards() + "\r\n" + where);
        if (!costCentre_) priceMovements(where);
    }

    /// From the second cycle on, only the items that a transfer between warehouses brought in are costed again.
    SqlText transferredItems() const {
        return sql(" AND STOK_KODU IN  ( SELECT DEP.STOK_KODU FROM STHAR DEP WHERE DEP.STHAR_GCKOD = 'G'  AND "
                   "DEP.STHAR_FTIRSIP = '9'  AND DEP.STHAR_HTUR = 'B'  AND (C_YEDEK6 = ' ' OR C_YEDEK6 = '' OR "
                   "C_YEDEK6 IS NULL) {}{} )",
                   items_.dateRange("Dep"), branchCondition("Dep"));
    }

    /// Customers' returns carry a marker cost until the last movement statement prices them at the average.
    void markReturns(const SqlText& where) {
        auto text = sql("UPDATE STHAR SET STHAR_IAF = (1/1000000.0) {}", where);
        text.addLine(items_.dateRange());
        text.addLine("AND (STHAR_GCKOD = 'G')");
        text.addLine("AND (STHAR_HTUR IN('L','M') )");
        text.addLine(branchCondition());
        if (run_.excludeReturnPrices && !run_.returnPriceItems.empty())
            text.addLine(sql("AND STHAR.STOK_KODU NOT IN ({})", run_.returnPriceItems));
        run_.second_.ExecSQL(text);
    }

    SqlText averageOf(char figure) const {
        return sql("{}AGIRLIKLIORTALAMA({},STOK_KODU,{},{},{},{},{},{})", SqlDboPrefix(), figure, costingStart(run_),
                   sqlDate(run_.BitTarih), switchLetter(company().LocalDepo), letterOf(run_.SubelerDahil), branch_,
                   sourceLetter(run_.source_));
    }

    SqlText averageOfCards() const {
        auto text = sql("UPDATE STSABITEK SET BIRIM_MALIYET = {}", averageOf('M'));
        if (keepsCurrencyCosts()) text += sql(",CURBIRIM_MALIYET = {}", averageOf('I'));
        return text;
    }

    void priceMovements(const SqlText& where) {
        const auto unitCost = HelperFunctions::unitCostOf("STHAR.STOK_KODU");
        const auto currencyCost = HelperFunctions::currencyCostOf("STHAR.STOK_KODU");
        const auto currency = company().FirmaDovizTipi;
        const auto costOnly = sql("UPDATE STHAR SET  STHAR_IAF = {}, FIRMA_DOVMAL = {}, FIRMA_DOVTIP = {}", unitCost,
                                  currencyCost, currency);
        const auto costAndPrices = sql("UPDATE STHAR SET  STHAR_IAF = {0}, STHAR_NF = {0}, STHAR_BF = {0}, "
                                       "FIRMA_DOVTUT = {1}, FIRMA_DOVMAL = {1}, FIRMA_DOVTIP = {2}",
                                       unitCost, currencyCost, currency);
        const auto alsoKindF = IsSwitchOn("MALIYET", "REFERANS") ? SqlText{} : sql(", {}", 'F');

        execute(costOnly, where, " AND STHAR_GCKOD = 'C' And STHAR_HTUR In ('G', 'H', 'I', 'J', 'K')");
        execute(
            sql("UPDATE STHAR SET  STHAR_IAF = STHAR_NF,  FIRMA_DOVMAL = FIRMA_DOVTUT, FIRMA_DOVTIP = {}", currency),
            where, " AND STHAR_GCKOD = 'C'  And STHAR_HTUR In ('L', 'M')");
        execute(costAndPrices, where,
                sql(" AND STOK_KODU IN (SELECT STOK_KODU FROM STSABITEK {}WHERE TUR IN ('Y', 'M', 'A')) AND "
                    "STHAR_GCKOD = 'C'  And STHAR_HTUR In ('B', 'C', 'D'{})",
                    NoLockHint(), alsoKindF));
        execute(costAndPrices, where,
                sql(" AND STOK_KODU IN (SELECT STOK_KODU FROM STSABITEK{}WHERE ((TUR NOT IN ('Y', 'M', 'A')))  ) AND "
                    "STHAR_GCKOD = 'C'  And STHAR_HTUR In ('A', 'B', 'C', 'D'{})",
                    NoLockHint(), alsoKindF));
        auto transfers = SqlText{"AND STHAR_GCKOD = 'G' AND STHAR_HTUR = 'B' "};
        if (run_.SubeBazMaliyetHesapla)
            transfers.addLine(sql("AND {} = 'D' ", SqlIsNull("C_YEDEK6", TFieldType::ftString)));
        execute(costAndPrices, where, transfers);
        execute(costOnly, where, " AND STHAR_GCKOD = 'G'  AND STHAR_HTUR IN ('L','M') AND STHAR_IAF=(1/1000000.0)");
    }

    void execute(const SqlText& set, const SqlText& where, const SqlText& conditions) {
        run_.second_.ExecSQL(set + "  " + where + items_.dateRange() + branchCondition() + conditions);
    }

    void layerCost() {
        auto items = sql("STOK_KODU IN {}", items_.selection());
        items.addLine(items_.returnsOnly());
        const auto arguments =
            sql("{},{},{},{},{},{},{},{},{},{},{},{},{}", items.str(), sqlDate(run_.BasTarih), sqlDate(run_.BitTarih),
                'U', 0, run_.MaliyetTipi == StockCostMethod::fifo ? 'E' : 'H', 0, branch_, letterOf(run_.SubelerDahil),
                switchLetter(company().LocalDepo), session().DovizliMuhasebe, company().FirmaDovizTipi,
                sourceLetter(run_.source_));
        if (onOracle())
            run_.second_.ExecSQL(sql("Begin LifoFifo({}); End;", arguments));
        else
            run_.second_.ExecSQL("--Select \r\nExec LIFOFIFO" + arguments);
    }

    SqlText branchCondition(std::string_view alias = {}) const { return items_.branchCondition(branch_, alias); }

    TKavXStokMaliyet& run_;
    const ItemSelection& items_;
    std::int16_t branch_;
    bool costCentre_;
};

TKavXStokMaliyet::TKavXStokMaliyet(CallerMode mode)
    : mode_{mode}, source_{MaliyetKaynagiBelirle(CostSource::undecided)} {
    first_.SetLog(false);
    second_.SetLog(false);
    SubelerDahil = company().stockAcrossBranches;
    const auto now = today();
    BasTarih = LocalizationConvert::StartOfYear(now).dateOnly();
    BitTarih = LocalizationConvert::EndOfYear(now).dateOnly();
    MaliyetMerkezSubeKodu = std::to_string(company().MerkezSubeKodu);
    const CostRun parameters{mode};
    costCentreBranchSwitch_ = parameters.settings().fixedBranch.has_value();
    MaliyetTipi = parameters.settings().method;
}

void TKavXStokMaliyet::Calistir() {
    checkDates();
    const auto extraCondition = extraConditionOf(SQLWhereCaluse);
    // A second run is refused before it writes anything, its log included: a write would wait for the first's.
    const CostRunLock lock{first_};
    WriteInternalLog(logName, "STOK MALİYET OLUŞTURMA İŞLEMİNE BAŞLANACAK");
    try {
        const HelperFunctions functions{first_};
        const CostSessionMarks marks{first_};
        auto transaction = Transaction::unlessOpen();
        runCycles(extraCondition);
        Bildir({});
        transaction.commit();
    } catch (const std::exception& failure) {
        WriteInternalLog(logName, std::string{"STOK MALİYET OLUŞTURMA İŞLEMİ TAMAMLANAMADI\r\n"} + failure.what());
        throw;
    }
    WriteInternalLog(logName, "STOK MALİYET OLUŞTURMA İŞLEMİ TAMAMLANDI");
    if (ShowMessageAfterExecute) ShowMessageBox(ModuleMessageText(finishedText, stockModule), MessageKind::information);
}

void TKavXStokMaliyet::Bildir(std::string text) {
    Message = std::move(text);
    if (onProgress) onProgress();
}

void TKavXStokMaliyet::checkDates() const {
    const auto allowed = [](DateTime date) {
        return KullaniciTarihKontrol(stockModule, stockCostProgram, RightOperation::update, date, ShowMessage::no);
    };
    if (mode_ == CallerMode::automation && !allowed(BasTarih))
        throw EKavrinWarning{ModuleMessageText(startRefusedText, stockModule)};
    if (!allowed(BitTarih)) throw EKavrinWarning{ModuleMessageText(endRefusedText, stockModule)};
}

std::vector<std::int16_t> TKavXStokMaliyet::branches() const {
    if (!SubeBazMaliyetHesapla) return {session().GetSubeKodu()};
    auto list = company().SubeListesi;
    const auto centre = branchNumber(MaliyetMerkezSubeKodu);
    std::erase(list, centre);
    list.insert(list.begin(), centre);
    return list;
}

// Each cycle costs every branch, re-pricing the transfers that it sent, and then costs them all again with those
// prices.
void TKavXStokMaliyet::runCycles(const SqlText& extraCondition) {
    const ItemSelection items{*this, extraCondition};
    const auto list = branches();
    const bool skipCostCentre = costCentreBranchSwitch_ && TurKisitlamasi == TTurKisit::tkMamYarMamYarUr;
    const auto isCostCentre = [&](std::int16_t branch) {
        return SubeBazMaliyetHesapla && skipCostCentre && branch == branchNumber(MaliyetMerkezSubeKodu);
    };
    const auto receivers = [&](std::int16_t sender) {
        std::vector<std::int16_t> others;
        for (const auto branch : list)
            if (branch != sender && !isCostCentre(branch)) others.push_back(branch);
        return others;
    };
    // The stock cost queries that a handler makes meanwhile read the period as the run does.
    const CumulativeCostRange range{YillikIslemYapilacak};
    for (int cycle = 1; cycle <= DonguSayisi; ++cycle) {
        for (const auto branch : list) {
            Bildir("Döngü " + std::to_string(cycle) + " - " + MessageText(-783) + " " + std::to_string(branch));
            Pass{*this, items, branch, isCostCentre(branch)}.cost(cycle);
            if (SubeBazMaliyetHesapla) TransferFiyatlariDuzenle(*this, first_, items, branch, receivers(branch));
        }
        for (const auto branch : list) Pass{*this, items, branch, isCostCentre(branch)}.cost(cycle);
    }
}

} // namespace talvoren
