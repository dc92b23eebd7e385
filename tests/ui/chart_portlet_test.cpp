#include "core/services/window_host.hpp"
#include "core/session/installation.hpp"
#include "ui/test_toolkit.hpp"
#include "ui/windows/chart_portlet_form.hpp"

#include <gmock/gmock.h>

namespace talvoren {
namespace {

using testing::HasSubstr;

/// The bitmap that a script's PortletCiz draws: its signature, length, size field and size, then the colour
/// ("R,G,B") of a point left of the centre and of one right of it; or the error it raised.
std::string portlet(const std::string& gauge, const std::string& progress) {
    test::startToolkit();
    test::TestCompany company;
    return test::saidInSession(R"(
On Error Resume Next
b = s.PortletCiz(")" + gauge + R"(", )" +
                                   progress + R"()
If Err.Number <> 0 Then
    WScript.Echo "[error " & Err.Number & ": " & Err.Description & "]"
Else
    WScript.Echo "[" & Chr(b(0)) & Chr(b(1)) & " " & (UBound(b) + 1) & " " & Number(b, 2) & " " & Number(b, 18) & _
        "x" & Number(b, 22) & " " & Pixel(b, 60, 115) & " " & Pixel(b, 240, 115) & "]"
End If
)",
                               R"(
Function Number(b, at)
    Number = b(at) + b(at + 1) * 256 + b(at + 2) * 65536 + b(at + 3) * 16777216
End Function
Function Pixel(b, x, y)
    stride = ((Number(b, 18) * 3 + 3) \ 4) * 4
    at = Number(b, 10) + (Number(b, 22) - 1 - y) * stride + x * 3
    Pixel = b(at + 2) & "," & b(at + 1) & "," & b(at)
End Function
)");
}

TEST(ChartPortlet, DrawTheDesignPieOrTheGaugeThatTheTextDescribesAsABitmap) {
    // 54 bytes of headers and 231 rows of 299 pixels, three bytes each, padded to 900.
    // The design gauge: a pie, black on white, filled clockwise from noon; half of it is the right half.
    EXPECT_EQ(portlet("", "50"), "[BM 207954 207954 299x231 255,255,255 0,0,0]");
    EXPECT_EQ(portlet("", "0"), "[BM 207954 207954 299x231 255,255,255 255,255,255]");
    // A bar filled from the left, in the colours the text gives.
    EXPECT_EQ(portlet(R"(object GugDemo: TGauge" & vbCrLf & "  Kind = gkHorizontalBar" & vbCrLf & _
    "  ForeColor = clRed" & vbCrLf & "  BackColor = $00FF0000" & vbCrLf & "end)",
                      "50"),
              "[BM 207954 207954 299x231 255,0,0 0,0,255]");
}

TEST(ChartPortlet, FailWithError700ForAFractionAndWithTheLineForATextThatDoesNotRead) {
    EXPECT_THAT(portlet("", "12.5"), testing::AllOf(HasSubstr("Hata Kodu : 700"), HasSubstr("Grafik Portlet"),
                                                    HasSubstr("'12.5' is not a valid integer")));
    EXPECT_THAT(portlet(R"(object GugDemo: TGauge" & vbCrLf & "  Kind = gkSquare" & vbCrLf & "end)", "50"),
                HasSubstr("Invalid property value on line 2"));
    EXPECT_THAT(portlet(R"(object GugDemo: TGauge" & vbCrLf & "  Colour = clRed" & vbCrLf & "end)", "50"),
                HasSubstr("Property Colour does not exist on line 2"));
    EXPECT_THAT(portlet(R"(object GugDemo: TGauge" & vbCrLf & "  Progress = 5)", "50"), HasSubstr("'end' expected"));
}

// The share is written where and as the home's locale writes a percent; a range of eight steps stops at halves.
TEST(ChartPortlet, WriteTheShareAsTheLocaleDoes) {
    test::startToolkit();
    const std::tuple<const char*, int, int, const char*> cases[] = {
        {"tr-TR", 100, 50, "%50"}, {"tr-TR", 8, 1, "%12,5"}, {"tr-TR", 3, 1, "%33,3"},
        {"en-US", 100, 50, "50%"}, {"en-US", 8, 1, "12.5%"},
    };
    for (const auto& [locale, most, progress, shown] : cases) {
        const test::TestHome home;
        home.setSetting(suiteKey, "BolgeselAyarlar", locale);
        const test::TestSession session{home};
        ui::TfrmGrafikPortlet form{sessionWindowHost(), {.maxValue = most, .progress = progress}};
        EXPECT_EQ(form.GugDemo().shownText().toStdString(), shown) << locale << " " << progress << "/" << most;
    }
}

} // namespace
} // namespace talvoren
