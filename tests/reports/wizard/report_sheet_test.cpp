/*
 * Checks when closing a report sheet asks about saving, whether the sheet may then close, and
 * which file gets written. The fixture opens a session whose prompt port gives a fixed answer, and
 * builds a changed sheet whose save dialog is a callback that notes the filter it was opened with.
 * FormCloseQuery is the one call under test; the questions, the filters, the disk and the Degisti
 * flag show which path it took.
 */
#include "core/ports.hpp"
#include "platform/base/files.hpp"
#include "reports/wizard/definition_file.hpp"
#include "reports/wizard/report_sheet.hpp"
#include "support/company/test_session.hpp"
#include "support/temporary_folder.hpp"

#include <gmock/gmock.h>

#include <filesystem>

namespace talvoren {
namespace {

/// Answers every question alike and keeps what was asked.
class Answers final : public PromptPort {
public:
    explicit Answers(MessageAnswer answer) : answer_{answer} {}
    MessageAnswer ShowKavMesaj(const std::string& text, MessageKind) override {
        asked.push_back(text);
        return answer_;
    }
    std::vector<std::string> asked;

private:
    MessageAnswer answer_;
};

struct ClosingTheSheet : testing::Test {
    /// A session whose questions get the answer.
    std::shared_ptr<Answers> answering(MessageAnswer answer) {
        // Shared between the session's ports and the test, so the test can read the questions
        // after the sheet has closed.
        auto prompts = std::make_shared<Answers>(answer);
        auto ports = builtInLibraries();
        ports.plug<PromptPort>(prompts);
        // emplace destroys the former session before it opens the next, so a loop can call this
        // once per answer and never hold two sessions.
        session.emplace(home, ports);
        return prompts;
    }

    /// A new report of two fields, run into the sheet, whose dialog gives `chosen` (nothing: cancelled).
    std::unique_ptr<TGenelRaporSheet> runReport(std::optional<std::string> chosen) {
        auto sheet = std::make_unique<TGenelRaporSheet>();
        sheet->Tanim.KaynakTablo = "TBLCASABIT";
        sheet->Tanim.Sahalar = {"Kod", "Unvan"};
        sheet->Tanim.Degisti = true;
        sheet->RaporBook.SetTextRC(1, 1, "Kod");
        sheet->RaporBook.SetTextRC(2, 1, "M001");
        // The callback holds the fixture by pointer and a copy of the chosen name, so the sheet
        // must not outlive the fixture.
        sheet->KaydetDiyalogu = [this, chosen](int filter) -> std::optional<KayitSecimi> {
            filters.push_back(filter);
            if (!chosen) return std::nullopt;
            return KayitSecimi{(folder.path() / *chosen).string(), filter};
        };
        return sheet;
    }

    // Declared before the session, which is opened on it and is therefore destroyed first.
    test::TestHome home;
    std::optional<test::TestSession> session;
    test::TemporaryFolder folder;
    std::vector<int> filters;
};

TEST_F(ClosingTheSheet, ANewReportAsksAndCancelOrACancelledDialogKeepsItOpen) {
    const struct {
        MessageAnswer answer;
        std::optional<std::string> chosen;
        bool closes;
        bool saved;
    } cases[] = {
        {MessageAnswer::no, "r", true, false},
        {MessageAnswer::cancel, "r", false, false},
        {MessageAnswer::yes, std::nullopt, false, false},
        {MessageAnswer::yes, "r", true, true},
    };
    for (const auto& [answer, chosen, closes, saved] : cases) {
        const auto prompts = answering(answer);
        filters.clear();
        // A file left by an earlier case would count as saved. Removing one that is not there is
        // no error.
        std::filesystem::remove(folder.path() / "r.QLP");
        auto sheet = runReport(chosen);
        EXPECT_EQ(sheet->FormCloseQuery(), closes) << static_cast<int>(answer);
        EXPECT_THAT(prompts->asked, testing::ElementsAre("Rapor değişti. Kaydedilsin mi?"));
        EXPECT_EQ(sheet->Closing(), closes);
        // The dialog gave "r" without an extension, and the saved file is r.QLP.
        EXPECT_EQ(std::filesystem::exists(folder.path() / "r.QLP"), saved);
        EXPECT_EQ(sheet->Tanim.Degisti, !saved);
        // After a yes the dialog opens once, also in the case where it is then cancelled.
        if (answer == MessageAnswer::yes) {
            EXPECT_THAT(filters, testing::ElementsAre(1));
        }
    }
}

TEST_F(ClosingTheSheet, ASavedUnchangedOrSelfClosingReportClosesWithoutAsking) {
    // With cancel as the answer, a question asked by mistake would also keep the sheet open and
    // fail the checks below.
    const auto prompts = answering(MessageAnswer::cancel);
    auto loaded = runReport("r");
    loaded->Tanim.DosyaAdi = (folder.path() / "r.QLP").string();
    loaded->Tanim.Degisti = false;
    EXPECT_TRUE(loaded->FormCloseQuery());

    auto printing = runReport("r");
    // The report is still changed and has no file, so the printer operation alone must spare the
    // question.
    printing->PrinterOperations = TYaziciIslemi::yiYaz;
    EXPECT_TRUE(printing->FormCloseQuery());

    // Opened outside the general report's main form, there is no dialog to save with.
    auto alone = runReport("r");
    alone->KaydetDiyalogu = nullptr;
    EXPECT_TRUE(alone->FormCloseQuery());
    EXPECT_THAT(prompts->asked, testing::IsEmpty());
}

TEST_F(ClosingTheSheet, AChangedReportWithAFileIsWrittenThereWithoutTheDialog) {
    answering(MessageAnswer::yes);
    // The dialog would give nothing and so keep the sheet open; closing shows that it was not
    // needed.
    auto sheet = runReport(std::nullopt);
    sheet->Tanim.DosyaAdi = (folder.path() / "eski.txt").string();
    sheet->Tanim.KayitTuru = 1;
    EXPECT_TRUE(sheet->FormCloseQuery());
    EXPECT_THAT(filters, testing::IsEmpty());
    // With KayitTuru 1 the cells come out as text, a row to a line, and each line ends in CR LF,
    // the last one too.
    EXPECT_EQ(readFile(folder.path() / "eski.txt"), "Kod\r\nM001\r\n");
    EXPECT_FALSE(sheet->Tanim.Degisti);
}

} // namespace
} // namespace talvoren
