/*
 * Checks the dialog that turns grid rows into an SQL condition on ESNYAPMASOTR, and the frame that
 * joins this condition with a browser's answer. The dialog's result is the condition followed by
 * "--" and the grid rows as XML, so one string both runs in a query and reopens the grid. The
 * frame writes its three values as encoded NAME=value lines and reads them back, making the
 * dialog's condition again from its XML.
 */
#include "core/services/message_box.hpp"
#include "core/services/scrambler.hpp"
#include "reports/filters/configuration_restriction.hpp"
#include "support/company/test_session.hpp"

#include <gmock/gmock.h>

namespace talvoren {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

struct ConfigurationRestriction : testing::Test {
    // Two codes start with K and one with M, so K% and M% give different rows.
    ConfigurationRestriction() { demo.execute("INSERT INTO ESNYAPMASOTR VALUES ('K1'), ('K2'), ('M1')"); }

    /// RYAPKOD is the table's only column: field 1, shown by its name.
    std::string restrictedBy(const char* value) {
        // The text given to the dialog is an earlier result; an empty one opens an empty grid.
        TfrmCokluKisit dialog{""};
        auto& frame = dialog.vkEsnYapMas();
        frame.Choose(fieldColumn, 1, 0);
        frame.Choose(operatorColumn, 1, 5); // like
        frame.SetValue(value1Column, 1, value);
        EXPECT_TRUE(dialog.btnOKClick());
        return dialog.Result();
    }

    test::TestCompany demo;
    test::TestSession session{demo};
};

TEST_F(ConfigurationRestriction, TheDialogKeepsAConditionThatTheDatabaseAccepts) {
    const auto stored = restrictedBy("K%");
    EXPECT_THAT(stored, testing::StartsWith("ESNYAPMASOTR.RYAPKOD like 'K%'--<?xml version=\"1.0\"?><METADATA>"));
    // The line break at the end is needed: it closes the "--" comment, so that SQL put after the
    // result, such as ORDER BY or a closing parenthesis, still counts.
    EXPECT_TRUE(stored.ends_with("</METADATA>\r\n"));
    EXPECT_THAT(demo.rows("SELECT RYAPKOD FROM ESNYAPMASOTR WHERE " + stored + " ORDER BY RYAPKOD"),
                ElementsAre("K1", "K2"));

    // Opened again, it shows the same rows; a condition left without its operator is refused and nothing changes.
    TfrmCokluKisit again{stored};
    EXPECT_FALSE(again.vkEsnYapMas().ShowOrderTab());
    EXPECT_EQ(again.vkEsnYapMas().Cell(value1Column, 1).text, "K%");
    // Backspace on the operator cell empties it, which leaves a row that gives no valid condition.
    again.vkEsnYapMas().SetCurrent(operatorColumn, 1);
    again.vkEsnYapMas().Key(FrameKey::backspace);
    EXPECT_FALSE(again.btnOKClick());
    EXPECT_THAT(takeLastPrompt(), HasSubstr("Verilen kısıt veritabanında çalıştırılamadı.\r\n"));
    EXPECT_EQ(again.Result(), stored);

    // An empty grid clears it.
    again.vkEsnYapMas().ClearAll();
    // With no rows there is nothing to refuse, so OK succeeds and the earlier condition is gone.
    EXPECT_TRUE(again.btnOKClick());
    EXPECT_EQ(again.Result(), "");
}

TEST_F(ConfigurationRestriction, TheConditionJoinsTheBrowsersChoiceAndTheRows) {
    TFrYapKodSorgula frame;
    // With neither part set the result is empty, so no stray AND or empty parentheses reach a
    // query.
    EXPECT_EQ(frame.GetCondition().str(), "");
    // An answer is the text to show, an escape character and the condition; blanks around the
    // condition are cut off.
    frame.TakeBrowserAnswer("K1, K2\x1B RYAPKOD IN ('K1','K2') ");
    EXPECT_EQ(frame.OZKISITDISP, "K1, K2");
    EXPECT_EQ(frame.GetCondition().str(), " (RYAPKOD IN ('K1','K2'))");
    // After an empty answer and one without the escape character no condition is left, but the
    // text to show stays as it was.
    frame.TakeBrowserAnswer("");
    frame.TakeBrowserAnswer("no escape");
    EXPECT_EQ(frame.OZKISIT, "");
    EXPECT_EQ(frame.OZKISITDISP, "K1, K2");

    frame.YAPKODVIEWKISIT = restrictedBy("M%");
    EXPECT_EQ(frame.GetCondition().str(), " (" + frame.YAPKODVIEWKISIT + ")");
    frame.TakeBrowserAnswer("K1\x1BRYAPKOD = 'K1'");
    const auto condition = frame.GetCondition().str();
    EXPECT_THAT(condition, testing::StartsWith(" (RYAPKOD = 'K1') AND  (ESNYAPMASOTR.RYAPKOD like 'M%'--<?xml"));
    EXPECT_TRUE(condition.ends_with("</METADATA>\r\n)"));
    // AND binds before OR, and no code is both K1 and like M%, so only the first comparison
    // selects rows. K2 would appear if the condition were cut short or its parentheses did not
    // hold.
    EXPECT_THAT(demo.rows("SELECT RYAPKOD FROM ESNYAPMASOTR WHERE RYAPKOD <> 'K2' OR" + condition),
                ElementsAre("K1", "M1"));
}

TEST_F(ConfigurationRestriction, TheStateTextBringsBackOnlyWhatTheFrameWrites) {
    TFrYapKodSorgula frame;
    frame.TakeBrowserAnswer("K1\x1BRYAPKOD = 'K1'");
    frame.YAPKODVIEWKISIT = restrictedBy("K%");
    const auto state = frame.GetStateText();
    // The dialog's condition itself ends in a line break, and the round trip below shows that it
    // survives inside a format made of lines.
    EXPECT_EQ(state, "OZKISIT=" + EncodeWithCodingTable("RYAPKOD = 'K1'") +
                         "\r\nOZKISITDISP=" + EncodeWithCodingTable("K1") +
                         "\r\nYAPKODVIEWKISIT=" + EncodeWithCodingTable(frame.YAPKODVIEWKISIT) + "\r\n");

    TFrYapKodSorgula restored;
    restored.SetStateText(state);
    EXPECT_EQ(restored.GetCondition(), frame.GetCondition());
    // A state without a usable line clears what was restored before; old values do not linger.
    restored.SetStateText("OZKISITX");
    EXPECT_EQ(restored.OZKISIT, "");
    restored.SetStateText("SOMETHING=ELSE");
    EXPECT_EQ(restored.YAPKODVIEWKISIT, "");

    // A condition put before the stored rows is not theirs: it is made again from them.
    const auto forged = "1=1) OR (1=1 " + frame.YAPKODVIEWKISIT.substr(frame.YAPKODVIEWKISIT.find("--"));
    restored.SetStateText("OZKISIT=\r\nYAPKODVIEWKISIT=" + EncodeWithCodingTable(forged));
    EXPECT_EQ(restored.YAPKODVIEWKISIT, frame.YAPKODVIEWKISIT);
    // Without stored rows there is nothing to make a condition from, so the bare text is dropped.
    restored.SetStateText("OZKISIT=\r\nYAPKODVIEWKISIT=" + EncodeWithCodingTable("1=1"));
    EXPECT_EQ(restored.YAPKODVIEWKISIT, "");
    // The row names a field that the table does not have, so making the condition again throws.
    EXPECT_THROW(restored.SetStateText("OZKISIT=\r\nYAPKODVIEWKISIT=" +
                                       EncodeWithCodingTable(R"(--<?xml version="1.0"?><METADATA><WHERE>)"
                                                             R"(<ROW FLD="GONE" SLFD="GONE"/></WHERE></METADATA>)")),
                 EListError);
}

} // namespace
} // namespace talvoren
