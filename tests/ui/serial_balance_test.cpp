/*
 * Checks the window that lists what is left of each serial number of an item, first its figures
 * and then its length. The tests write movements into the table and let serialBalances or
 * SeriBakiyeGoster net them. They then read the result from the cells of the grid, as the texts a
 * person would see.
 */
#include "core/services/window_host.hpp"
#include "reports/filters/serial_balance.hpp"
#include "ui/reports/serial_balance_form.hpp"
#include "ui/test_toolkit.hpp"

#include <fmt/format.h>
#include <gmock/gmock.h>

namespace talvoren {
namespace {

using testing::ElementsAre;

// Cells takes the column first and the row second. Row 0 is the heading, so it is the first line
// returned.
std::vector<std::string> shownLines(ui::TStrGrid& grid) {
    std::vector<std::string> lines;
    for (int row = 0; row < grid.RowCount(); ++row)
        lines.push_back(fmt::format("{}|{}|{}|{}", grid.Cells(0, row).toStdString(), grid.Cells(1, row).toStdString(),
                                    grid.Cells(2, row).toStdString(), grid.Cells(3, row).toStdString()));
    return lines;
}

/// Serial movements of item ST1 in the session's branch 0, one in branch 1, and one of another item.
class SerialBalances : public test::WindowTest {
protected:
    // Each serial stands for one case of the netting; S007 and the ST2 row must not show up in the
    // result for ST1.
    SerialBalances() {
        demo.execute("INSERT INTO TBLSERITRA (SUBE_KODU, SERI_NO, STOK_KODU, GCKOD, MIKTAR) VALUES "
                     "(0, 'S001', 'ST1', 'G', 2), (0, 'S001', 'ST1', 'G', 3), "           // in only
                     "(0, 'S002', 'ST1', 'G', 3), (0, 'S002', 'ST1', 'C', 3), "           // netted to nothing
                     "(0, 'S003', 'ST1', 'C', 2), "                                       // out only
                     "(0, 'S004', 'ST1', 'G', 1.5), (0, 'S004', 'ST1', 'C', 0.25), "      // with decimals
                     "(0, 'S005', 'ST1', 'G', 1.0004), (0, 'S005', 'ST1', 'C', 1.0001), " // nothing as shown
                     "(0, 'S006', 'ST1', 'G', 4), "
                     "(1, 'S007', 'ST1', 'G', 7), (0, 'S001', 'ST2', 'G', 9)");
    }
};

// S001 adds 2 and 3 to 5,000. S005 leaves 1.0004 - 1.0001 = 0.0003, which three decimals would
// show as zero, so it is left out like S002. A negative balance such as that of S003 stays.
TEST_F(SerialBalances, NetEachSerialWithinTheBranchAndLeaveOutThoseWithNothingShownLeft) {
    const auto sheet = serialBalances("ST1");
    ui::TSeriBakForm form{sessionWindowHost(), nullptr, sheet};
    EXPECT_THAT(shownLines(form.SeriBakGrid()),
                ElementsAre("Seri No|Giren Miktar|Çıkan Miktar|Bakiye", "S001|5,000|0|5,000", "S003|0|2,000|-2,000",
                            "S004|1,500|0,250|1,250", "S006|4,000|0|4,000"));
    EXPECT_EQ(form.tamambtn().text().toStdString(), "&Tamam");
}

// Inserts 600 serials of quantity 1 and looks on both sides of the five hundredth. With the
// heading in row 0, the row number equals the serial's number.
TEST_F(SerialBalances, ShowEverySerialBeyondTheFiveHundredthAndCloseOnOk) {
    std::string rows;
    for (int serial = 1; serial <= 600; ++serial)
        rows += fmt::format("{}(0, 'P{:04}', 'ST3', 'G', 1)", serial == 1 ? "" : ", ", serial);
    demo.execute("INSERT INTO TBLSERITRA (SUBE_KODU, SERI_NO, STOK_KODU, GCKOD, MIKTAR) VALUES " + rows);

    // Stays false if another window opens or none does, so the check at the end covers that as
    // well.
    bool shown = false;
    // Set up before the call below, because the form it opens is answered and closed from in here.
    const test::Person person{{[&shown](QWidget& window) {
        auto* form = qobject_cast<ui::TSeriBakForm*>(&window);
        if (form == nullptr) return window.close(), void();
        auto& grid = form->SeriBakGrid();
        // 601 rows are the heading and the 600 serials.
        shown = grid.RowCount() == 601 && grid.Cells(0, 500) == "P0500" && grid.Cells(0, 600) == "P0600" &&
                grid.Cells(3, 600) == "1,000";
        QTest::mouseClick(&form->tamambtn(), Qt::LeftButton);
    }}};
    SeriBakiyeGoster("ST3");
    EXPECT_TRUE(shown);
}

} // namespace
} // namespace talvoren
