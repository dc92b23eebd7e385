#include "core/data/query.hpp"
#include "core/services/window_host.hpp"
#include "root/session/operation_type.hpp"
#include "server/built_in_ports.hpp"
#include "support/company/test_company.hpp"
#include "support/company/test_session.hpp"
#include "ui/controls/typed_edit.hpp"
#include "ui/forms/components.hpp"
#include "ui/forms/plain_form.hpp"
#include "ui/forms/warning.hpp"
#include "ui/forwarding_host.hpp"
#include "ui/grids/string_grid.hpp"
#include "ui/main_form_stand_in.hpp"
#include "ui/test_toolkit.hpp"

#include <gmock/gmock.h>

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <cstdlib>

namespace talvoren {

namespace {

using test::TestCompany;
using test::TestSession;
using testing::ElementsAre;
using ui::Msg;
using ui::TKavEdit;

/// A card over one account, as a descendant form builds it: a bound name, a bound payment term, a check box with its
/// label, a button and a grid. F5 saves the account.
class AccountForm : public ui::TKavForm {
public:
    AccountForm(WindowHost& host, TXQuery& account)
        : TKavForm{host, nullptr, ui::WithModule{5, 12}}, account_{account} {
        name.setObjectName("CARI_ISIM");
        name.bind(bindField(account, "CARI_ISIM"));
        term.setObjectName("VADE_GUNU");
        term.bind(bindField(account, "VADE_GUNU"));
        vat.setObjectName("KDV__1");
        vatLabel.setObjectName("KDV_L");
        save.setObjectName("btnKaydet");
        save.setText("&Kaydet");
        ui::setTag(save, -16);
        grid.setObjectName("grdHareket");
        for (auto* control : std::initializer_list<QWidget*>{&name, &term, &vat, &save, &grid})
            layout_.push_back(control);
        int top = 4;
        for (auto* control : layout_) control->setGeometry(4, std::exchange(top, top + 28), 200, 24);
        grid.setGeometry(4, 120, 300, 120);
        resize(320, 260);
    }

    std::vector<ui::RecordCommand> commands;
    TKavEdit name{this};
    TKavEdit term{this};
    QCheckBox vat{"KDV", this};
    QLabel vatLabel{"KDV oranı", this};
    QPushButton save{this};
    ui::TStrGrid grid{this};

protected:
    std::optional<std::int32_t> windowMessage(const ui::WindowMessage& message) override {
        if (message.id != Msg::recordCommand) return TKavForm::windowMessage(message);
        commands.push_back(static_cast<ui::RecordCommand>(message.wParam));
        if (commands.back() == ui::RecordCommand::post) account_.Post();
        return 0;
    }

private:
    TXQuery& account_;
    std::vector<QWidget*> layout_;
};

/// The session's host, with what the keys and the system menu hand the server written down.
class KeysHost final : public test::ForwardingHost {
public:
    void debugOutput(const std::string& tag, const std::string& text) const override {
        debug.push_back(tag + " " + text);
    }
    bool openCard(const std::string& code) override {
        cards.push_back(code);
        return true;
    }
    void setModuleOperationKind(const std::string& code) override { operationKinds.push_back(code); }
    bool voucherExists(const std::string& key) const override { return key == "FAT-7"; }
    bool voucherLocked(const std::string& key) const override { return locked && key == "FAT-7"; }
    FormSession session() const override {
        auto values = real_.session();
        values.menuFont = values.menuFont || menuFont;
        return values;
    }
    void openVoucher(const std::string& key) override { vouchers.push_back(key); }

    bool locked = false;
    bool menuFont = false;
    mutable std::vector<std::string> debug;
    std::vector<std::string> cards, operationKinds, vouchers;
};

/// A form whose record is posted to the ledger under the integration key FAT-7.
class PostedForm final : public ui::TKavForm, public ui::IFormEntegrasyon {
public:
    explicit PostedForm(WindowHost& host) : TKavForm{host, nullptr, ui::WithModule{7, 3}} { resize(200, 100); }
    QString EntegRefKeyAl() override { return "FAT-7"; }
};

class Forms : public testing::Test {
protected:
    Forms() {
        test::startToolkit();
        demo.addSample();
        account.TableName = "TBLCASABIT";
        account.MasterFields = {"CARI_KOD"};
        account.OpenSQL("SELECT * FROM TBLCASABIT WHERE CARI_KOD = 'M002'");
    }

    /// Shown and active, as a person finds it.
    AccountForm& open() {
        form.emplace(sessionWindowHost(), account);
        form->show();
        QApplication::setActiveWindow(&*form);
        EXPECT_TRUE(QTest::qWaitForWindowActive(&*form));
        return *form;
    }

    static void type(QWidget& control, const QString& text) {
        control.setFocus();
        QTest::keyClicks(&control, text);
    }

    TestCompany demo;
    TestSession session{demo};
    TXQuery account;
    std::optional<AccountForm> form;
};

TEST_F(Forms, TakeTheirCodesFromTheSessionAndAnswerThem) {
    session->SetModulNo(3);
    ui::TKavForm plain{sessionWindowHost(), nullptr, ui::WithModule{}};
    EXPECT_EQ(plain.ModulNo(), 3);
    EXPECT_EQ(plain.ProgramNo(), session->GetProgramNo());
    EXPECT_EQ(ui::sendMessage(&plain, {Msg::formCodes, 0}), plain.ProgramKoduVar() ? 1 : 0);

    auto& card = open();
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
    EXPECT_EQ(card.save.toolTip(), "Mesaj 255/17");
    EXPECT_EQ(card.NesneBasligi(&card.save), "Mesaj 255/16(TButton)");

    // A list box numbers its items from its Tag; the form takes the session's module, 0.
    ui::TKavForm list{sessionWindowHost(), nullptr, ui::WithModule{5, 12}};
    list.setTag(987654);
    QListWidget items{&list};
    items.addItems({"a", "b", "c"});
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

    session->EnterIleIlerle = false;
    QTest::keyClick(&card.term, Qt::Key_Return);
    EXPECT_TRUE(card.term.hasFocus());

    QTest::keyClick(&card.term, Qt::Key_Escape);
    EXPECT_FALSE(card.isVisible());
}

TEST_F(Forms, SendRecordCommandsToThemselvesAndMacroKeysToTheHostProgram) {
    QWidget host;
    std::vector<std::pair<std::int32_t, std::int32_t>> macros;
    const ui::MessageHook recorder{ui::handleOf(&host), [&](const ui::WindowMessage& message) {
                                       if (message.id == Msg::macro)
                                           macros.emplace_back(message.wParam, message.lParam);
                                       return std::optional<std::int32_t>{0};
                                   }};
    session->DBSessionId = static_cast<std::int32_t>(ui::handleOf(&host));
    auto& card = open();
    card.name.setFocus();
    for (const auto key : {Qt::Key_F8, Qt::Key_F5, Qt::Key_PageDown, Qt::Key_F6}) QTest::keyClick(&card.name, key);
    QTest::keyClick(&card.name, Qt::Key_End, Qt::ControlModifier);
    using enum ui::RecordCommand;
    EXPECT_THAT(card.commands, ElementsAre(insert, post, next, cancel, last));

    QTest::keyClick(&card.name, Qt::Key_3, Qt::AltModifier);
    QTest::keyClick(&card.name, Qt::Key_M, Qt::ControlModifier | Qt::AltModifier);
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
    EXPECT_EQ(ui::sendMessage(&plain, {Msg::buildSystemMenu}), 0);
    EXPECT_THAT(modes, ElementsAre(0));
}

TEST_F(Forms, CompleteCodesAndOpenCardsThroughTheServer) {
    KeysHost host;
    QMdiArea area;
    auto* card = new AccountForm{host, account};
    std::vector<std::pair<int, QString>> asked;
    card->hooks().codeLookup = [&](ui::TBasisKavForm&, int module, const QString& code) {
        asked.emplace_back(module, code);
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
    EXPECT_THAT(host.operationKinds, ElementsAre("SATISIC-"));

    // Ctrl+K in a card: the card of the focused control's code.
    QTest::keyClicks(&card->name, "M002");
    test::press(&card->name, Qt::Key_K, Qt::ControlModifier);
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
    SetModulIslemTipi({});
}

TEST_F(Forms, GiveEveryControlTheMenuFontWhenTheProgramIsStartedSo) {
    KeysHost host;
    host.menuFont = true;
    ui::TKavForm plain{host, nullptr, ui::WithModule{5, 12}};
    QPushButton button{"Kaydet", &plain};
    button.setFont(QFont{"Courier"});
    plain.ensureCreated();
    EXPECT_EQ(button.font().family(), QApplication::font("QMenu").family());
}

TEST_F(Forms, KeepARecordTreeWhenMadeWithOneAndFindTheirStatusPanels) {
    const ui::TKavForm tree{sessionWindowHost(), nullptr, ui::WithTree{3, 12, 7}};
    ASSERT_NE(tree.recordTree(), nullptr);
    EXPECT_EQ(ui::FormRecordTree::recordSize, 261U);
    EXPECT_EQ(tree.MesajModulNo(), 5);
    EXPECT_EQ(tree.ModulNo(), 7);
    EXPECT_EQ(tree.ProgramNo(), 12);
    EXPECT_EQ(ui::TKavForm(sessionWindowHost(), nullptr, ui::WithModuleIndex{3}).recordTree(), nullptr);

    QWidget bar;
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
    ui::sendMessage(&card, {Msg::focusQuietly, static_cast<std::int32_t>(ui::handleOf(&card.term))});
    EXPECT_TRUE(card.term.hasFocus());
    EXPECT_THAT(told, testing::IsEmpty());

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
    QApplication::processEvents();
    QApplication::processEvents();
    EXPECT_THAT(ran, ElementsAre(2));
}

TEST_F(Forms, KeepNamedValuesAndACustomMenu) {
    auto& card = open();
    auto& data = card.formData();
    EXPECT_TRUE(card.NFDUygulanacak());
    data.DegerAta("Renk", 5);
    EXPECT_EQ(data.Deger("RENK").toInt(), 5);
    EXPECT_THROW(
        try { data.Deger("Yok"); } catch (const std::runtime_error& error) {
            EXPECT_STREQ(error.what(), "Yok value is not in form data list");
            throw;
        },
        std::runtime_error);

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
    EXPECT_THROW(modal.ShowModal(), ui::EKavrinWarning);
    EXPECT_FALSE(modal.isVisible());
}

TEST_F(Forms, ComeBackWhereTheyWereLeft) {
    {
        auto& card = open();
        card.setGeometry(40, 50, 330, 270);
        card.close();
    }
    form.reset();
    auto& again = open();
    EXPECT_EQ(again.size(), QSize(330, 270));
    EXPECT_EQ(again.FormBilgisiOku("TKavForm", "Width"), "330");
}

TEST_F(Forms, AreKnownByTheClassNamesOfTheirComponents) {
    auto& card = open();
    QLineEdit plain;
    EXPECT_EQ(ui::className(plain), "TEdit");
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
        scripted.hooks().siblingEntry = [&](ui::TBasisKavForm&, const std::string& entry) { entries.push_back(entry); };
        scripted.ensureCreated();
        EXPECT_THAT(entries, ElementsAre("SetKavrinThemeSettings", "SetRunTimeScriptEngine"));
    }
    EXPECT_EQ(entries.back(), "RemoveRunTimeScriptEngine");

    auto& card = open();
    card.setWindowTitle("Cari Kart");
    QApplication::setActiveWindow(nullptr);
    QApplication::setActiveWindow(&card);
    QApplication::processEvents();
    EXPECT_EQ(session->FormBasligi, "Cari Kart");
}

TEST_F(Forms, TellTheModuleMainFormWhenTheyOpenAndGo) {
    using enum ui::ModuleFormNotice;
    using Notice = std::pair<ui::ModuleFormNotice, std::int32_t>;
    TBasGFrm main;
    for (const bool claimed : {false, true}) {
        main.claims = claimed;
        main.notices.clear();
        auto& card = open();
        const auto handle = static_cast<std::int32_t>(card.Handle());
        card.close();
        form.reset();
        if (claimed)
            EXPECT_THAT(main.notices, ElementsAre(Notice{opened, 0}, Notice{takesPart, handle}, Notice{closing, handle},
                                                  Notice{takesPart, handle}, Notice{gone, handle}, Notice{closed, 0}));
        else
            EXPECT_THAT(main.notices, ElementsAre(Notice{opened, 0}, Notice{takesPart, handle},
                                                  Notice{takesPart, handle}, Notice{refreshProcess, 0}));
    }

    session->CalismaKulturu = 2;
    main.notices.clear();
    open();
    form.reset();
    EXPECT_THAT(main.notices, testing::IsEmpty());
}

TEST_F(Forms, ShowTheirPublishedPropertiesAndEventsByName) {
    auto& card = open();
    EXPECT_EQ(card.property("ModulNo").toInt(), 5);
    EXPECT_TRUE(card.name.setProperty("TypeOfField", static_cast<int>(ui::TTypeOfField::taDouble)));
    EXPECT_EQ(card.name.TypeOfField(), ui::TTypeOfField::taDouble);
    EXPECT_TRUE(card.grid.setProperty("ColCount", 7));
    EXPECT_EQ(card.grid.ColCount(), 7);
    EXPECT_FALSE(card.metaObject()->indexOfProperty("Nothing") >= 0);

    // An event runs the handlers that are connected to it, and nothing when there are none.
    int opened = 0;
    QObject::connect(&card, &ui::TBasisKavForm::OnKavScrSys_FormAcilis, [&] { ++opened; });
    EXPECT_TRUE(QMetaObject::invokeMethod(&card, "OnKavScrSys_FormAcilis", Q_ARG(talvoren::ui::TBasisKavForm*, &card)));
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
        const ui::MessageHook hook{handle, [&](const ui::WindowMessage&) {
                                       ++seen;
                                       return std::optional<std::int32_t>{7};
                                   }};
        EXPECT_EQ(ui::sendMessage(handle, {Msg::formCodes}), 7);
    }
    EXPECT_EQ(ui::sendMessage(handle, {Msg::formCodes}), 0);
    EXPECT_EQ(seen, 1);

    ui::MessageHook outlives{handle, [](const ui::WindowMessage&) { return std::optional<std::int32_t>{1}; }};
    target.reset();
    EXPECT_FALSE(outlives.attached());
    EXPECT_EQ(ui::sendMessage(handle, {Msg::formCodes}), 0);
    EXPECT_EQ(ui::windowOf(handle), nullptr);
}

} // namespace
} // namespace talvoren
