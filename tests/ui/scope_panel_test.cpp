/*
 * Works the plant and branch panel of a card the way a person does and checks what it shows, what
 * it enables and what reaches the database. The fixture binds a one-row query to the panel through
 * a record and a desk, and puts the panel on a form beside a second edit that takes the focus
 * away. A test shows the form, prepares the restrictions through Hazirla or atDefaultPlant, then
 * types codes or clicks, and mostly reads the row back with stored(). The code -1 marks a record
 * as common to plants or branches; the last test goes on to exclude single branches from such a
 * record.
 */
#include "core/data/query.hpp"
#include "core/parameters/company.hpp"
#include "core/services/window_host.hpp"
#include "core/session/context.hpp"
#include "core/session/environment.hpp"
#include "reports/filters/scope_panel.hpp"
#include "ui/forms/plain_form.hpp"
#include "ui/reports/branch_exclusions.hpp"
#include "ui/reports/scope_panel.hpp"
#include "ui/test_toolkit.hpp"

#include <gmock/gmock.h>

namespace talvoren {
namespace {

using testing::ElementsAre;
using ui::TSubeIsletme;

/// Plant 1 with its head office 0 and branches 1 and 2, plant 2 with branch 3, an inactive branch 4 and plant 5;
/// one account on a card, the session at the head office of plant 1.
class ScopePanel : public test::WindowTest {
protected:
    // The order matters: the rows go in before the query opens on K1, and the record is made from
    // the open query before the panel gets it as its data source.
    ScopePanel() {
        demo.execute("INSERT INTO TBLISLETMELER (ISLETME_KODU, ADI, AKTIF) VALUES (2, 'Ege', 'E'), (5, 'Eski', 'H')");
        demo.execute("INSERT INTO TBLSUBELER (SUBE_KODU, ISLETME_KODU, UNVAN, AKTIF) VALUES (1, 1, 'Kadıköy', 'E'), "
                     "(2, 1, 'Beşiktaş', 'E'), (3, 2, 'İzmir', 'E'), (4, 1, 'Kapalı', 'H')");
        demo.execute("INSERT INTO TBLCASABIT (CARI_KOD, ISLETME_KODU, SUBE_KODU) VALUES ('K1', 1, 1)");
        // The list leaves out the head office 0, yet the branch restrictions expected below name 0
        // as well: IN (0,1,2).
        company().SubeListesi = {1, 2};
        account.TableName = "TBLCASABIT";
        account.MasterFields = {"CARI_KOD"};
        account.OpenSQL("SELECT * FROM TBLCASABIT WHERE CARI_KOD = 'K1'");
        record = scopeRecord(account);
        form.resize(400, 200);
        panel.move(4, 4);
        other.setGeometry(4, 150, 200, 24);
        panel.setDesk(desk.get());
        panel.setDataSource(record.get());
    }

    // Keyboard focus moves only in an active window, and type() depends on such moves. A failed
    // ASSERT_TRUE leaves just this helper; the test that called it carries on.
    void show() { ASSERT_TRUE(test::showActive(form)); }

    // Selecting the old text first makes the keys replace it instead of adding to it. Moving the
    // focus to the other edit is what ends the entry, so the panel's reaction to a finished code
    // can be checked as soon as this returns.
    void type(QLineEdit& edit, const QString& text) {
        edit.setFocus();
        QApplication::processEvents();
        edit.selectAll();
        QTest::keyClicks(&edit, text);
        other.setFocus();
        QApplication::processEvents();
    }

    /// The card's set-up where any plant may be chosen.
    void atDefaultPlant() {
        // The permissions and the session's place are set by hand here instead of by Hazirla, and
        // both restrictions are then rebuilt from them. The plant comes first, as the branches
        // offered depend on the plant shown.
        panel.IsletmeSecilebilir = true;
        panel.SubeSecilebilir = true;
        panel.OturumIsletmeKodu = 1;
        panel.setOturumSubeKodu(0);
        panel.IsletmeKisitiHazirla();
        panel.SubeKisitiHazirla();
    }

    // Posts the pending edit before it reads, so the answer is the row in the database and not the
    // query's buffer. The form is plant|branch, for example "2|3".
    std::string stored() {
        account.Post();
        return demo.row("SELECT ISLETME_KODU, SUBE_KODU FROM TBLCASABIT WHERE CARI_KOD = 'K1'");
    }

    // The order of these members counts, since they are destroyed from the last to the first: the
    // panel and the edit go before the form that is their parent, so the form does not delete them
    // again, and the record goes before the query it was made from.
    TXQuery account;
    std::unique_ptr<ScopeDesk> desk = scopeDesk();
    std::unique_ptr<ScopeRecord> record;
    ui::TKavForm form{sessionWindowHost(), nullptr, ui::WithModule{5, 12}};
    TSubeIsletme panel{&form};
    QLineEdit other{&form};
};

// Hazirla works out the permissions from the desk's session: at branch 0 of plant 1 the plant is
// fixed and the branch is free within that plant.
TEST_F(ScopePanel, AtAHeadOfficeChooseOnlyABranchOfTheOwnPlant) {
    show();
    panel.Hazirla(desk->session());
    EXPECT_FALSE(panel.IsletmeSecilebilir);
    EXPECT_TRUE(panel.SubeSecilebilir);
    EXPECT_TRUE(panel.isVisible());
    EXPECT_EQ(panel.plantRestriction(), "ISLETME_KODU IN (1) AND ISLETME_KODU > -1");
    EXPECT_EQ(panel.branchRestriction(), "SUBE_KODU IN (0,1,2) AND SUBE_KODU <> -1");
    EXPECT_FALSE(panel.IsletmeKodu()->isEnabled());
    EXPECT_FALSE(panel.IsletmelerdeOrtakBtn()->isEnabled());
    EXPECT_TRUE(panel.SubeKodu()->isEnabled());
    EXPECT_EQ(panel.IsletmeKodu()->objectName(), "Isletme1");
    EXPECT_EQ(panel.SubeHaricLbl()->objectName(), "Sube1Haric_L");
    EXPECT_EQ(panel.IsletmeKoduLbl()->text().toStdString(), "İşletme Kodu");

    type(*panel.SubeKodu(), "2");
    EXPECT_EQ(panel.SubeKoduAck()->text().toStdString(), "Beşiktaş");
    type(*panel.SubeKodu(), "3"); // a branch of another plant
    EXPECT_TRUE(panel.SubeKodu()->hasFocus());
    // The refused branch 3 holds the focus in the edit but has already gone into the record, so a
    // post at this point stores it. Leaving the field is no substitute for the check that
    // KodlariDogrula makes before a save.
    EXPECT_EQ(stored(), "1|3");

    // Neither plant nor branch to choose: the session's branch only.
    panel.SubeSecilebilir = false;
    // Changing a permission has no effect on the restriction until it is prepared again. The list
    // then shrinks from (0,1,2) to the session's own 0.
    panel.SubeKisitiHazirla();
    EXPECT_EQ(panel.branchRestriction(), "SUBE_KODU IN (0) AND SUBE_KODU <> -1");
    EXPECT_FALSE(panel.SubeKodu()->isEnabled());
    EXPECT_THROW(panel.setOturumSubeKodu(40000), std::out_of_range);
}

// Follows one record from plant 2 to common and back. Plant 5 is inactive, so it is missing from
// the restriction (1,2) and is refused when typed.
TEST_F(ScopePanel, MakeARecordCommonToEveryPlantByTypingMinusOneOrByItsButtons) {
    show();
    atDefaultPlant();
    EXPECT_EQ(panel.plantRestriction(), "ISLETME_KODU IN (1,2) AND ISLETME_KODU > -1");
    EXPECT_EQ(panel.branchRestriction(), "SUBE_KODU IN (0,1,2) AND SUBE_KODU <> -1"); // the plant shown

    type(*panel.IsletmeKodu(), "2");
    EXPECT_EQ(panel.IsletmeKoduAck()->text().toStdString(), "Ege");
    type(*panel.SubeKodu(), "3");
    EXPECT_EQ(panel.SubeKoduAck()->text().toStdString(), "İzmir");
    EXPECT_EQ(stored(), "2|3");

    type(*panel.IsletmeKodu(), "5"); // inactive
    EXPECT_TRUE(panel.IsletmeKodu()->hasFocus());
    // A plant of -1 takes the branch with it: both become -1 and the branch edit is locked, while
    // the plant edit stays enabled as the way back.
    type(*panel.IsletmeKodu(), "-1");
    EXPECT_EQ(panel.IsletmeKoduAck()->text().toStdString(), "Ortak");
    EXPECT_EQ(panel.SubeKoduAck()->text().toStdString(), "Ortak");
    EXPECT_TRUE(panel.IsletmeKodu()->isEnabled());
    EXPECT_FALSE(panel.SubeKodu()->isEnabled());
    EXPECT_EQ(stored(), "-1|-1");

    type(*panel.IsletmeKodu(), "1");
    EXPECT_TRUE(panel.SubeKodu()->isEnabled());
    // From plant 1 the branch button changes the branch alone, giving 1|-1; the plant button then
    // turns both to -1.
    QTest::mouseClick(panel.SubelelerdeOrtakBtn(), Qt::LeftButton);
    EXPECT_EQ(panel.SubeKoduAck()->text().toStdString(), "Ortak");
    EXPECT_EQ(stored(), "1|-1");
    QTest::mouseClick(panel.IsletmelerdeOrtakBtn(), Qt::LeftButton);
    EXPECT_EQ(stored(), "-1|-1");
    EXPECT_FALSE(panel.SubeKodu()->isEnabled());
}

TEST_F(ScopePanel, CheckTheCodesBeforeASaveAndGiveANewRecordTheSessionsPlace) {
    show();
    atDefaultPlant();
    EXPECT_EQ(panel.KodlariDogrula(), TSubeIsletme::Check::ok);
    // Writing to the field goes round the edit, so refreshFromField has to bring the new value
    // into the edit before the check.
    account["ISLETME_KODU"] = 5;
    panel.IsletmeKodu()->refreshFromField();
    EXPECT_EQ(panel.KodlariDogrula(), TSubeIsletme::Check::unknownPlant);
    // The plant is made valid again so that the check gets as far as the branch. Branch 4 does
    // belong to plant 1 but is inactive, hence unknownBranch.
    account["ISLETME_KODU"] = 1;
    account["SUBE_KODU"] = 4;
    panel.IsletmeKodu()->refreshFromField();
    panel.SubeKodu()->refreshFromField();
    EXPECT_EQ(panel.KodlariDogrula(), TSubeIsletme::Check::unknownBranch);
    // Drops the edit with branch 4, so that the insert below starts from a clean state and K1
    // keeps its row.
    account.Cancel();

    talvoren::session().VarsayilanAlanDegerleri = {{"SUBE_KODU", "2"}, {"ISLETME_KODU", "2"}}; // not over the panel's
    account.InsertRecord();
    account["CARI_KOD"] = std::string{"K2"};
    panel.YeniKayitHazirla(); // the company keeps no common records
    account.Post();
    // The expected 1|0 is the session's plant and branch as atDefaultPlant set them, not the 2|2
    // of the defaults.
    EXPECT_EQ(demo.row("SELECT ISLETME_KODU, SUBE_KODU FROM TBLCASABIT WHERE CARI_KOD = 'K2'"), "1|0");
}

TEST_F(ScopePanel, StoreTheBranchesThatARecordCommonToAllExcludes) {
    // The query was opened by the fixture before this update, so it has to be reopened and both
    // edits refreshed, or the panel would still show branch 1.
    demo.execute("UPDATE TBLCASABIT SET SUBE_KODU = -1");
    account.Reopen();
    panel.IsletmeKodu()->refreshFromField();
    panel.SubeKodu()->refreshFromField();
    show();
    atDefaultPlant();
    ASSERT_TRUE(panel.SubeHaricLbl()->isEnabled());

    std::vector<std::string> listed;
    // Notes the branches the dialog lists, ticks the second where asked, and presses OK.
    const auto exclude = [&listed](bool check) {
        return [&listed, check](QWidget& window) {
            auto* dialog = qobject_cast<ui::TfrmSubeKisit*>(&window);
            if (dialog == nullptr) {
                ADD_FAILURE() << "another window opened: " << window.objectName().toStdString();
                return window.close(), void();
            }
            auto& list = dialog->cbSubeList();
            listed.clear();
            for (int at = 0; at < list.count(); ++at)
                listed.push_back(list.item(at)->text().toStdString() +
                                 (list.item(at)->checkState() == Qt::Checked ? " +" : ""));
            // The item at 1 is branch 2, because the head office is not listed and branch 1 takes
            // the place at 0.
            if (check) list.item(1)->setCheckState(Qt::Checked);
            QTest::mouseClick(&dialog->btnOK(), Qt::LeftButton);
        };
    };
    {
        // The person must exist before the click, since the click opens the dialog that the person
        // answers. The block ends the first person before the second one is set up.
        const test::Person person{{exclude(true)}};
        QTest::mouseClick(panel.SubeHaricLbl(), Qt::LeftButton);
    }
    // Neither the head office nor, from a plant that is not the default one, another plant's branch.
    EXPECT_THAT(listed, ElementsAre("Merkez İşletme Şube : 1 - Kadıköy", "Merkez İşletme Şube : 2 - Beşiktaş",
                                    "Merkez İşletme Şube : 4 - Kapalı"));
    EXPECT_THAT(demo.rows("SELECT TABLENAME, KOD, SUBE_KODU FROM TBLKODHARICHAR"), ElementsAre("TBLTBLCASABIT|K1|2"));

    {
        // Nothing is ticked this time, so the " +" found on branch 2 can only come from the row
        // stored by the first round.
        const test::Person person{{exclude(false)}};
        QTest::mouseClick(panel.SubeHaricLbl(), Qt::LeftButton);
    }
    EXPECT_EQ(listed.at(1), "Merkez İşletme Şube : 2 - Beşiktaş +");

    // Not for a branch of its own, nor while a new record is inserted.
    account.InsertRecord();
    // The label's state is worked out anew by this call, here with the query in the middle of an
    // insert.
    panel.AciklamalariGoster();
    EXPECT_FALSE(panel.SubeHaricLbl()->isEnabled());
}

} // namespace
} // namespace talvoren
