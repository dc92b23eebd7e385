#include "ui/reports/province_map_form.hpp"
#include "ui/test_toolkit.hpp"

#include <gmock/gmock.h>

#include <QClipboard>

namespace talvoren {
namespace {

using test::Person;
using test::settle;

/// The form's picture at a place of the map, which lies 12 pixels in and 24 down.
std::uint32_t mapColour(ui::TfrmTRHaritaKavX& form, int x, int y) {
    return form.imageTR().pixmap().toImage().pixel(12 + x, 24 + y) & 0xFFFFFF;
}

class ProvinceMapWindow : public testing::Test {
protected:
    ProvinceMapWindow() { test::startToolkit(); }

    test::TestCompany company;
};

// Values n * 10 in plate order; only Samsun's record names its province. Every region: largest 810, step 162.
TEST_F(ProvinceMapWindow, ShowsTheValuesClassesAndAnswersPressesAndTheRegionChosen) {
    const Person person{{[](QWidget& window) {
        settle();
        auto& form = dynamic_cast<ui::TfrmTRHaritaKavX&>(window);
        EXPECT_EQ(form.windowTitle().toStdString(), "Satış Haritası");
        EXPECT_EQ(form.cbBolge().count(), 8);
        EXPECT_EQ(form.cbBolge().currentText().toStdString(), "Tüm Bölgeler");
        EXPECT_EQ(mapColour(form, 220, 120), 0xFFCC00u); // Ankara, 60: class 1
        EXPECT_EQ(mapColour(form, 320, 60), 0xFF3300u);  // Samsun, 550: class 4

        QTest::mouseClick(&form.imageTR(), Qt::LeftButton, {}, {12 + 220, 24 + 120});
        EXPECT_EQ(form.imageTR().toolTip().toStdString(), "İl: Ankara\nBölge: İç Anadolu\nDeğer: 60");
        QTest::mouseClick(&form.imageTR(), Qt::RightButton, {}, {12 + 590, 24 + 190});
        EXPECT_EQ(form.imageTR().toolTip().toStdString(), "İl: Ankara\nBölge: İç Anadolu\nDeğer: 60");

        // Up twice: Karadeniz, whose largest value is still Düzce's 810. Only Samsun's record names its province.
        form.cbBolge().setFocus();
        test::press(&form.cbBolge(), Qt::Key_Up);
        test::press(&form.cbBolge(), Qt::Key_Up);
        settle();
        EXPECT_EQ(form.cbBolge().currentText().toStdString(), "Karadeniz");
        EXPECT_EQ(mapColour(form, 320, 60), 0xFF3300u);
        EXPECT_EQ(mapColour(form, 290, 40), 0xFFFFFFu);  // Sinop's record names no province
        EXPECT_EQ(mapColour(form, 220, 120), 0xFFFFFFu); // Ankara lies in another region

        QTest::mouseClick(&form.tbCopy(), Qt::LeftButton);
        EXPECT_EQ(QApplication::clipboard()->image(),
                  form.imageTR().pixmap().toImage().convertToFormat(QApplication::clipboard()->image().format()));
        window.close();
    }}};
    EXPECT_EQ(test::saidInSession(R"(
Set m = k.yeniTRHarita(s)
m.FormBaslik = "Satış Haritası"
For i = 1 To 81
    If i = 55 Then m.SayiEkle "Samsun", i * 10 Else m.SayiEkle "", i * 10
Next
m.Goster
WScript.Echo "[shown]")"),
              "[shown]");
}

} // namespace
} // namespace talvoren
