/*
 * Opens the dialog that adds a missing group code and checks when it stores a row and when it does
 * not. Each run goes through enter(), which hands the dialog to a function playing the person and
 * returns once the dialog is done with. Leaving the name with Tab is what stores the code; closing
 * earlier, or having no code, leaves the table as it was.
 */
#include "core/services/window_host.hpp"
#include "platform/base/errors.hpp"
#include "reports/accounting/group_codes.hpp"
#include "ui/reports/group_entry_form.hpp"
#include "ui/test_toolkit.hpp"

#include <gmock/gmock.h>

#include <QTableView>

namespace talvoren {
namespace {

/// A stock group table with a plant and a branch, holding one code, at head office 0 of plant 1.
class GroupEntry : public test::WindowTest {
protected:
    GroupEntry() {
        demo.execute(
            "INSERT INTO TBLSTGRUP (GRUP_KOD, GRUP_ISIM, ISLETME_KODU, SUBE_KODU) VALUES ('A1', 'Hammadde', 1, 0)");
    }

    /// Opens the dialog for the code B2 and lets the person act in it.
    void enter(std::function<void(QWidget&)> act) {
        // Set up before the dialog opens, since act does its typing inside it.
        const test::Person person{{std::move(act)}};
        ui::TGrInput_Form::GrupKoduGir(sessionWindowHost(), sheet, table, nullptr);
        test::settle();
    }

    // Members are built before the constructor's body runs, so the table object exists before A1
    // is inserted; the dialog lists A1 all the same.
    GroupCodeTable table{"TBLSTGRUP"};
    GroupEntrySheet sheet{
        .caption = "Stok Grup Kodu", .codeCaption = "Grup Kodu", .nameCaption = "Grup İsmi", .code = "B2"};
};

TEST_F(GroupEntry, StoreTheMissingCodeInTheSessionsScopeOnTabbingPastItsName) {
    enter([](QWidget& form) {
        test::settle();
        EXPECT_EQ(form.windowTitle(), "Stok Grup Kodu");
        EXPECT_EQ(test::field(form, "grup_kod").text(), "B2");
        EXPECT_EQ(test::focused(), "grup_isim");
        const auto& codes = *form.findChild<QTableView*>("Grup_Grid")->model();
        EXPECT_EQ(codes.rowCount(), 1);
        EXPECT_EQ(codes.index(0, 0).data().toString(), "A1");
        EXPECT_EQ(codes.index(0, 1).data().toString(), "Hammadde");
        EXPECT_EQ(codes.headerData(1, Qt::Horizontal).toString(), "Grup İsmi");
        QTest::keyClicks(QApplication::focusWidget(), "Yari Mamul");
        test::press(QApplication::focusWidget(), Qt::Key_Tab);
        test::settle();
    });
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr) << "storing closes the dialog";
    // Nobody typed the plant and branch: 1 and 0 come from the session.
    EXPECT_EQ(demo.row("SELECT GRUP_ISIM, ISLETME_KODU, SUBE_KODU FROM TBLSTGRUP WHERE GRUP_KOD = 'B2'"),
              "Yari Mamul|1|0");
}

TEST_F(GroupEntry, StoreNothingWhenClosedBeforeTheNameIsLeftOrWithoutACode) {
    enter([](QWidget& form) {
        test::settle();
        QTest::keyClicks(QApplication::focusWidget(), "Yari Mamul");
        // The name is typed but never left, so closing here drops it and A1 stays the only row.
        form.close();
    });
    EXPECT_EQ(demo.row("SELECT COUNT(*) FROM TBLSTGRUP"), "1");

    sheet.code.clear();
    enter([](QWidget& form) {
        test::settle();
        QTest::keyClicks(QApplication::focusWidget(), "Adsiz");
        test::press(QApplication::focusWidget(), Qt::Key_Tab);
        test::settle();
        EXPECT_EQ(test::focused(), "grup_kod") << "an empty code is not stored";
        EXPECT_TRUE(form.isVisible());
        // Without a code the tab does not close the dialog, so the person has to.
        form.close();
    });
    EXPECT_EQ(demo.row("SELECT COUNT(*) FROM TBLSTGRUP"), "1");
}

TEST_F(GroupEntry, RefuseATableNameThatCarriesSql) {
    // The constructor itself refuses the name, and the count below shows the table still there
    // with its one row.
    EXPECT_THROW(GroupCodeTable{"TBLSTGRUP; DROP TABLE TBLSTGRUP"}, EConvertError);
    EXPECT_EQ(demo.row("SELECT COUNT(*) FROM TBLSTGRUP"), "1");
}

} // namespace
} // namespace talvoren
