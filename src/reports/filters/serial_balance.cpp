/*
 * Sums the movements of one item by serial and direction in the database and folds the rows into
 * lines with in, out and balance. The folding relies on the query's sort by serial, because a row
 * is matched with the last line alone. Quantities are kept as display text, and sums are made by
 * reading that text back.
 */
#include "reports/filters/serial_balance.hpp"

#include "core/data/query.hpp"
#include "core/services/numeric_display.hpp"
#include "core/services/window_host.hpp"
#include "core/session/environment.hpp"
#include "core/session/shown_formats.hpp"
#include "core/sql/value_text.hpp"
#include "platform/windows/window_library.hpp"

namespace talvoren {
namespace {

// A row with another code counts as going out.
constexpr char incoming = 'G';

/// The lines as they are written, each completed by the movements of its serial's other direction.
class BalanceLines {
public:
    explicit BalanceLines(int decimals) : decimals_{decimals} {}

    // With S1 in 10 and then S1 out 4, the first call writes 10, 0 and balance 10, and the second
    // turns them into 10, 4 and 6. An out of 10 would bring the balance to 0 and remove the line.
    void add(const std::string& serial, bool in, double quantity) {
        if (lines_.empty() || lines_.back().serial != serial) {
            auto& line = lines_.emplace_back(SerialBalanceLine{serial, "0", "0", {}});
            (in ? line.in : line.out) = shown(quantity);
            settle(line);
            return;
        }
        // A further direction of the same serial: a third group (an unknown direction) adds to its column.
        auto& line = lines_.back();
        auto& column = in ? line.in : line.out;
        column = shown(readShownNumber(column) + quantity);
        if (settle(line) == 0) lines_.pop_back();
    }

    std::vector<SerialBalanceLine> take() { return std::move(lines_); }

private:
    std::string shown(double quantity) const { return shownAmount(decimals_, true, true, quantity); }

    /// The balance of the shown quantities.
    double settle(SerialBalanceLine& line) const {
        // Equal texts read back as the same number, so the difference is exactly 0 and add can
        // compare it without a tolerance.
        const auto balance = readShownNumber(line.in) - readShownNumber(line.out);
        line.balance = shown(balance);
        return balance;
    }

    int decimals_;
    std::vector<SerialBalanceLine> lines_;
};

int quantityDecimals() {
    const auto& current = session();
    const auto values = GetNdsValues(current.KullaniciNo, current.GetModulNo(), current.GetProgramNo());
    // Without display settings the count of decimals is 0.
    return values ? (*values)[TNDSTip::ndsMiktar] : 0;
}

} // namespace

SerialBalanceSheet serialBalances(const std::string& stockCode) {
    TXQuery query;
    query.SetSQL("Select Seri_No,GCKod,Sum(miktar) from SERITRA");
    query.AddSQL(sql("Where Stok_Kodu = {}", stockCode));
    query.AddSQL("and " + session().KapsamKosulu());
    query.AddSQL("Group By Seri_No,GCKOD");
    query.AddSQL("ORDER By Seri_No,GCKOD");
    query.Execute();

    BalanceLines lines{quantityDecimals()};
    for (auto& row : query)
        lines.add(row.Fields(0).AsString(), row.Fields(1).AsChar() == incoming, row.Fields(2).AsFloat());
    return {.stockCode = stockCode, .lines = lines.take()};
}

void SeriBakiyeGoster(const std::string& stockCode) {
    // The sheet is built first, so the query runs even where no window can open.
    auto sheet = serialBalances(stockCode);
    if (auto* windows = sessionWindows()) windows->showSerialBalances(sessionWindowHost(), sheet);
}

} // namespace talvoren
