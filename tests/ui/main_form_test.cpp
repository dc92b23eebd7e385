/*
 * Works the module main form as a person or a host program would: through menus, toolbar buttons,
 * keys, hooks, stored settings and window messages. Most tests call open(); those that need hooks,
 * programs or settings in place earlier fill main themselves and then show it or call
 * ensureCreated(). Cards are added to the open form, and a query given to the toolbar with
 * ToolbarSorguAta enables its record buttons. Failures are read from the windows that show them,
 * so a test that provokes several closes each one before the next.
 */
#include "main_form_fixture.hpp"

namespace talvoren {
namespace {

TEST_F(MainForm, NamesItsMenusByMessageNumberAndShowsWhatTheSessionOffers) {
    // The session is filled in before open(), so the form meets these values when it is first
    // shown: SMS off hides its item, speech on shows its own.
    session->FirmaAdi = "Demo Ticaret";
    session->SMSAcik = false;
    session->Seslendirme = true;
    auto& form = open();
    EXPECT_EQ(form.menu("mnVeritabani").title(), "&Veritabanı");
    EXPECT_EQ(item("MenuSonraki").text(), "Sonraki Kayıt");
    EXPECT_EQ(item("mnMakro3").text(), "Makro 3");
    EXPECT_EQ(button("PostBtn").text(), "Kaydet");
    EXPECT_EQ(form.findChild<QLabel*>("Sirket_Adi")->text(), "Demo Ticaret");
    EXPECT_FALSE(item("mnSMS").isVisible());
    EXPECT_TRUE(item("mnSeslendir").isVisible());
    EXPECT_EQ(item("mnSmartCode").isVisible(), session->AdminMi);
    EXPECT_FALSE(form.menu("mnUserReports").menuAction()->isVisible());
    // Nothing to move yet: the record commands wait for a card's query.
    EXPECT_FALSE(button("IlkBtn").isEnabled());
    EXPECT_FALSE(item("MenuKaydet").isEnabled());

    // Düzen > Araç Çubukları toggles the band of the item's group and checks the item by it.
    EXPECT_TRUE(item("mnVeritabaniBand").isChecked());
    item("mnVeritabaniBand").trigger();
    EXPECT_FALSE(form.bandVisible(ui::TBasGFrm::Band::db));
    EXPECT_FALSE(item("mnVeritabaniBand").isChecked());

    EXPECT_FALSE(button("GetCalcValueBtn").isVisible());
    EXPECT_TRUE(button("tbGetCalcValue").isVisible());

    // The macro items and buttons go to the host's macro window: start, stop, play a digit.
    Receiver macros;
    // The macro window is found through this handle, so the receiver takes its place by lending
    // its own. It must live until the posted messages have been delivered below.
    session->DBSessionId = static_cast<std::int32_t>(ui::handleOf(&macros));
    QTest::mouseClick(&button("tbMakroBaslat"), Qt::LeftButton);
    item("mnMakroBitir").trigger();
    item("mnMakro7").trigger();
    QApplication::processEvents();
    // Only macro messages are kept, as a window may receive others too.
    std::vector<std::pair<std::int32_t, std::int32_t>> posted;
    for (const auto& message : macros.messages)
        if (message.id == Msg::macro) posted.emplace_back(message.wParam, message.lParam);
    // The first number is the command: 0 starts, 1 stops and 2 plays. For playing, the second is
    // the character '7', which is 55, and not the number 7.
    EXPECT_THAT(posted, ElementsAre(std::pair{0, 0}, std::pair{1, 0}, std::pair{2, '7'}));
}

TEST_F(MainForm, SaysWhatProgramThisIsAndNamesTheLibrariesThatItLacks) {
    session->FirmaAdi = "Demo Ticaret";
    auto& form = open();
    QTest::mouseClick(&button("AboutBtn"), Qt::LeftButton);
    // The expected text is put together from the running program's own name and version, so the
    // test holds for any build.
    const auto own = sessionWindowHost().ownFile();
    ASSERT_NE(form.findChild<QMessageBox*>("AboutBox"), nullptr);
    EXPECT_EQ(form.findChild<QMessageBox*>("AboutBox")->text().toStdString(), own.name + " " + own.version);
    QTest::mouseClick(&button("ProgBilBtn"), Qt::LeftButton);
    ASSERT_NE(form.findChild<QMessageBox*>("ProgramInfo"), nullptr);
    const auto information = form.findChild<QMessageBox*>("ProgramInfo")->text().toStdString();
    // The line breaks on both sides make this match a whole line, not part of a longer one.
    EXPECT_THAT(information, testing::HasSubstr("\nŞirket: Demo Ticaret\n"));
    EXPECT_THAT(information, testing::HasSubstr("\nKullanıcı: " + session->KullaniciAdi));
    // Both boxes must go, or shownFailure() below would return one of their texts instead of the
    // library's message.
    closeShown();

    // Each library that the main form loads for one call is missing here; the person is told which.
    const auto folder = session->OrtakDizini();
    const std::pair<const char*, std::string> missing[] = {
        {"mnSMS", folder + "KavSMS.DLL dosyası okunamadı."},
        {"mnAdresTeknolojisi", folder + "KavAdres.DLL dosyası okunamadı"},
        {"mnSmartCode", folder + "KavSmartCode.DLL dosyası okunamadı."},
    };
    for (const auto& [name, text] : missing) {
        item(name).trigger();
        EXPECT_EQ(shownFailure().toStdString(), text) << name;
        closeShown();
    }
}

TEST_F(MainForm, DrawsTheClipboardsTableAsAChartOfThreePagesInThePreview) {
    open();
    std::vector<QString> shown;
    // The person must be waiting before the action is triggered, because the preview is worked and
    // closed during the trigger. The texts collected in shown are compared afterwards.
    const test::Person person{{[&](QWidget& preview) {
        shown.push_back(preview.objectName());
        auto* status = preview.findChild<QStatusBar*>("StatusBar1")->findChildren<QLabel*>()[0];
        shown.push_back(status->text());
        QTest::mouseClick(preview.findChild<QToolButton*>("tbLast"), Qt::LeftButton);
        shown.push_back(status->text());
        preview.findChild<QPushButton*>("CloseBut")->click();
    }}};
    // Tabs part the columns and line breaks the rows. The first row names the two series and the
    // first column the two categories.
    QApplication::clipboard()->setText("Ay\tSatış\tAlış\r\nOcak\t10\t4\r\nŞubat\t20\t8\r\n");
    item("mnPrepGraphForClipBoard").trigger();
    EXPECT_THAT(shown, ElementsAre("frmPrintPreview", "Sayfa 1 - 3", "Sayfa 3 - 3"));

    // A table without a number holds no chart, and nothing opens.
    QApplication::clipboard()->setText("Ay\tNot\r\nOcak\tyok\r\n");
    item("mnPrepGraphForClipBoard").trigger();
    // No preview is left open, and the empty failure text shows that a table without numbers is
    // passed over in silence.
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_EQ(shownFailure().toStdString(), "");

    // A grid's chart: its fixed row names the series, its fixed column the categories.
    auto& card = openCard();
    auto* grid = new ui::TStrGrid{&card};
    grid->setColCount(3);
    grid->setRowCount(3);
    // The table is written row first, while setCells takes the column first, hence the swapped
    // indexes below. The texts are UTF-8 and are converted as such.
    const char* table[3][3] = {{"Ay", "Satış", "Alış"}, {"Ocak", "10", "4"}, {"Şubat", "20", "8"}};
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 3; ++column) grid->setCells(column, row, QString::fromUtf8(table[row][column]));
    shown.clear();
    const test::Person looker{{[&](QWidget& preview) {
        shown.push_back(preview.findChild<QStatusBar*>("StatusBar1")->findChildren<QLabel*>()[0]->text());
        preview.findChild<QPushButton*>("CloseBut")->click();
    }}};
    // The grid may hold several actions, and only the one whose data is 5 is triggered. The person
    // above must already be waiting for its preview.
    for (auto* chart : grid->findChildren<QAction*>())
        if (chart->data().toInt() == 5) chart->trigger();
    EXPECT_THAT(shown, ElementsAre("Sayfa 1 - 3"));

    // Where the session opens no windows the chart library says that it is missing.
    session->KavrinAppEnv = 1;
    QApplication::clipboard()->setText("Ay\tSatış\r\nOcak\t10\r\n");
    item("mnPrepGraphForClipBoard").trigger();
    EXPECT_EQ(shownFailure().toStdString(), "KavChart.dll " + sessionWindowHost().messageText(-2570, -1));
}

TEST_F(MainForm, ClosesItsReportSheetsFirstWhileTheReportsAreToldToStop) {
    /// A report sheet that notes whether the reports were being stopped when it closed.
    class ClosingSheet final : public ui::TFormChild, public ui::IReportSheet {
    public:
        // The sheet keeps a reference to the test's vector, which must therefore live until the
        // sheet has closed.
        explicit ClosingSheet(std::vector<bool>& closings)
            : TFormChild{sessionWindowHost(), nullptr, ui::WithModule{5, 40}}, closings_{closings} {}
        void RaporFormYetkiKontrol() override {}
        void sheetEdit(Edit) override {}

    protected:
        void closeEvent(QCloseEvent* event) override {
            // The flag is read before the base class handles the closing, that is, while the form
            // is still at work on it.
            closings_.push_back(ui::reportFormsClosing());
            TFormChild::closeEvent(event);
        }

    private:
        std::vector<bool>& closings_;
    };
    std::vector<bool> closings;
    auto& form = open();
    openCard();
    form.addChild(*new ClosingSheet{closings});
    QApplication::processEvents();
    form.close();
    // Closed cards are freed by deferred deletion, so the list of subwindows is checked only after
    // this.
    settle();
    // One true means that the sheet closed exactly once, with the flag raised. The next check
    // shows that the flag does not stay up afterwards.
    EXPECT_THAT(closings, ElementsAre(true));
    EXPECT_FALSE(ui::reportFormsClosing());
    EXPECT_TRUE(form.mdiArea().subWindowList().isEmpty());
}

TEST_F(MainForm, MovesTheActiveCardsRecordsAndClosesCardsByEscape) {
    auto& form = open();
    auto& first = openCard(12);
    // Attaching the query is what enables the buttons for moving and deleting. Post stays disabled
    // because nothing is being edited yet.
    ui::ToolbarSorguAta(form, toolbarDataset(account));
    EXPECT_TRUE(button("NextBtn").isEnabled());
    EXPECT_TRUE(item("MenuSil").isEnabled());
    EXPECT_FALSE(button("PostBtn").isEnabled());

    // The later checks compare with this code, not with a fixed one, so they do not depend on
    // which account sorts first.
    const auto firstCode = account["CARI_KOD"].AsString();
    QTest::mouseClick(&button("NextBtn"), Qt::LeftButton);
    EXPECT_NE(account["CARI_KOD"].AsString(), firstCode);
    item("MenuIlk").trigger();
    EXPECT_EQ(account["CARI_KOD"].AsString(), firstCode);
    // The card was sent both commands in the order given, one from the button and one from the
    // menu item, while the query itself moved as well.
    EXPECT_THAT(first.commands, ElementsAre(ui::RecordCommand::next, ui::RecordCommand::first));

    // By keys: Alt+V opens "&Veritabanı" on its first item; two steps down is "Sonraki Kayıt".
    QApplication::setActiveWindow(&form);
    QTest::keyClick(&form, Qt::Key_V, Qt::AltModifier);
    auto& records = form.menu("mnVeritabani");
    // The menu may take a moment to open, and the keys below are sent to it directly, so the test
    // waits until it is visible.
    ASSERT_TRUE(QTest::qWaitFor([&] { return records.isVisible(); }));
    for (const auto key : {Qt::Key_Down, Qt::Key_Down, Qt::Key_Return}) QTest::keyClick(&records, key);
    QApplication::processEvents();
    EXPECT_NE(account["CARI_KOD"].AsString(), firstCode);
    EXPECT_EQ(first.commands.back(), ui::RecordCommand::next);
    // Going back to the first record makes the edit below change the account whose code is in
    // firstCode, which the reread looks up.
    item("MenuIlk").trigger();

    // Typing into the card's edit, then leaving it, edits the record: post and cancel take over.
    first.name.setFocus();
    QTest::keyClicks(&first.name, " X");
    QTest::keyClick(&first.name, Qt::Key_Tab);
    // The field is also assigned directly, so the name may end in more than one " X". That is why
    // the reread checks only the ending.
    account["CARI_ISIM"] = account["CARI_ISIM"].AsString() + " X";
    // The buttons are brought up to date by this call: post becomes available and insert does not.
    ui::ToolbarDurumGuncelle(form);
    EXPECT_TRUE(button("PostBtn").isEnabled());
    EXPECT_FALSE(button("InsertBtn").isEnabled());
    QTest::mouseClick(&button("PostBtn"), Qt::LeftButton);
    EXPECT_FALSE(button("PostBtn").isEnabled());
    // A second query reads the name from the table, so the check does not rest on what the first
    // one holds in memory.
    TXQuery reread;
    reread.OpenSQL(sql("SELECT CARI_ISIM FROM TBLCASABIT WHERE CARI_KOD = {}", firstCode));
    EXPECT_THAT(reread["CARI_ISIM"].AsString(), testing::EndsWith(" X"));

    // The second card is active; Escape closes it and the first becomes active again.
    auto& second = openCard(13);
    EXPECT_EQ(form.activeChild(), &second);
    QApplication::setActiveWindow(&form);
    second.name.setFocus();
    ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::focusWidget() == &second.name; }));
    // A QPointer turns null when its object is destroyed, so the test can see that the card was
    // freed without touching it.
    const QPointer<Card> gone = &second;
    QTest::keyClick(&second.name, Qt::Key_Escape);
    settle();
    EXPECT_TRUE(gone.isNull());
    EXPECT_EQ(form.mdiArea().subWindowList().size(), 1);

    // A card that goes lets the toolbar's query go, as it may have been the card's own: nothing is left to move a
    // query that is no more.
    EXPECT_EQ(ui::AktifToolbarSorgusu(), nullptr);
    EXPECT_FALSE(button("NextBtn").isEnabled());
    // The count is taken before the click, so the last check shows that the disabled button sent
    // the remaining card nothing.
    const auto told = first.commands.size();
    QTest::mouseClick(&button("NextBtn"), Qt::LeftButton);
    EXPECT_EQ(first.commands.size(), told);
}

TEST_F(MainForm, ReachesTheSiblingLibrariesThroughItsHooks) {
    QStringList details;
    std::vector<int> digits;
    // The form is made here and not by open(), so that its hooks and the programs in its menu are
    // ready before it is shown.
    main.emplace(sessionWindowHost(), nullptr, ui::WithModule{5, 0});
    auto& hooks = main->mainHooks();
    hooks.recordDetails = [&](ui::TBasGFrm&, const QString& text) { details << text; };
    hooks.specialLookup = [&](int digit) {
        digits.push_back(digit);
        return std::optional<QString>{"  Ankara "};
    };
    hooks.customToolbarItems = [](int module) {
        // The names are parted by the escape character. "YOK" matches no item and is left out, and
        // program 13 is disabled, so one button remains. The hex escapes end where they do because
        // Y and K are not hex digits; a name starting with A to F would be swallowed.
        return module == 5 ? std::optional<QString>{"KAYIT__5__12\x1bYOK\x1bKAYIT__5__13"} : std::nullopt;
    };
    auto* program = main->mnKayit().addAction("&Cari Kart");
    program->setObjectName("KAYIT__5__12");
    QObject::connect(program, &QAction::triggered, [this] { ran.push_back("KAYIT__5__12"); });
    main->mnKayit().addAction("İrsaliye")->setObjectName("KAYIT__5__13");
    main->findChild<QAction*>("KAYIT__5__13")->setEnabled(false);
    main->show();

    // The custom toolbar offers the programs that may be chosen, under their captions.
    auto* custom = main->findChild<QToolButton*>("tb_custom_KAYIT__5__12");
    ASSERT_NE(custom, nullptr);
    EXPECT_EQ(custom->text(), "Cari Kart");
    EXPECT_EQ(main->findChild<QToolButton*>("tb_custom_KAYIT__5__13"), nullptr);
    QTest::mouseClick(custom, Qt::LeftButton);
    EXPECT_THAT(ran, ElementsAre("KAYIT__5__12"));

    // Who wrote the record and when, for the toolbar's query.
    auto& card = openCard();
    ui::ToolbarSorguAta(*main, toolbarDataset(account));
    ASSERT_TRUE(button("tbKayInfo").isEnabled());
    QTest::mouseClick(&button("tbKayInfo"), Qt::LeftButton);
    ASSERT_EQ(details.size(), 1);
    // The details arrive as lines of NAME=value parted by carriage return and line feed.
    EXPECT_THAT(details[0].toStdString(), testing::StartsWith("KAYITYAPANKUL="));
    EXPECT_THAT(details[0].toStdString(), testing::HasSubstr("\r\nDUZELTMETARIHI="));

    // Ctrl+3 in a card asks the package's own lookup, whose answer goes into the focused edit.
    QApplication::setActiveWindow(&*main);
    card.name.setFocus();
    ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::focusWidget() == &card.name; }));
    QTest::keyClick(&card.name, Qt::Key_3, Qt::ControlModifier);
    QApplication::processEvents();
    // The hook receives the digit as the number 3. Its answer "  Ankara " reaches the edit without
    // the blanks around it, replacing the name that was there.
    EXPECT_THAT(digits, ElementsAre(3));
    EXPECT_EQ(card.name.text(), "Ankara");
}

TEST_F(MainForm, OpensTheBarcodeReaderAsACardAndTakesTheFailuresWhileOpen) {
    open();
    // The event is set while the form exists and is empty again after main.reset(), so the form's
    // life decides who takes the failures.
    EXPECT_TRUE(static_cast<bool>(ui::applicationExceptionEvent()));
    item("mnKarekodBarkodOkuma").trigger();
    settle();
    // The reader is the sole subwindow, and its type is checked through the widget inside, since
    // the list holds the frames around the cards.
    const auto cards = main->findChild<QMdiArea*>("MDIClient")->subWindowList();
    ASSERT_EQ(cards.size(), 1);
    EXPECT_NE(qobject_cast<ui::TFrmKarekodBarkod*>(cards[0]->widget()), nullptr);
    main.reset();
    EXPECT_FALSE(static_cast<bool>(ui::applicationExceptionEvent()));
}

TEST_F(MainForm, CopiesFromAReportSheetOnlyWithTheReportsRight) {
    auto& form = open();
    auto* sheet = new Sheet;
    form.addChild(*sheet);
    QApplication::processEvents();
    for (const char* name : {"CutBtn", "CopyBtn", "PasteBtn"}) {
        QTest::mouseClick(&button(name), Qt::LeftButton);
        EXPECT_EQ(shownFailure(), "Rapor yetkiniz yok") << name;
        // Each button's box is closed before the next click. Otherwise a box left from "CutBtn"
        // could pass for the answer to "CopyBtn".
        for (auto* box : QApplication::topLevelWidgets())
            if (qobject_cast<QMessageBox*>(box) != nullptr) box->close();
    }
    // The sheet's check throws before any edit is sent, so none of the three buttons reached
    // sheetEdit.
    EXPECT_TRUE(sheet->edits.empty());
}

TEST_F(MainForm, OffersTheModulesUserReportsByGroupAndTilesItsCards) {
    using Report = ui::MainFormHooks::UserReport;
    std::vector<int> run;
    main.emplace(sessionWindowHost(), nullptr, ui::WithModule{5, 0});
    main->mainHooks().userReports = [](ui::TBasGFrm&) {
        // Each report has a module, a group and a caption. Module 3 is not this form's, so "Stok"
        // is dropped; -1 belongs to any module. The two "Cari" reports share one submenu and
        // "Genel" stands by itself, which makes two entries.
        return std::vector<Report>{
            {3, "", "Stok"}, {5, "Cari", "Bakiye"}, {-1, "", "Genel"}, {5, "Cari", "Yaşlandırma"}};
    };
    main->mainHooks().runSavedReport = [&](ui::TBasGFrm&, int index) { run.push_back(index); };
    main->show();
    auto& reports = main->menu("mnUserReports");
    EXPECT_TRUE(reports.menuAction()->isVisible());
    ASSERT_EQ(reports.actions().size(), 2);
    EXPECT_EQ(reports.actions()[0]->text(), "Cari");
    // The number in the name is the report's place in the whole list, not in the menu: "Genel" is
    // at index 2, though it is the second entry. The hook receives the same index.
    EXPECT_EQ(reports.actions()[1]->objectName(), "mnUserCustomreports_2");
    EXPECT_EQ(main->findChild<QAction*>("mnUserCustomreports_0"), nullptr);
    main->findChild<QAction*>("mnUserCustomreports_3")->trigger();
    EXPECT_THAT(run, ElementsAre(3));

    // Without a report of the module the menu stays hidden.
    main.emplace(sessionWindowHost(), nullptr, ui::WithModule{5, 0});
    main->mainHooks().userReports = [](ui::TBasGFrm&) { return std::vector<Report>{{3, "", "Stok"}}; };
    main->show();
    EXPECT_FALSE(main->menu("mnUserReports").menuAction()->isVisible());

    auto& left = openCard();
    auto& right = openCard(13);
    item("DikeyDose_Mi").trigger();
    // Side by side, the second card starts at half the width, rounded down: 800 gives 400, and 801
    // gives 400 too.
    const auto area = main->mdiArea().viewport()->width();
    EXPECT_EQ(left.parentWidget()->geometry().left(), 0);
    EXPECT_EQ(right.parentWidget()->geometry().left(), area / 2);
    item("YatayDose_Mi").trigger();
    EXPECT_EQ(right.parentWidget()->geometry().left(), 0);
    EXPECT_EQ(right.parentWidget()->width(), area);
    // Cascaded, each card stands below and to the right of the one before.
    item("Basamakla_Mi").trigger();
    const auto first = left.parentWidget()->geometry().topLeft(), second = right.parentWidget()->geometry().topLeft();
    EXPECT_NE(first, second);
    // The smaller of the two offsets must not be negative, so the second card is neither above nor
    // to the left of the first. The check before it rules out that both are zero.
    EXPECT_GE(std::min(second.x() - first.x(), second.y() - first.y()), 0);
}

TEST_F(MainForm, OffersTheZrbProgramsOfTheModule) {
    session->zrbPrograms = true;
    // The list is handed over to the session before the form is made. One program is for module 5,
    // one for module 3 and one, with -1, for any module, so two entries appear: the group "Satış"
    // and, having no group, "Genel".
    auto programs = std::make_unique<TZRBPrgObj>();
    programs->Items = {
        {.KULLANILACAKMODNO = 5, .PROGNO = 7, .GRUPADI = "Satış", .NESNEKOD = "ZSAT", .BASLIK = "Sipariş"},
        {.KULLANILACAKMODNO = 3, .PROGNO = 8, .NESNEKOD = "ZSTK", .BASLIK = "Stok"},
        {.KULLANILACAKMODNO = -1, .PROGNO = 9, .NESNEKOD = "ZGNL", .BASLIK = "Genel"}};
    session->CustomPrm.NesneKaydet(TZRBPrgObj::name, std::move(programs));
    main.emplace(sessionWindowHost(), nullptr, ui::WithModule{5, 0});
    QStringList objects;
    main->mainHooks().zrbObject = [&](ui::TBasGFrm&, const QString& object) { objects << object; };
    main->show();
    auto& zrb = main->menu("nmZRB_Mi");
    EXPECT_TRUE(zrb.menuAction()->isVisible());
    ASSERT_EQ(zrb.actions().size(), 2);
    EXPECT_EQ(zrb.actions()[0]->text(), "Satış");
    // The action's name joins the package's program number and PROGNO, here 9, while the hook is
    // given the NESNEKOD "ZGNL".
    const auto name = QString{"ZRB__%1__9"}.arg(session->GetPaketProgramNo());
    ASSERT_NE(main->findChild<QAction*>(name), nullptr);
    EXPECT_EQ(main->findChild<QAction*>(name)->text(), "Genel");
    main->findChild<QAction*>(name)->trigger();
    EXPECT_EQ(objects, QStringList{"ZGNL"});

    // Without the lookup library the program cannot run, and says where the library was looked for.
    main->mainHooks().zrbObject = ui::MainFormHooks::standard().zrbObject;
    main->findChild<QAction*>(name)->trigger();
    EXPECT_THAT(shownFailure().toStdString(), testing::EndsWith("OndraDB.DLL dosyası geçersiz."));
}

TEST_F(MainForm, KeepsItsLayoutInTheSettings) {
    // The values stand in the order top, left, height, width, so "10 20 0 0" puts the form at x
    // 20, y 10. A zero height and width leave the size as it was.
    sessionWindowHost().setFormSetting("5.0", "Top Left Height Width", "10 20 0 0");
    // The first value makes the band visible and the third is its width; "00250" is read as 250.
    sessionWindowHost().setFormSetting("5.0", "tbDB", "1 0 00250");
    sessionWindowHost().setFormSetting("5.0", "tbExtra", "1 1 300");
    main.emplace(sessionWindowHost(), nullptr, ui::WithModule{5, 0});
    main->setBandOffered(ui::TBasGFrm::Band::extra, false);
    const auto size = main->size();
    // This applies the stored layout without showing the form, so the position can be checked
    // before a window manager has a say in it.
    main->ensureCreated();
    EXPECT_EQ(main->pos(), QPoint(20, 10));
    EXPECT_EQ(main->size(), size);
    EXPECT_TRUE(main->bandVisible(ui::TBasGFrm::Band::db));
    EXPECT_EQ(main->band(ui::TBasGFrm::Band::db).minimumWidth(), 250);
    // A band that the form does not offer ignores its value.
    EXPECT_FALSE(main->bandVisible(ui::TBasGFrm::Band::extra));

    main->show();
    main->move(30, 40);
    main->resize(700, 500);
    item("mnProgramlarBand").trigger();
    // Closing writes the layout back. Triggering the item above hid the programs band, so its
    // stored value now begins with 0.
    main->close();
    EXPECT_EQ(setting("tbProg").substr(0, 4), "0 0 ");
    const auto bounds = QString::fromStdString(setting("Top Left Height Width")).split(' ');
    // Four values must be there before the third and fourth are read. They are height and width,
    // so 500 comes before 700, the reverse of the order in resize().
    ASSERT_EQ(bounds.size(), 4);
    EXPECT_EQ(bounds[2], "500");
    EXPECT_EQ(bounds[3], "700");

    // "x" is not a number. The constructor accepts the form as it is, and the warning comes only
    // when ensureCreated() reads the setting.
    sessionWindowHost().setFormSetting("5.0", "tbEdit", "x 0 100");
    main.emplace(sessionWindowHost(), nullptr, ui::WithModule{5, 0});
    EXPECT_THROW(main->ensureCreated(), ui::EKavrinWarning);
}

TEST_F(MainForm, AnswersTheHostProgramsCalls) {
    auto& form = open();
    // The handler captures the name as a pointer, which is fine for the string literals passed
    // here because they last as long as the program.
    const auto addProgram = [&](QMenu& menu, const char* name, const char* caption) {
        auto* program = menu.addAction(caption);
        program->setObjectName(name);
        QObject::connect(program, &QAction::triggered, [name, this] { ran.push_back(name); });
        return program;
    };
    addProgram(form.mnKayit(), "KAYIT__100__5", "Fatura");
    addProgram(form.mnKayit(), "KAYIT_5", "Kısa");
    auto* closed = addProgram(form.mnKayit(), "KAYIT__100__6", "İrsaliye");
    closed->setEnabled(false);
    auto* reports = form.mnRaporlar().addMenu("Alt");
    addProgram(*reports, "RAPOR__100__9", "Bakiye");
    reports->menuAction()->setEnabled(false);
    form.mnIslemler().addAction("Boş")->setObjectName("ISLEM__100__1");

    // "KAYIT_5" is left out because its name lacks the two numbers, and "KAYIT__100__6" because it
    // is disabled. The report is listed although its submenu is disabled, so only the item's own
    // state counts. "Boş" appears although nothing is connected to it.
    EXPECT_EQ(ui::GetActiveProgramList(), "KAYIT__100__5=Fatura\r\nISLEM__100__1=Boş\r\nRAPOR__100__9=Bakiye");
    EXPECT_EQ(ui::GetMainformHandle(), form.Handle());

    // The name is matched without regard to case.
    ui::OpenModulProgram("kayit__100__5");
    EXPECT_THAT(ran, ElementsAre("KAYIT__100__5"));
    // Returns the warning's text, or an empty text when the program ran, so each refusal can be
    // compared in one line.
    const auto warning = [](const char* name) {
        try {
            ui::OpenModulProgram(name);
        } catch (const ui::EKavrinWarning& failure) {
            return std::string{failure.what()};
        }
        return std::string{};
    };
    // Three refusals with texts of their own: a name that is not a program's, a program that is
    // disabled, and one that is enabled but has nothing connected to run.
    EXPECT_EQ(warning("PostBtn"), "PostBtn programı için geçersiz nesne tipi kullanıldı");
    EXPECT_EQ(warning("KAYIT__100__6"), "İrsaliye\r\n\r\nBu programı çalıştırma yetkiniz yok.");
    EXPECT_EQ(warning("ISLEM__100__1"), "Boş program menüsü çalıştırılamadı");

    // Inside a host program the form stays open and tells the host.
    Receiver hostWindow;
    // With a host window set, the exit item sends that window a message instead of closing the
    // form. The receiver must outlive this connection, which setHostWindow(0) ends below.
    form.setHostWindow(ui::handleOf(&hostWindow));
    item("Cikis_Mi").trigger();
    QApplication::processEvents();
    EXPECT_TRUE(form.isVisible());
    ASSERT_EQ(hostWindow.messages.size(), 1U);
    EXPECT_EQ(hostWindow.messages[0].id, Msg::hostClose);
    // The message carries the module's index as moduleIndexOf gives it, not the module number 5.
    EXPECT_EQ(hostWindow.messages[0].wParam, ui::moduleIndexOf(sessionWindowHost(), 5));
    EXPECT_EQ(hostWindow.messages[0].lParam, 2);

    form.setHostWindow(0);
    // With no host window any more, the same form now really closes.
    ui::CloseActiveModulForm();
    EXPECT_FALSE(form.isVisible());
}

} // namespace
} // namespace talvoren
