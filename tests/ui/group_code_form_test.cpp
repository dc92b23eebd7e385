/*
 * Works the group code forms as a person would, by typing, tabbing and clicking, and checks the
 * grid, the edits and the stored rows against each other. The first test follows the ledger's
 * group form through showing, adding and refusing a group. The second compares the scope panel of
 * the generic card, where it is visible, with that of the ledger form, where it is prepared but
 * hidden. Events are settled after a step before its result is read, because focus and contents
 * may change only then.
 */
#include "core/data/query.hpp"
#include "core/services/window_host.hpp"
#include "reports/accounting/account_card.hpp"
#include "reports/filters/scope_panel.hpp"
#include "ui/reports/group_code_form.hpp"
#include "ui/test_toolkit.hpp"

#include <gmock/gmock.h>

#include <QFontMetrics>
#include <QTableView>

namespace talvoren {
namespace {

/// The ledger account group form over the sample groups (10 "Hazır Değerler", 12, 15, ...).
class GroupCodeForm : public test::WindowTest {
protected:
    // Needs a focused widget to send the key to. Settling afterwards lets the focus move on, so
    // that the next call finds the new widget.
    void leaveWithTab() {
        test::press(QApplication::focusWidget(), Qt::Key_Tab);
        test::settle();
    }

    LedgerAccountGroups groups;
    AccountGroupSheet sheet{.caption = "Muhasebe &Grup Kodları",
                            .codeCaption = "Grup Kodu",
                            .nameCaption = "Grup İsmi",
                            .foreignNameCaption = "Yabancı İsim",
                            .foreignNameEnabled = true};
};

TEST_F(GroupCodeForm, ShowATypedGroupAndStoreANewOneButNoneWithoutACode) {
    ui::Tmuhgrupform form{sessionWindowHost(), sheet, groups, nullptr};
    ASSERT_TRUE(test::showActive(form));
    test::settle();
    // The ampersand in the sheet's caption marks a shortcut letter and does not appear in the
    // title.
    EXPECT_EQ(form.windowTitle(), "Muhasebe Grup Kodları");
    auto* grid = form.findChild<QTableView*>("GrupGrid");
    // From here on this name hides the fixture's groups and means the grid's model. Being a
    // reference, it also shows the row that is added further down.
    const auto& groups = *grid->model();
    ASSERT_EQ(groups.columnCount(), 3);
    EXPECT_EQ(groups.headerData(1, Qt::Horizontal).toString(), "Grup İsmi");
    EXPECT_EQ(groups.headerData(2, Qt::Horizontal).toString(), "Yabancı İsim");
    EXPECT_EQ(groups.index(0, 0).data().toString(), "10");
    EXPECT_EQ(groups.index(1, 1).data().toString(), "Ticari Alacaklar");
    // Each name is shown whole on one line, the longest too ("Ödenecek Vergi ve Yükümlülükler").
    const QFontMetrics metrics{grid->font()};
    for (int row = 0; row < groups.rowCount(); ++row) {
        const auto name = groups.index(row, 1).data().toString();
        EXPECT_GE(grid->columnWidth(1), metrics.horizontalAdvance(name)) << name.toStdString();
        EXPECT_GE(grid->rowHeight(row), metrics.height()) << name.toStdString();
    }
    EXPECT_FALSE(grid->wordWrap());
    // The foreign name shows beside them, not behind the scroll bar.
    EXPECT_LE(grid->columnViewportPosition(2) + grid->columnWidth(2), grid->viewport()->width());

    // A click on a group's row shows it.
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualRect(groups.index(1, 1)).center());
    test::settle();
    EXPECT_EQ(test::field(form, "grup_kod").text(), "12");
    EXPECT_EQ(test::field(form, "grup_isim").text(), "Ticari Alacaklar");

    test::type(form, "grup_kod", "10");
    leaveWithTab();
    EXPECT_EQ(test::field(form, "grup_isim").text(), "Hazır Değerler");

    // A new code starts an empty group; tabbing past the foreign name stores it and returns to the code.
    test::type(form, "grup_kod", "99");
    leaveWithTab();
    EXPECT_EQ(test::focused(), "grup_isim");
    EXPECT_EQ(test::field(form, "grup_isim").text(), "");
    QTest::keyClicks(QApplication::focusWidget(), "Nazim Hesaplar");
    leaveWithTab();
    QTest::keyClicks(QApplication::focusWidget(), "Memorandum");
    leaveWithTab();
    EXPECT_EQ(test::focused(), "grup_kod");
    // row() joins the columns with a bar, so both names are checked in one string.
    EXPECT_EQ(demo.row("SELECT GRUP_ISIM, INGILIZCE_ISIM FROM TBLMUGRUP WHERE GRUP_KOD = '99'"),
              "Nazim Hesaplar|Memorandum");
    EXPECT_EQ(groups.index(groups.rowCount() - 1, 0).data().toString(), "99");

    // Without a code nothing is stored and nothing is said.
    const auto before = demo.row("SELECT COUNT(*) FROM TBLMUGRUP");
    test::type(form, "grup_kod", "");
    leaveWithTab();
    QTest::keyClicks(QApplication::focusWidget(), "Adsiz");
    leaveWithTab();
    leaveWithTab();
    EXPECT_EQ(test::focused(), "grup_kod");
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_EQ(demo.row("SELECT COUNT(*) FROM TBLMUGRUP"), before);
    form.close();
    test::settle();
}

TEST_F(GroupCodeForm, PrepareTheScopePanelFromTheSessionAndHideItForTheLedgersGroups) {
    // A group table that keeps its scope: the generic card shows the panel on its record, set up from the session at
    // the head office of plant 1.
    demo.execute("INSERT INTO TBLMUHAREF (SUBE_KODU, ISLETME_KODU, GRUP_KOD, GRUP_ISIM) VALUES (0, 1, 'R1', 'Kira')");
    TXQuery references;
    references.TableName = "TBLMUHAREF";
    references.MasterFields = {"GRUP_KOD"};
    references.OpenSQL("SELECT * FROM TBLMUHAREF");
    // The record is made from the query, and the card works with the record and the desk. All
    // three are declared before the card and so outlive it.
    const auto record = scopeRecord(references);
    const auto desk = scopeDesk();
    ui::TGrup1Form generic{sessionWindowHost(), nullptr, ui::WithModule{12, 3}};
    generic.Hazirla("&Referans Kodları", "Kod", "İsim", *desk, *record);
    ASSERT_TRUE(test::showActive(generic));
    EXPECT_EQ(generic.windowTitle(), "Referans Kodları");
    // The test does not set this itself: preparing the card names both scope columns in the query.
    EXPECT_EQ(references.NoDefaultFields, "ISLETME_KODU;SUBE_KODU");
    // Used for both panels, so that the hidden one is held to the same set-up as the visible one.
    // At branch 0 of plant 1 the plant is fixed and the branch can be chosen, and the restrictions
    // admit just 1 and 0.
    const auto prepared = [](ui::TSubeIsletme& panel) {
        EXPECT_FALSE(panel.IsletmeSecilebilir);
        EXPECT_TRUE(panel.SubeSecilebilir);
        EXPECT_EQ(panel.OturumIsletmeKodu, 1);
        EXPECT_EQ(panel.OturumSubeKodu(), 0);
        EXPECT_FALSE(panel.Kilitli);
        EXPECT_EQ(panel.IsletmeKodu()->text(), "1");
        EXPECT_EQ(panel.plantRestriction(), "ISLETME_KODU IN (1) AND ISLETME_KODU > -1");
        EXPECT_EQ(panel.branchRestriction(), "SUBE_KODU IN (0) AND SUBE_KODU <> -1");
        EXPECT_EQ(panel.DataFieldIsletme(), "ISLETME_KODU");
        EXPECT_EQ(panel.DataFieldSube(), "SUBE_KODU");
    };
    auto* shown = generic.findChild<ui::TSubeIsletme*>("SubeIsl");
    ASSERT_NE(shown, nullptr);
    prepared(*shown);
    EXPECT_TRUE(shown->isVisible());
    generic.close();

    ui::Tmuhgrupform ledger{sessionWindowHost(), sheet, groups, nullptr};
    // A child of a window that is not shown counts as invisible in Qt. The form has to be on
    // screen first, or the check below would pass without saying anything about the panel.
    ASSERT_TRUE(test::showActive(ledger));
    auto* hidden = ledger.findChild<ui::TSubeIsletme*>("SubeIsl");
    ASSERT_NE(hidden, nullptr);
    prepared(*hidden);
    EXPECT_FALSE(hidden->isVisible());
    ledger.close();
    test::settle();
}

} // namespace
} // namespace talvoren
