/*
 * Drives forms through their life: creation, focus, deferred calls, modal waits, closing and
 * destruction, and checks what the session, the window host and the module main form see of it. In
 * the fixture's tests open() gives the card form and form.reset() destroys it, so a reference to
 * the card must not be used after the reset. Session settings are changed before the form they are
 * meant for is made or shown. The last test needs no form and works on window handles alone.
 */
#include "forms_fixture.hpp"

namespace talvoren {
namespace {

using namespace form_tests;

TEST_F(Forms, GiveEveryControlTheMenuFontWhenTheProgramIsStartedSo) {
    KeysHost host;
    host.menuFont = true;
    ui::TKavForm plain{host, nullptr, ui::WithModule{5, 12}};
    QPushButton button{"Kaydet", &plain};
    // The font is set on the button itself before the form is created, so finding the menu's font
    // afterwards shows that creation overrides even an explicit choice.
    button.setFont(QFont{"Courier"});
    plain.ensureCreated();
    EXPECT_EQ(button.font().family(), QApplication::font("QMenu").family());
}

TEST_F(Forms, KeepARecordTreeWhenMadeWithOneAndFindTheirStatusPanels) {
    // The 12 and the 7 come back as program and module numbers, while MesajModulNo answers 5,
    // which is none of the three arguments.
    const ui::TKavForm tree{sessionWindowHost(), nullptr, ui::WithTree{3, 12, 7}};
    ASSERT_NE(tree.recordTree(), nullptr);
    EXPECT_EQ(ui::FormRecordTree::recordSize, 261U);
    EXPECT_EQ(tree.MesajModulNo(), 5);
    EXPECT_EQ(tree.ModulNo(), 7);
    EXPECT_EQ(tree.ProgramNo(), 12);
    EXPECT_EQ(ui::TKavForm(sessionWindowHost(), nullptr, ui::WithModuleIndex{3}).recordTree(), nullptr);

    QWidget bar;
    // The bar has no layout, so panels count in the order they were made. With RightToLeft set the
    // count runs from the other end: of three panels, index 0 is the third, 1 stays the middle
    // one, and 3 is past the end and gives null.
    QLabel database{"KAVRIN", &bar}, user{"ALI", &bar}, branch{"3", &bar};
    EXPECT_EQ(ui::StatusPanelAl(bar, 0), &database);
    bar.setProperty("RightToLeft", true);
    EXPECT_EQ(ui::StatusPanelAl(bar, 0), &branch);
    EXPECT_EQ(ui::StatusPanelAl(bar, 1), &user);
    EXPECT_EQ(ui::StatusPanelAl(bar, 3), nullptr);
}

TEST_F(Forms, PaintTheFocusedCheckBoxAndItsLabel) {
    auto& card = open();
    std::vector<QWidget*> told;
    QObject::connect(&card, &ui::TBasisKavForm::OnFocusChange, [&](QWidget*, QWidget* next) { told.push_back(next); });
    // The message carries the target's handle as a 32-bit number. Focus moves, but OnFocusChange
    // stays silent, so the list is still empty here.
    ui::sendMessage(&card, {Msg::focusQuietly, static_cast<std::int32_t>(ui::handleOf(&card.term))});
    EXPECT_TRUE(card.term.hasFocus());
    EXPECT_THAT(told, testing::IsEmpty());

    // Taken while the check box has no focus, to prove below that the label gets its own colour
    // back and not some default.
    const auto before = ui::fontColour(card.vatLabel);
    card.vat.setFocus();
    EXPECT_EQ(ui::fontColour(card.vat), card.focusColour());
    EXPECT_EQ(ui::fontColour(card.vatLabel), card.focusColour());
    card.name.setFocus();
    EXPECT_EQ(ui::fontColour(card.vatLabel), before);
    EXPECT_THAT(told, ElementsAre(&card.vat, &card.name));
}

TEST_F(Forms, RunOnlyTheLastOfWhatWasLeftForLater) {
    auto& card = open();
    std::vector<int> ran;
    card.SonraCalistir([&](ui::TBasisKavForm&) { ran.push_back(1); });
    card.SonraCalistir([&](ui::TBasisKavForm&) { ran.push_back(2); });
    // The second call replaced the first before the event loop ran. Two rounds are run so that a
    // callback merely queued behind the other would also show up.
    QApplication::processEvents();
    QApplication::processEvents();
    EXPECT_THAT(ran, ElementsAre(2));
}

TEST_F(Forms, KeepNamedValuesAndACustomMenu) {
    auto& card = open();
    auto& data = card.formData();
    EXPECT_TRUE(card.NFDUygulanacak());
    // Names ignore case: the value stored as Renk is read as RENK.
    data.DegerAta("Renk", 5);
    EXPECT_EQ(data.Deger("RENK").toInt(), 5);
    // The inner catch checks the text and throws again, so that EXPECT_THROW can still check the
    // type.
    EXPECT_THROW(
        try { data.Deger("Yok"); } catch (const std::runtime_error& error) {
            EXPECT_STREQ(error.what(), "Yok value is not in form data list");
            throw;
        },
        std::runtime_error);

    // Each line of the text is a name, an equals sign and a caption. Building the menu twice must
    // replace it: two captions and one pmCustomPerForm, not four and two.
    card.OzelMenuOlustur(false, "mnA=First\nmnB=Second");
    card.OzelMenuOlustur(false, "mnA=First\nmnB=Second");
    ASSERT_NE(card.customMenu(), nullptr);
    auto* parent = card.customMenu()->findChild<QMenu*>("mnKullaniciIslemleri");
    ASSERT_NE(parent, nullptr);
    QStringList captions;
    for (auto* item : parent->actions()) captions << item->text();
    EXPECT_THAT(captions, ElementsAre("First", "Second"));
    EXPECT_EQ(card.findChildren<QMenu*>("pmCustomPerForm").size(), 1);
}

TEST_F(Forms, WaitForThePersonWhenShownModallyAndAnswerAsEscapeCancels) {
    ui::TKavForm modal{sessionWindowHost(), nullptr, ui::WithModule{}};
    // ShowModal does not return until the form is answered, so the key press has to be scheduled
    // before the call and arrives from inside its event loop.
    QTimer::singleShot(50, &modal, [&modal] {
        QApplication::setActiveWindow(&modal);
        QTest::keyClick(&modal, Qt::Key_Escape);
    });
    EXPECT_EQ(modal.ShowModal(), 2);
    EXPECT_FALSE(modal.isVisible());
}

TEST_F(Forms, RefuseToWaitForAPersonWhereNoneCanAnswer) {
    session->KavrinAppEnv = 1;
    ui::TKavForm modal{sessionWindowHost(), nullptr, ui::WithModule{}};
    // No timer answers this form: the refusal must come before any waiting, or the test would
    // hang.
    EXPECT_THROW(modal.ShowModal(), ui::EKavrinWarning);
    EXPECT_FALSE(modal.isVisible());
}

TEST_F(Forms, ComeBackWhereTheyWereLeft) {
    {
        // The block ends the card's reference before form.reset() destroys what it refers to.
        auto& card = open();
        card.setGeometry(40, 50, 330, 270);
        card.close();
    }
    form.reset();
    auto& again = open();
    EXPECT_EQ(again.size(), QSize(330, 270));
    // The width is kept as text, under the name by which the form knows itself.
    EXPECT_EQ(again.FormBilgisiOku("TKavForm", "Width"), "330");
}

TEST_F(Forms, AreKnownByTheClassNamesOfTheirComponents) {
    auto& card = open();
    QLineEdit plain;
    EXPECT_EQ(ui::className(plain), "TEdit");
    // The chain runs from the control's own class towards its bases and passes from
    // TCustomMaskEdit to TCustomEdit without TEdit, so TEdit is refused below. Class names are
    // matched with their case.
    EXPECT_THAT(ui::classChain(card.name).mid(0, 4),
                ElementsAre("TKavEdit", "TCustomMaskEdit", "TCustomEdit", "TWinControl"));
    EXPECT_FALSE(card.SinifAdiylaMi(&card.name, "TEdit"));
    EXPECT_TRUE(card.SinifAdiylaMi(&card.grid, "TStringGrid"));
    EXPECT_FALSE(card.SinifAdiylaMi(&card.grid, "tstringgrid"));
    EXPECT_EQ(card.NesneBul("TKavForm"), &card);
    EXPECT_EQ(card.NesneBul("CARI_ISIM"), &card.name);
    EXPECT_EQ(card.NesneAdi(&card), "TKavForm");
    EXPECT_EQ(card.name.property("DataField").toString(), "CARI_ISIM");
}

TEST_F(Forms, CallTheSiblingLibrariesAndNameTheApplicationAfterTheActiveForm) {
    session->ScriptSystem = true;
    std::vector<std::string> entries;
    {
        ui::TKavForm scripted{sessionWindowHost(), nullptr, ui::WithModule{5, 12}};
        // The hook is set between construction and ensureCreated, which makes the first two calls.
        // The third comes from the form's destruction, so the list it writes to is declared
        // outside the block.
        scripted.hooks().siblingEntry = [&](ui::TBasisKavForm&, const std::string& entry) { entries.push_back(entry); };
        scripted.ensureCreated();
        EXPECT_THAT(entries, ElementsAre("SetKavrinThemeSettings", "SetRunTimeScriptEngine"));
    }
    EXPECT_EQ(entries.back(), "RemoveRunTimeScriptEngine");

    auto& card = open();
    card.setWindowTitle("Cari Kart");
    // Clearing the active window first makes the next line a real change of activation, whatever
    // was active before.
    QApplication::setActiveWindow(nullptr);
    QApplication::setActiveWindow(&card);
    QApplication::processEvents();
    EXPECT_EQ(session->FormBasligi, "Cari Kart");
}

TEST_F(Forms, TellTheModuleMainFormWhenTheyOpenAndGo) {
    using enum ui::ModuleFormNotice;
    using Notice = std::pair<ui::ModuleFormNotice, std::int32_t>;
    // The form's destruction also sends notices, so each round resets the form while this window
    // still lives.
    TBasGFrm main;
    for (const bool claimed : {false, true}) {
        main.claims = claimed;
        main.notices.clear();
        auto& card = open();
        // Read now, because the card no longer exists when the notices are compared.
        const auto handle = static_cast<std::int32_t>(card.Handle());
        card.close();
        form.reset();
        // Both rounds start with opened and ask takesPart twice, on opening and on going. A
        // claimed form adds closing, gone and closed, six notices in all; an unclaimed one ends
        // with a single refreshProcess, four in all.
        if (claimed)
            EXPECT_THAT(main.notices, ElementsAre(Notice{opened, 0}, Notice{takesPart, handle}, Notice{closing, handle},
                                                  Notice{takesPart, handle}, Notice{gone, handle}, Notice{closed, 0}));
        else
            EXPECT_THAT(main.notices, ElementsAre(Notice{opened, 0}, Notice{takesPart, handle},
                                                  Notice{takesPart, handle}, Notice{refreshProcess, 0}));
    }

    // The last round left claims on, so the silence here comes from this session setting alone.
    session->CalismaKulturu = 2;
    main.notices.clear();
    open();
    form.reset();
    EXPECT_THAT(main.notices, testing::IsEmpty());
}

TEST_F(Forms, ShowTheirPublishedPropertiesAndEventsByName) {
    auto& card = open();
    EXPECT_EQ(card.property("ModulNo").toInt(), 5);
    // setProperty returns true only for a property the class declares; for an unknown name Qt adds
    // a dynamic one and returns false.
    EXPECT_TRUE(card.name.setProperty("TypeOfField", static_cast<int>(ui::TTypeOfField::taDouble)));
    EXPECT_EQ(card.name.TypeOfField(), ui::TTypeOfField::taDouble);
    EXPECT_TRUE(card.grid.setProperty("ColCount", 7));
    EXPECT_EQ(card.grid.ColCount(), 7);
    EXPECT_FALSE(card.metaObject()->indexOfProperty("Nothing") >= 0);

    // An event runs the handlers that are connected to it, and nothing when there are none.
    int opened = 0;
    QObject::connect(&card, &ui::TBasisKavForm::OnKavScrSys_FormAcilis, [&] { ++opened; });
    EXPECT_TRUE(QMetaObject::invokeMethod(&card, "OnKavScrSys_FormAcilis", Q_ARG(talvoren::ui::TBasisKavForm*, &card)));
    // Nothing is connected to this event, yet the call succeeds because the method exists, and the
    // other event's count stays at 1.
    EXPECT_TRUE(
        QMetaObject::invokeMethod(&card, "OnKavScrSys_FormKapanis", Q_ARG(talvoren::ui::TBasisKavForm*, &card)));
    EXPECT_EQ(opened, 1);
}

TEST(WindowMessages, AnswerZeroForADeadOrUnknownHandleAndUnhookOnRelease) {
    test::startToolkit();
    EXPECT_EQ(ui::sendMessage(ui::WindowHandle{12345}, {Msg::formCodes, 2}), 0);
    EXPECT_FALSE(ui::postMessage(ui::WindowHandle{0}, {Msg::runLater}));

    auto target = std::make_unique<QWidget>();
    const auto handle = ui::handleOf(target.get());
    int seen = 0;
    {
        // The hook's answer becomes the result of sendMessage only while the hook lives. After the
        // block the same message gets 0 and seen stays at 1.
        const ui::MessageHook hook{handle, [&](const ui::WindowMessage&) {
                                       ++seen;
                                       return std::optional<std::int32_t>{7};
                                   }};
        EXPECT_EQ(ui::sendMessage(handle, {Msg::formCodes}), 7);
    }
    EXPECT_EQ(ui::sendMessage(handle, {Msg::formCodes}), 0);
    EXPECT_EQ(seen, 1);

    // Here the window goes first and the hook must notice it, since its own release comes later,
    // when the handle no longer leads to a window.
    ui::MessageHook outlives{handle, [](const ui::WindowMessage&) { return std::optional<std::int32_t>{1}; }};
    target.reset();
    EXPECT_FALSE(outlives.attached());
    EXPECT_EQ(ui::sendMessage(handle, {Msg::formCodes}), 0);
    EXPECT_EQ(ui::windowOf(handle), nullptr);
}

} // namespace
} // namespace talvoren
