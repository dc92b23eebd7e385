/*
 * Clicks a lookup button on a small form and checks the request it builds, the text it writes back
 * and the way it looks. No lookup window opens: the form's singleLookup and multipleLookup hooks
 * note the call and return canned text. The button's properties are set before the click, because
 * the request is read back from them, and the answer then goes to the edit named by
 * setLUCustomEdit. The selection frame is checked by the pixels it paints.
 */
#include "core/data/query.hpp"
#include "core/services/window_host.hpp"
#include "support/company/test_company.hpp"
#include "support/company/test_session.hpp"
#include "ui/controls/lookup_button.hpp"
#include "ui/controls/typed_edit.hpp"
#include "ui/forms/class_names.hpp"
#include "ui/forms/plain_form.hpp"
#include "ui/test_toolkit.hpp"

#include <gmock/gmock.h>

#include <QApplication>
#include <QMessageBox>
#include <QTest>
#include <optional>

namespace talvoren {
namespace {

using ui::LookupRequest;
using ui::TRehberBtn;

/// An invoice's account edit with its lookup button; the lookup window stands in as the form's hook and answers what
/// the test says.
class LookupButton : public test::WindowTest {
protected:
    // The sample rows must exist before OpenSQL, and the query must be open before the edit is
    // bound to one of its fields.
    LookupButton() {
        demo.addSample();
        invoice.TableName = "TBLCASABIT";
        invoice.MasterFields = {"CARI_KOD"};
        invoice.OpenSQL("SELECT * FROM TBLCASABIT WHERE CARI_KOD = 'M001'");
        form.setObjectName("frmFatura");
        form.resize(300, 80);
        account.setGeometry(4, 4, 120, 24);
        account.bind(bindField(invoice, "CARI_ISIM"));
        button.setObjectName("btnCari");
        button.move(128, 4);
        button.setProperty("LUTableName", "TBLCASABIT");
        // The caption "#-1" must not reach the request as written: the first test expects
        // columns[0] to carry another text.
        button.setColumn(1, "#-1", 1, "CARI_KOD");
        button.setColumn(2, "Ünvan", 1, "CARI_ISIM");
        button.setProperty("LURestriction", "CARI_TIP = 'A'");
        button.setLUFormCaption("Cari &Rehberi");
        button.setLUCustomEdit(&account);
        // An empty answer means that the person cancelled. The request is kept so that a test can
        // see whether this hook was asked at all.
        form.hooks().singleLookup = [this](ui::TBasisKavForm&, const LookupRequest& request) {
            asked = request;
            return answer;
        };
        // This hook leaves asked untouched, so multipleAsked and asked together tell which of the
        // two lookups a click took.
        form.hooks().multipleLookup = [this](ui::TBasisKavForm&, QObject&) {
            ++multipleAsked;
            return QString{"M001,M002"};
        };
        QObject::connect(&button, &TRehberBtn::OnClick, [this] { ++clicks; });
    }

    void show() { ASSERT_TRUE(test::showActive(form)); }

    void click() {
        QTest::mouseClick(&button, Qt::LeftButton);
        QApplication::processEvents();
    }

    // The order of the members matters. The controls are children of form but not made with new,
    // so they must be destroyed before it, or the form would delete them. The query comes first to
    // outlive the edit bound to it.
    TXQuery invoice;
    ui::TKavForm form{sessionWindowHost(), nullptr, ui::WithModule{5, 12}};
    ui::TKavEdit account{&form};
    TRehberBtn button{&form};
    std::optional<LookupRequest> asked;
    QString answer;
    int multipleAsked = 0;
    int clicks = 0;
};

TEST_F(LookupButton, WritesTheChosenKeyIntoItsEditAndItsField) {
    // The text is "NR" until the button is shown, then gives way to an empty one. The tool tip is
    // the caption without its "&".
    EXPECT_EQ(button.text(), "NR");
    show();
    EXPECT_EQ(button.text(), "");
    EXPECT_EQ(button.toolTip(), "Cari Rehberi");
    EXPECT_EQ(button.size(), QSize(22, 22));

    answer = "Yeni Ünvan";
    click();
    ASSERT_TRUE(asked.has_value());
    EXPECT_EQ(asked->table, "TBLCASABIT");
    EXPECT_EQ(asked->keyField, "CARI_KOD");
    EXPECT_EQ(asked->restriction, "CARI_TIP = 'A'");
    EXPECT_EQ(asked->caption, "Cari &Rehberi");
    EXPECT_NE(asked->columns[0].caption, "#-1");
    EXPECT_EQ(asked->columns[1].fieldName, "CARI_ISIM");
    EXPECT_THAT(asked->identity.toStdString(), testing::EndsWith("_TKavForm_btnCari"));
    EXPECT_EQ(account.text(), "Yeni Ünvan");
    EXPECT_EQ(button.lastValue(), "Yeni Ünvan");
    EXPECT_EQ(clicks, 1);
    // Until Post the new name is only in the query's record; demo.row reads the table itself.
    invoice.Post();
    EXPECT_EQ(demo.row("SELECT CARI_ISIM FROM TBLCASABIT WHERE CARI_KOD = 'M001'"), "Yeni Ünvan");
}

TEST_F(LookupButton, LeavesTheEditAsItWasWhenTheLookupIsCancelledOrCannotBeOpened) {
    show();
    const auto before = account.text();
    answer.clear();
    click();
    EXPECT_EQ(account.text(), before);
    EXPECT_EQ(clicks, 1);

    // The answer is not empty here, so it is the disabled edit that keeps the text unchanged.
    account.setEnabled(false);
    answer = "M009";
    click();
    EXPECT_EQ(account.text(), before);

    // Without a table only the click event fires.
    account.setEnabled(true);
    // The first click filled asked, so it is emptied before checking that no lookup was requested.
    // The three clicks of this test each count, hence 3.
    asked.reset();
    button.setProperty("LUTableName", "");
    click();
    EXPECT_FALSE(asked.has_value());
    EXPECT_EQ(clicks, 3);
}

TEST_F(LookupButton, ChoosesSeveralValuesUnlessTheCompanySendsEveryLookupToTheStandardWindow) {
    button.setProperty("MultipleChoice", true);
    show();
    EXPECT_EQ(button.text(), "...");
    EXPECT_TRUE(button.font().bold());
    click();
    EXPECT_EQ(multipleAsked, 1);
    EXPECT_FALSE(asked.has_value());
    EXPECT_EQ(account.text(), "M001,M002");

    // With this parameter set, a button marked MultipleChoice asks singleLookup instead:
    // multipleAsked stays at 1 and asked is filled for the first time.
    session->CustomPrm.Add("REHBER", "STANDART", "E");
    TRehberBtn standard{&form};
    standard.setProperty("MultipleChoice", true);
    standard.setProperty("LUTableName", "TBLCASABIT");
    standard.setProperty("LU1_FieldName", "CARI_KOD");
    standard.show();
    QApplication::processEvents();
    EXPECT_EQ(standard.text(), "");
    answer = "M002";
    QTest::mouseClick(&standard, Qt::LeftButton);
    EXPECT_EQ(multipleAsked, 1);
    ASSERT_TRUE(asked.has_value());
    EXPECT_EQ(ui::className(standard), "TRehberBtn");
}

TEST_F(LookupButton, SelectionFrameIsASeeThroughShapeWithARedCross) {
    ui::TNFDShape frame{&form};
    show();
    frame.show();
    EXPECT_EQ(frame.size(), QSize(160, 70));
    auto* inner = frame.findChild<QWidget*>("soInner");
    ASSERT_NE(inner, nullptr);
    QApplication::processEvents();
    EXPECT_EQ(inner->geometry(), frame.rect());
    const auto image = frame.grab().toImage();
    // Pixels of exactly these two colours are counted, each match adding 1. The threshold of 100
    // proves that lines were drawn without fixing their shape.
    int red = 0, maroon = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            red += image.pixelColor(x, y) == QColor{Qt::red};
            maroon += image.pixelColor(x, y) == QColor{0x80, 0, 0};
        }
    EXPECT_GT(red, 100);
    EXPECT_GT(maroon, 100);
    EXPECT_EQ(frame.cursor().shape(), Qt::PointingHandCursor);
}

} // namespace
} // namespace talvoren
