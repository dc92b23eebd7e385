/*
 * Drives live forms with key presses, window messages and menu actions, and checks what they show,
 * save or hand on. The fixture's open() puts an AccountForm over one account row of the sample
 * company, on the session's own host. Where a test must see what a form asks of the server, it
 * builds the form on a KeysHost, which writes down or answers some calls and forwards the others.
 * Session switches decide much of the behaviour, so each test sets them before the form or key
 * press that depends on them.
 */
#include "forms_fixture.hpp"

namespace talvoren {
namespace {

using namespace form_tests;

// WithModule{} carries no numbers, so the plain form falls back on the session's module and
// program; SetModulNo(3) therefore has to come before the form is built.
TEST_F(Forms, TakeTheirCodesFromTheSessionAndAnswerThem) {
    session->SetModulNo(3);
    ui::TKavForm plain{sessionWindowHost(), nullptr, ui::WithModule{}};
    EXPECT_EQ(plain.ModulNo(), 3);
    EXPECT_EQ(plain.ProgramNo(), session->GetProgramNo());
    EXPECT_EQ(ui::sendMessage(&plain, {Msg::formCodes, 0}), plain.ProgramKoduVar() ? 1 : 0);

    auto& card = open();
    // The number after the message id selects the answer. For a card built with WithModule{5, 12},
    // 0 says that there is a program code, 1 gives 12 and 2 gives 5; 3 lies past these and gets 0.
    EXPECT_EQ(ui::sendMessage(card.Handle(), {Msg::formCodes, 0}), 1);
    EXPECT_EQ(ui::sendMessage(card.Handle(), {Msg::formCodes, 1}), 12);
    EXPECT_EQ(ui::sendMessage(card.Handle(), {Msg::formCodes, 2}), 5);
    EXPECT_EQ(ui::sendMessage(card.Handle(), {Msg::formCodes, 3}), 0);

    const ui::TKavForm labelled{sessionWindowHost(), nullptr, ui::WithModuleIndex{23}};
    EXPECT_EQ(labelled.MesajModulNo(), 255);
}

TEST_F(Forms, LabelTheirComponentsByTagWithoutEverLeavingACaptionEmpty) {
    auto& card = open();
    // The catalogue has no general messages 16 and 17: the button shows their numbers.
    EXPECT_EQ(card.save.text(), "Mesaj 255/16");
    // The tag -16 gives the button message 16 as its caption, in place of "&Kaydet", and the
    // message after it, 16 + 1 = 17, as its tooltip.
    EXPECT_EQ(card.save.toolTip(), "Mesaj 255/17");
    EXPECT_EQ(card.NesneBasligi(&card.save), "Mesaj 255/16(TButton)");

    // A list box numbers its items from its Tag; the form takes the session's module, 0.
    ui::TKavForm list{sessionWindowHost(), nullptr, ui::WithModule{5, 12}};
    list.setTag(987654);
    QListWidget items{&list};
    items.addItems({"a", "b", "c"});
    // The tag is the base of the count: item(2) gets 987600 + 2 = 987602, and the tooltip gets the
    // base plus one, 987601. The window title comes from the form's own tag instead.
    ui::setTag(items, 987600);
    list.ensureCreated();
    EXPECT_EQ(list.windowTitle(), "Mesaj 0/987654");
    EXPECT_EQ(items.item(2)->text(), "Mesaj 0/987602");
    EXPECT_EQ(items.toolTip(), "Mesaj 0/987601");
}

TEST_F(Forms, MoveOnWithEnterWhenTheCompanySaysSoAndCloseWithEscape) {
    session->EnterIleIlerle = true;
    auto& card = open();
    card.name.setFocus();
    QTest::keyClick(&card.name, Qt::Key_Return);
    EXPECT_TRUE(card.term.hasFocus());

    // The card is already open here, so the switch must be read at the key press and not once on
    // opening.
    session->EnterIleIlerle = false;
    QTest::keyClick(&card.term, Qt::Key_Return);
    EXPECT_TRUE(card.term.hasFocus());

    QTest::keyClick(&card.term, Qt::Key_Escape);
    EXPECT_FALSE(card.isVisible());
}

TEST_F(Forms, SendRecordCommandsToThemselvesAndMacroKeysToTheHostProgram) {
    QWidget host;
    std::vector<std::pair<std::int32_t, std::int32_t>> macros;
    // The hook plays the host program: it answers 0 to what reaches the bare widget and keeps the
    // two parameters of macro messages only.
    const ui::MessageHook recorder{ui::handleOf(&host), [&](const ui::WindowMessage& message) {
                                       if (message.id == Msg::macro)
                                           macros.emplace_back(message.wParam, message.lParam);
                                       return std::optional<std::int32_t>{0};
                                   }};
    // Macro keys go to the window whose handle is in DBSessionId, so it is filled in before the
    // first key.
    session->DBSessionId = static_cast<std::int32_t>(ui::handleOf(&host));
    auto& card = open();
    card.name.setFocus();
    for (const auto key : {Qt::Key_F8, Qt::Key_F5, Qt::Key_PageDown, Qt::Key_F6}) QTest::keyClick(&card.name, key);
    QTest::keyClick(&card.name, Qt::Key_End, Qt::ControlModifier);
    using enum ui::RecordCommand;
    // In the order pressed: F8 insert, F5 post, PageDown next, F6 cancel, Ctrl+End last.
    // AccountForm notes each command, and on post it also posts the account.
    EXPECT_THAT(card.commands, ElementsAre(insert, post, next, cancel, last));

    QTest::keyClick(&card.name, Qt::Key_3, Qt::AltModifier);
    QTest::keyClick(&card.name, Qt::Key_M, Qt::ControlModifier | Qt::AltModifier);
    // Lets messages still queued for the host window arrive before the list is read. Alt+3 then
    // shows as 2 with 51, the key code of the digit 3, and Ctrl+Alt+M as two zeros.
    QApplication::processEvents();
    EXPECT_THAT(macros, ElementsAre(std::pair{2, 51}, std::pair{0, 0}));
}

TEST_F(Forms, SayPlainlyWhatAKeyWouldOpenThatIsNotThereYet) {
    auto& card = open();
    card.name.setFocus();
    QTest::keyClick(&card.name, Qt::Key_K, Qt::ControlModifier);
    auto* warning = card.findChild<QMessageBox*>();
    ASSERT_NE(warning, nullptr);
    EXPECT_EQ(warning->text(), "Bu tür formlardan sabit kart açamazsınız");
    warning->close();

    QTest::keyClick(&card.name, Qt::Key_F2);
    QApplication::processEvents();
    // The box closed above may still be a child of the card, so the newest one is taken from the
    // end of the list.
    const auto shown = card.findChildren<QMessageBox*>();
    ASSERT_FALSE(shown.isEmpty());
    EXPECT_EQ(shown.back()->text(), "The general lookup is not available");
}

TEST_F(Forms, OfferTheDesignersAndTheVoucherOnceInTheirSystemMenu) {
    session->FormBaziGuvenlik = true;
    session->AdminMi = true;
    session->ScriptSystem = true;
    session->MuhEnteg = true;
    KeysHost host;
    PostedForm posted{host};
    int scriptsSaved = 0;
    posted.hooks().scriptDesigner = [&](ui::TBasisKavForm&) { return ++scriptsSaved > 0; };
    ASSERT_TRUE(test::showActive(posted));
    QApplication::processEvents();
    // A second showing would double the entries if the menu were filled each time; the exact list
    // of three captions below rules that out.
    posted.hide();
    posted.show();
    QApplication::processEvents();

    QStringList captions;
    std::vector<int> commands;
    for (auto* action : posted.systemMenu().actions())
        if (!action->isSeparator()) {
            captions << action->text();
            commands.push_back(action->data().toInt());
        }
    const auto text = [&](int number) { return QString::fromStdString(host.messageText(number, -1)); };
    EXPECT_EQ(captions, (QStringList{text(-2444), text(-2443), text(-1352)}));
    EXPECT_THAT(commands, ElementsAre(1035, 1077, 1104));

    // Alt+Space opens it, as the window's own menu opens.
    test::press(&posted, Qt::Key_Space, Qt::AltModifier);
    EXPECT_TRUE(posted.systemMenu().isVisible());
    posted.systemMenu().hide();

    // These positions count the separators that the loop above skipped: they stand at 0, 2 and 4,
    // and the entries at 1, 3 and 5.
    posted.systemMenu().actions()[1]->trigger();
    EXPECT_EQ(posted.findChild<QMessageBox*>()->text(), "The form designer is not available");
    posted.systemMenu().actions()[3]->trigger();
    EXPECT_EQ(scriptsSaved, 1);
    posted.systemMenu().actions()[5]->trigger();
    EXPECT_THAT(host.vouchers, ElementsAre("FAT-7"));
    // The captions came from the catalogue, which the debugger hears of.
    EXPECT_THAT(host.debug, testing::Contains(testing::StartsWith("DilDegistirme ")));

    // Any other user gets the design saved for him at once, and no designer; a form without a ledger record has no
    // voucher to open.
    session->AdminMi = false;
    ui::TKavForm plain{host, nullptr, ui::WithModule{7, 4}};
    std::vector<int> modes;
    plain.hooks().formDesigner = [&](ui::TBasisKavForm&, int mode) { modes.push_back(mode); };
    plain.resize(200, 100);
    ASSERT_TRUE(test::showActive(plain));
    QApplication::processEvents();
    EXPECT_THAT(modes, ElementsAre(0));
    EXPECT_TRUE(plain.systemMenu().isEmpty());
    // Asking for the menu once more answers 0 and does not call the designer hook again: modes
    // still holds its single 0.
    EXPECT_EQ(ui::sendMessage(&plain, {Msg::buildSystemMenu}), 0);
    EXPECT_THAT(modes, ElementsAre(0));
}

TEST_F(Forms, CompleteCodesAndOpenCardsThroughTheServer) {
    KeysHost host;
    QMdiArea area;
    // The area takes ownership of the card and deletes it. As locals go in reverse order, the
    // host, declared before the area, outlives the card that refers to it.
    auto* card = new AccountForm{host, account};
    std::vector<std::pair<int, QString>> asked;
    card->hooks().codeLookup = [&](ui::TBasisKavForm&, int module, const QString& code) {
        asked.emplace_back(module, code);
        // The blanks around M003 show that the answer is trimmed too before it is put in the edit.
        return code == "M0" ? QString{" M003 "} : QString{};
    };
    std::vector<ui::LookupRequest> requests;
    card->hooks().singleLookup = [&](ui::TBasisKavForm&, const ui::LookupRequest& request) {
        requests.push_back(request);
        return QString{"SATISIC-0042"};
    };
    area.addSubWindow(card);
    area.resize(500, 400);
    ASSERT_TRUE(test::showActive(area));
    card->show();
    card->name.setFocus();
    ASSERT_TRUE(QTest::qWaitFor([&] { return card->name.hasFocus(); }));

    // Ctrl+B: the typed code, trimmed, goes to the master-data lookup of the session's module; its answer is typed in.
    card->name.selectAll();
    QTest::keyClicks(&card->name, " M0 ");
    test::press(&card->name, Qt::Key_B, Qt::ControlModifier);
    ASSERT_EQ(asked.size(), 1U);
    EXPECT_EQ(asked[0], (std::pair<int, QString>{session->GetModulNo(), "M0"}));
    EXPECT_EQ(card->name.text(), "M003");
    // The bound edit has passed the answer to the record before any save; only F5 writes it to the
    // table row that is read next.
    EXPECT_EQ(XFieldByName(std::as_const(account), "CARI_ISIM").AsString(), "M003");
    test::press(&card->name, Qt::Key_F5);
    EXPECT_EQ(demo.row("SELECT CARI_ISIM FROM TBLCASABIT WHERE CARI_KOD = 'M002'"), "M003");
    // An empty edit asks nothing.
    card->name.clear();
    test::press(&card->name, Qt::Key_B, Qt::ControlModifier);
    EXPECT_EQ(asked.size(), 1U);

    // Ctrl+R: the reference chosen among the integration references names the module operation kind.
    test::press(&card->name, Qt::Key_R, Qt::ControlModifier);
    ASSERT_EQ(requests.size(), 1U);
    EXPECT_EQ(requests[0].table, "REFERANS");
    EXPECT_EQ(requests[0].keyField, "ENTEG_REF_KOD");
    EXPECT_EQ(requests[0].columns[1].fieldName, "ENTEG_ISIM");
    EXPECT_EQ(requests[0].caption.toStdString(), host.messageText(594, 100));
    // Of the chosen SATISIC-0042 only the first eight characters, SATISIC-, become the operation
    // kind.
    EXPECT_THAT(host.operationKinds, ElementsAre("SATISIC-"));

    // Ctrl+K in a card: the card of the focused control's code.
    QTest::keyClicks(&card->name, "M002");
    test::press(&card->name, Qt::Key_K, Qt::ControlModifier);
    // The edit was cleared above and the chosen reference is not written into it, so the code is
    // M002 alone.
    EXPECT_THAT(host.cards, ElementsAre("M002"));
}

TEST_F(Forms, KeepARecordWhoseVoucherMayNoLongerChangeFromF7) {
    /// The account card, posted to the ledger under FAT-7.
    class PostedAccount final : public AccountForm, public ui::IFormEntegrasyon {
    public:
        using AccountForm::AccountForm;
        QString EntegRefKeyAl() override { return "FAT-7"; }
    };
    KeysHost host;
    PostedAccount card{host, account};
    ASSERT_TRUE(test::showActive(card));
    card.name.setFocus();
    // The voucher exists in both passes. Unlocked, F7 sends remove; locked, it sends nothing,
    // which is why one remove is expected from two key presses.
    for (const bool locked : {false, true}) {
        host.locked = locked;
        test::press(&card.name, Qt::Key_F7);
    }
    using enum ui::RecordCommand;
    EXPECT_THAT(card.commands, ElementsAre(remove));
}

TEST_F(Forms, MakeTheChosenReferenceTheSessionsOperationKind) {
    const TestSession withLedger{demo, *builtInPorts()};
    auto& card = open();
    card.hooks().singleLookup = [](ui::TBasisKavForm&, const ui::LookupRequest&) { return QString{"SATISIC-0042"}; };
    card.name.setFocus();
    test::press(&card.name, Qt::Key_R, Qt::ControlModifier);
    EXPECT_EQ(ModulIslemTipi().str(), "SATISIC-");
    // The kind is set and read through free functions, not through the form, so it is emptied here
    // rather than left behind for whatever runs next.
    SetModulIslemTipi({});
}

} // namespace
} // namespace talvoren
