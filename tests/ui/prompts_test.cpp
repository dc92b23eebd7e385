/*
 * Asks ClientPrompts three questions at the session's display, and the first of them again with
 * KavrinAppEnv at 1. In the first part the questions open message boxes, which a Person answers in
 * order while title, text and button count are noted. In the second part the question goes to the
 * PromptPort plugged into the usual Ports, which notes the text and says yes.
 */
#include "core/session/environment.hpp"
#include "server/client_prompts.hpp"
#include "support/company/test_company.hpp"
#include "support/company/test_session.hpp"
#include "ui/test_toolkit.hpp"

#include <gmock/gmock.h>

#include <QMessageBox>
#include <QPushButton>
#include <QTest>

namespace talvoren {
namespace {

/// What the port without windows was asked, answering each question with yes.
class Unattended final : public PromptPort {
public:
    MessageAnswer ShowKavMesaj(const std::string& text, MessageKind) override {
        asked.push_back(text);
        return MessageAnswer::yes;
    }
    std::vector<std::string> asked;
};

TEST(SessionPrompts, AskThePersonAtTheSessionsDisplayAndTheUsualPortWhereNoWindowOpens) {
    test::startToolkit();
    test::TestCompany company;
    const test::TestSession session{company};
    talvoren::session().FormBasligi = "Kasa";
    auto unattended = std::make_shared<Unattended>();
    auto usual = std::make_shared<Ports>();
    usual->plug<PromptPort>(unattended);
    ClientPrompts prompts{usual};

    std::vector<std::string> seen;
    const auto answer = [&seen](QMessageBox::StandardButton button) {
        return [&seen, button](QWidget& window) {
            auto& box = static_cast<QMessageBox&>(window);
            seen.push_back(box.windowTitle().toStdString() + "|" + box.text().toStdString() + "|" +
                           std::to_string(box.buttons().size()));
            // The click ends the box, so the box is read before it.
            QTest::mouseClick(box.button(button), Qt::LeftButton);
        };
    };
    {
        const test::Person person{{answer(QMessageBox::No), answer(QMessageBox::Cancel), answer(QMessageBox::Ok)}};
        EXPECT_EQ(prompts.ShowKavMesaj("Silinsin mi?", MessageKind::question), MessageAnswer::no);
        EXPECT_EQ(prompts.ShowKavMesaj("Kaydedilsin mi?", MessageKind::warningQuestion), MessageAnswer::cancel);
        EXPECT_EQ(prompts.ShowKavMesaj("Kaydedildi.", MessageKind::information), MessageAnswer::ok);
    }
    // The last part counts the buttons: two for a question, three for a warning question and one
    // for information.
    EXPECT_THAT(seen, testing::ElementsAre("Kasa|Silinsin mi?|2", "Kasa|Kaydedilsin mi?|3", "Kasa|Kaydedildi.|1"));
    EXPECT_THAT(unattended->asked, testing::IsEmpty());

    talvoren::session().KavrinAppEnv = 1;
    // The box above gave no to the same question, so this yes comes from the port.
    EXPECT_EQ(prompts.ShowKavMesaj("Silinsin mi?", MessageKind::question), MessageAnswer::yes);
    EXPECT_THAT(unattended->asked, testing::ElementsAre("Silinsin mi?"));
}

} // namespace
} // namespace talvoren
