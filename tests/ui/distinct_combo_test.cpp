/*
 * Drives a combo box that lists the distinct values of a column, and a date and time editor, both
 * bound to fields of an account record. Each test binds a control, acts on it with keys and focus
 * changes, and then reads the database to see what was written. Controls write when the focus
 * leaves them, and the fixture's read helper posts the record first, so a test must leave the
 * control before it reads. The events have to be processed after each focus change.
 */
#include "core/data/query.hpp"
#include "core/services/window_host.hpp"
#include "ui/controls/db_date_time.hpp"
#include "ui/controls/db_distinct_combo.hpp"
#include "ui/forms/plain_form.hpp"
#include "ui/test_toolkit.hpp"

#include <gmock/gmock.h>

#include <QLineEdit>

namespace talvoren {
namespace {

using testing::ElementsAre;

QStringList items(const QComboBox& combo) {
    QStringList shown;
    for (int at = 0; at < combo.count(); ++at) shown << combo.itemText(at);
    return shown;
}

/// Four accounts in three cities, one without, on a card form.
class DataAwareControls : public test::WindowTest {
protected:
    DataAwareControls() {
        demo.execute("INSERT INTO TBLCASABIT (CARI_KOD, CARI_TIP, CARI_IL) VALUES ('K1', 'A', 'Izmir'), "
                     "('K2', 'S', 'Ankara'), ('K3', 'A', 'Ankara'), ('K4', 'A', NULL), ('K5', 'S', 'Bursa')");
        account.TableName = "TBLCASABIT";
        account.MasterFields = {"CARI_KOD"};
        // The dataset holds the single record K1, so a list with other cities in it can only have
        // come from the table itself.
        account.OpenSQL("SELECT * FROM TBLCASABIT WHERE CARI_KOD = 'K1'");
        form.resize(400, 200);
        combo.setGeometry(4, 4, 200, 24);
        other.setGeometry(4, 150, 200, 24);
    }

    void show() { ASSERT_TRUE(test::showActive(form)); }

    void leave() {
        // Moving the focus away is what makes a control write its field; the events are processed
        // so that this is done when the method returns.
        other.setFocus();
        QApplication::processEvents();
    }

    void dropDown() {
        // The list is read when the popup opens, and it stays after the popup has closed.
        combo.showPopup();
        QApplication::processEvents();
        combo.hidePopup();
        QApplication::processEvents();
    }

    std::string stored(const char* column, const char* code = "K1") {
        // Without the post the edit would still be in the dataset and the query would see the old
        // row. It posts the current record, whichever code is asked for.
        account.Post();
        return demo.row(std::string{"SELECT "} + column + " FROM TBLCASABIT WHERE CARI_KOD = '" + code + "'");
    }

    // The order matters: members are destroyed in reverse, so the controls go before the form that
    // is their parent, and the form before the dataset their fields belong to. A form destroyed
    // first would delete members as its children.
    TXQuery account;
    ui::TKavForm form{sessionWindowHost(), nullptr, ui::WithModule{5, 12}};
    ui::TDBDistCombo combo{&form};
    QLineEdit other{&form};
};

TEST_F(DataAwareControls, ListTheValuesTheColumnHoldsOnceWithinTheLimitAndTheFilter) {
    combo.bind(bindField(account, "CARI_IL"));
    show();
    // Binding alone runs no query for the list; the first opening does.
    EXPECT_FALSE(combo.listRead());
    dropDown();
    EXPECT_TRUE(combo.listRead());
    EXPECT_EQ(items(combo), (QStringList{"Ankara", "Bursa", "Izmir"}));
    EXPECT_EQ(combo.currentText(), "Izmir");

    // A new filter drops the list but leaves the text. Of the accounts of type A, K1 gives Izmir,
    // K3 Ankara and K4 nothing, as its city is null, so Bursa is gone.
    combo.setFilter("CARI_TIP = 'A'");
    EXPECT_FALSE(combo.listRead());
    EXPECT_TRUE(items(combo).isEmpty());
    EXPECT_EQ(combo.currentText(), "Izmir");
    dropDown();
    EXPECT_EQ(items(combo), (QStringList{"Ankara", "Izmir"}));
    combo.setFilter("CARI_TIP = 'A'"); // the same text keeps the list
    EXPECT_TRUE(combo.listRead());

    ui::TDBDistCombo limited{&form};
    limited.bind(bindField(account, "CARI_IL"));
    // The limit applies to the sorted values: of Ankara, Bursa and Izmir the first two remain.
    limited.setMaxDistincts(2);
    limited.showPopup();
    limited.hidePopup();
    EXPECT_EQ(items(limited), (QStringList{"Ankara", "Bursa"}));
}

TEST_F(DataAwareControls, RefuseATableOrColumnThatIsNoName) {
    const auto field = bindField(account, "CARI_IL");
    // The name is refused before anything runs, as the count of five rows below confirms.
    EXPECT_THROW(field->distinctValues("TBLCASABIT; DELETE FROM TBLCASABIT", "", 0), std::exception);
    // A limit of 0 means no limit, since the one matching city still comes back.
    EXPECT_THAT(field->distinctValues("TBLCASABIT", "CARI_KOD = 'K2'", 0), ElementsAre("Ankara"));
    EXPECT_EQ(demo.row("SELECT COUNT(*) FROM TBLCASABIT"), "5");
}

TEST_F(DataAwareControls, AddATypedValueToTheListCutToTheFieldAndRepeatItInTheNextRecord) {
    combo.bind(bindField(account, "CARI_IL"));
    show();
    dropDown();
    combo.setFocus();
    QApplication::processEvents();
    // The length comes from the bound field; the test has set none on this combo.
    EXPECT_EQ(combo.lineEdit()->maxLength(), 50);
    combo.lineEdit()->selectAll();
    QTest::keyClicks(combo.lineEdit(), "Edirne");
    leave();
    // Edirne takes its sorted place in the list already read. Izmir stays in it, though K1 was the
    // one account that held it.
    EXPECT_EQ(items(combo), (QStringList{"Ankara", "Bursa", "Edirne", "Izmir"}));
    EXPECT_EQ(stored("CARI_IL"), "Edirne");

    ui::TDBDistCombo postcode{&form};
    postcode.setGeometry(4, 40, 200, 24);
    postcode.bind(bindField(account, "POSTAKODU"));
    // A longer limit of its own does not widen the field: of the ten digits typed, eight are kept.
    postcode.setMaxLength(20);
    postcode.show();
    postcode.setFocus();
    QApplication::processEvents();
    QTest::keyClicks(postcode.lineEdit(), "3500012345");
    leave();
    EXPECT_EQ(stored("POSTAKODU"), "35000123");
    EXPECT_EQ(items(postcode), (QStringList{"35000123"}));

    // In the new record the combo has to be refreshed by hand. Ctrl+Right then fills in the value
    // last left in this combo, Edirne, and moves the focus on, which writes it.
    account.InsertRecord();
    account["CARI_KOD"] = std::string{"K6"};
    combo.refreshFromField();
    combo.setFocus();
    QApplication::processEvents();
    test::press(combo.lineEdit(), Qt::Key_Right, Qt::ControlModifier);
    QApplication::processEvents();
    EXPECT_EQ(combo.currentText(), "Edirne");
    EXPECT_FALSE(combo.hasFocus());
    EXPECT_EQ(stored("CARI_IL", "K6"), "Edirne");
}

TEST_F(DataAwareControls, ShowAnEmptyDateAsDayZeroAndAnEmptyTimeAsMidnight) {
    const QDateTime morning{QDate{2026, 3, 1}, QTime{10, 30}};
    ui::TDBDateTime date{&form};
    EXPECT_EQ(date.dateTime(), ui::TDBDateTime::zeroDateTime());
    date.setDateTime(morning);
    date.bind(bindField(account, "CM_RAP_TARIH"));
    // With the field null, a date editor falls back to day zero, 30 December 1899, and keeps the
    // time it had. The time editor below does the reverse: it keeps the day and shows midnight.
    EXPECT_EQ(date.dateTime(), (QDateTime{QDate{1899, 12, 30}, QTime{10, 30}}));

    ui::TDBDateTime time{&form};
    time.setKind(ui::TDateTimeKind::dtkTime);
    time.setDateTime(morning);
    time.bind(bindField(account, "CM_RAP_TARIH"));
    EXPECT_EQ(time.dateTime(), (QDateTime{QDate{2026, 3, 1}, QTime{0, 0}}));

    demo.execute("UPDATE TBLCASABIT SET CM_RAP_TARIH = '2026-02-14 09:15' WHERE CARI_KOD = 'K1'");
    // The row was changed behind the dataset, so it has to be read again, and then the control
    // refreshed from it.
    account.Reopen();
    time.refreshFromField();
    EXPECT_EQ(time.dateTime(), (QDateTime{QDate{2026, 2, 14}, QTime{9, 15}}));
}

TEST_F(DataAwareControls, WriteThePickedDateOnLeavingRefuseKeysWhenReadOnlyAndRepeatTheLastDate) {
    demo.execute("UPDATE TBLCASABIT SET CM_RAP_TARIH = '2026-02-14' WHERE CARI_KOD = 'K1'");
    account.Reopen();
    ui::TDBDateTime date{&form};
    date.setGeometry(4, 40, 200, 24);
    date.bind(bindField(account, "CM_RAP_TARIH"));
    show();
    date.setFocus();
    // The arrow keys change the current section, so Up has to find the day there to turn the 14th
    // into the 15th.
    date.setCurrentSection(QDateTimeEdit::DaySection);
    QApplication::processEvents();
    test::press(&date, Qt::Key_Up);
    EXPECT_TRUE(date.modified());
    leave();
    EXPECT_EQ(stored("CM_RAP_TARIH"), "2026-02-15");

    // Neither the arrow nor a typed digit changes a read-only editor, and it must not count as
    // modified either, or leaving it would write.
    date.setReadOnlyLink(true);
    date.setFocus();
    QApplication::processEvents();
    test::press(&date, Qt::Key_Up);
    QTest::keyClicks(&date, "3");
    EXPECT_EQ(date.date(), (QDate{2026, 2, 15}));
    EXPECT_FALSE(date.modified());
    date.setReadOnlyLink(false);
    leave();

    account.InsertRecord();
    account["CARI_KOD"] = std::string{"K6"};
    date.refreshFromField();
    EXPECT_EQ(date.date(), (QDate{1899, 12, 30}));
    date.setFocus();
    QApplication::processEvents();
    // The repeated value is the 15th, the date the editor held when it was last left, not the day
    // zero shown for the new record.
    test::press(&date, Qt::Key_Right, Qt::ControlModifier);
    QApplication::processEvents();
    EXPECT_FALSE(date.hasFocus());
    EXPECT_EQ(stored("CM_RAP_TARIH", "K6"), "2026-02-15");
}

} // namespace
} // namespace talvoren
