/*
 * Checks how the main form deals with the object that controls a process spanning several modules.
 * A fake stands in for that object and records the calls made to it, while session fields say
 * whether a process runs, in which module, and which window owns it. A test sets the fields it
 * needs around open(), sends clicks, messages or card closings, and then looks at the fake, the
 * panel or the receiving window.
 */
#include "main_form_fixture.hpp"

namespace talvoren {
namespace {

class ProcessControl : public MainForm {
protected:
    ProcessControl() {
        session->SurecYonetimi = true;
        control = std::make_unique<FakeProcessControl>();
        // This pointer does not own the fake. It lets the tests reach the object after control has
        // handed it on, and is good for as long as that object lives.
        fake = control.get();
    }

    QWidget& panel() const { return *main->findChild<QWidget*>("PAN_ZPMX"); }

    FakeProcessControl* fake = nullptr;
};

TEST_F(ProcessControl, ShowsTheMapWhileNoCardIsOpen) {
    open();
    QApplication::processEvents();
    EXPECT_TRUE(fake->mapShown);
    EXPECT_TRUE(panel().isVisible());

    auto& card = openCard();
    EXPECT_FALSE(fake->mapShown);
    EXPECT_FALSE(panel().isVisible());
    card.close();
    settle();
    EXPECT_TRUE(fake->mapShown);

    // 1093 with the form's own module only lays the map out again.
    ui::sendMessage(&*main, {Msg::moduleForm, 1093, 5});
    // The message must not reach the fake as a step of the process.
    EXPECT_TRUE(fake->calls.empty());
}

TEST_F(ProcessControl, AdvancesWhenTheStepsFormClosesOnlyWhenToldTo) {
    session->SurecCalisiyor = true;
    session->SurecModulu = 5;
    fake->claims = true;
    open();
    // The round without automatic advance comes first. The calls are cleared in each round, so the
    // single step found in the second belongs to that round.
    for (const bool automatic : {false, true}) {
        fake->autoAdvance = automatic;
        fake->calls.clear();
        openCard().close();
        settle();
        if (automatic)
            EXPECT_THAT(fake->calls, ElementsAre("SonrakiAdim 0"));
        else
            EXPECT_TRUE(fake->calls.empty());
    }
    EXPECT_EQ(session->AdimModulu, 5);
    EXPECT_EQ(session->AdimProgrami, 12);

    // The process is not finished here: the main form stays open.
    fake->mayClose = false;
    main->close();
    EXPECT_TRUE(main->isVisible());
    // Allowed again so that the form is not held open when the fixture is taken down.
    fake->mayClose = true;
}

TEST_F(ProcessControl, HandsTheButtonsToTheModuleThatRunsTheProcess) {
    Receiver owner;
    owner.answer = 0;
    session->SurecCalisiyor = true;
    session->SurecModulu = 3;
    // The session keeps window handles as 32-bit numbers, hence the cast.
    session->SurecSahibiPencere = static_cast<std::int32_t>(ui::handleOf(&owner));
    open();
    QApplication::processEvents();
    EXPECT_TRUE(panel().isVisible());
    QTest::mouseClick(main->findChild<QToolButton*>("TB_Pause"), Qt::LeftButton);
    // Events are run before looking, so that a message still waiting in the queue reaches the
    // owner too.
    QApplication::processEvents();
    EXPECT_TRUE(fake->calls.empty());
    // Fatal, because back() on an empty list is undefined.
    ASSERT_FALSE(owner.messages.empty());
    EXPECT_EQ(owner.messages.back().id, Msg::moduleForm);
    EXPECT_EQ(owner.messages.back().wParam, 1087);
    EXPECT_EQ(owner.messages.back().lParam, 0);
    // The module menus stay hidden while another module's process runs.
    EXPECT_FALSE(main->mnKayit().menuAction()->isVisible());
}

TEST_F(ProcessControl, ShowsTheRoadMapOfTheModuleThatRunsTheProcess) {
    session->SurecCalisiyor = true;
    session->SurecModulu = 5;
    auto& owner = open();
    // The handle belongs to the opened form, so it can be stored after open() and not before.
    session->SurecSahibiPencere = static_cast<std::int32_t>(owner.Handle());
    ui::TBasGFrm other{sessionWindowHost(), nullptr, ui::WithModule{3, 0}};
    // The second form gets a fake of its own and shares only the session with the first.
    other.mainHooks().processControl = [](ui::TBasGFrm&) { return std::make_unique<FakeProcessControl>(); };
    other.ensureCreated();
    ui::sendMessage(&other, {Msg::moduleForm, static_cast<std::int32_t>(ui::ModuleFormNotice::opened), 0});
    EXPECT_EQ(other.findChild<QLabel*>("PAN_ZPMDisplay")->text(), "Sipariş --> Sevk --> Fatura");
    // Only the main form that runs the process answers for the road map.
    EXPECT_EQ(ui::sendMessage(&other, {Msg::moduleForm, 1092, 0}), 0);
}

TEST_F(ProcessControl, GoesOnWithoutTheObjectWhenItCannotBeMade) {
    session->SurecYonetimi = true;
    // The form is built here directly, without open(), so that the factory that throws can be put
    // in place before show() needs it.
    main.emplace(sessionWindowHost(), nullptr, ui::WithModule{5, 0});
    main->mainHooks().processControl = [](ui::TBasGFrm&) -> std::unique_ptr<ui::TZPMX> {
        throw std::runtime_error{"kayıtlı değil"};
    };
    main->show();
    // The fixed sentence comes first and the exception's own text on the next line, so the cause
    // is visible to the person.
    EXPECT_EQ(shownFailure(), "ZPM nesnesi aktif hale getirilemedi\r\nkayıtlı değil");
    // With no object to ask, the message gets the answer 0 and the form carries on.
    EXPECT_EQ(ui::sendMessage(&*main, {Msg::moduleForm, 1097, 1}), 0);
    EXPECT_FALSE(panel().isVisible());
}

} // namespace
} // namespace talvoren
