#include "collection_windows.hpp"

namespace talvoren {
namespace {

TEST_F(CollectionWindows, TakeTheCollectionsOfACashSaleTypedIntoTheFormAndPostThem) {
    const Person person{{[](QWidget& form) {
        settle();
        EXPECT_EQ(focused(), "TahsilatTipi");
        EXPECT_FALSE(form.findChild<QWidget*>("pnlUst")->isEnabled()) << "the invoice gives its amount";
        EXPECT_EQ(field(form, "CariKodu").text(), "M001");
        // Every column of the grid shows, or the form is as wide as the screen.
        const auto& rows = *form.findChild<ui::TStrGrid*>("xgTahsilat");
        EXPECT_TRUE(rows.horizontalScrollBar()->maximum() == 0 ||
                    form.width() == form.screen()->availableGeometry().width())
            << form.width();
        // Cash: the kind is left empty, and the form skips the instalments.
        tab(form);
        EXPECT_EQ(field(form, "TahsilatTipi").text(), "NAKİT");
        EXPECT_FALSE(field(form, "KartNo").isEnabled());
        type(form, "Tutar", "600");
        tabUntilStored(form, 1);
        EXPECT_EQ(focused(), "TahsilatTipi") << "a new row";
        // An unknown contract keeps the person in the field.
        type(form, "TahsilatTipi", "K9");
        tab(form);
        EXPECT_EQ(focused(), "TahsilatTipi");
        type(form, "TahsilatTipi", "K3");
        tab(form);
        EXPECT_EQ(field(form, "TahsilatTipiAck").text(), "Tek çekim");
        type(form, "TaksitSayisi", "1");
        type(form, "Tutar", "600");
        // A card number that fails its check digit is refused when the row is stored.
        type(form, "KartNo", "4111111111111112");
        field(form, "golge_text").setFocus(Qt::TabFocusReason);
        settle();
        EXPECT_EQ(focused(), "KartNo");
        type(form, "KartNo", "4111111111111111");
        tabUntilStored(form, 2);
        EXPECT_EQ(gridCell(form, 1, 1), "NAKİT");
        EXPECT_EQ(gridCell(form, 1, 2), "K3");
        EXPECT_EQ(gridCell(form, 2, 2), "1");
        EXPECT_THAT(label(form, "sbInfo_0").toStdString(), testing::MatchesRegex("600.00"));
        EXPECT_THAT(label(form, "sbInfo_1").toStdString(), testing::MatchesRegex("600.00"));
        EXPECT_THAT(label(form, "sbInfo_2").toStdString(), testing::MatchesRegex("1.200.00"));
        click(form, "btnTamam");
    }}};
    EXPECT_EQ(saveSale("A00000000000001"), "");
    EXPECT_THAT(collections(), ElementsAre("NAKİT|0|600|0|0|0|0|posted", "K3|1|600|1|1|0|0|posted"));
    EXPECT_THAT(company.rows("SELECT KARTNO FROM TAHSILAT WHERE SOZKODU = 'K3'"),
                ElementsAre(testing::Not(testing::HasSubstr("4111"))));
    EXPECT_THAT(company.rows("SELECT CARI_KOD, BORC, ALACAK FROM TBLCAHAR ORDER BY INC_KEY_NUMBER"),
                ElementsAre("M001|1200|0", "M001|0|600", "M001|0|600"));
    EXPECT_THAT(company.rows("SELECT IO, TUTAR, GECERLI FROM TBLKASA ORDER BY SIRA"), ElementsAre("G|600|E"));
    EXPECT_THAT(company.rows("SELECT KAVHESKODU, HARTURU, BA, TUTAR FROM TBLBNKHESTRA ORDER BY INCKEYNO"),
                ElementsAre("BNK01|4|B|600"));
    EXPECT_THAT(company.rows("SELECT HES_KOD, SUM(IIF(BA = '1', TUTAR, -TUTAR)) FROM TBLMUHFIS GROUP BY HES_KOD "
                             "ORDER BY HES_KOD"),
                ElementsAre("100-01-001|600", "102-01-001|600", "120-01-001|0", "391-01-001|-200", "600-01-001|-1000"));
}

TEST_F(CollectionWindows, AskTheRateOfTheCustomersCurrencyForEachCollection) {
    const Person person{{[](QWidget& form) {
                             settle();
                             type(form, "Tutar", "1200");
                             tabUntilStored(form, 1);
                             click(form, "btnTamam");
                         },
                         [](QWidget& dialog) {
                             // The customer keeps no currency: the person chooses the dollar, whose buying rate that
                             // day is 40.
                             settle();
                             EXPECT_EQ(field(dialog, "doviz_tipi").text(), "0");
                             type(dialog, "doviz_tipi", "1");
                             tab(dialog);
                             EXPECT_EQ(field(dialog, "scr_doviz_tipi").text(), "USD");
                             EXPECT_EQ(field(dialog, "kur").text(), "40");
                             click(dialog, "tamam");
                         }}};
    EXPECT_EQ(saveSale("A00000000000002",
                       R"(k.yeniKavrinCore(s).Session.DataGlobal.Session.CustomPrm.Add "KASA", "CARIDOVIZ", "1")"),
              "");
    EXPECT_THAT(collections(), ElementsAre("NAKİT|0|1200|0|0|1|30|posted"));
}

TEST_F(CollectionWindows, KeepTheCollectionsEnteredWithoutAnAmountUnderTheDocumentThatThePersonNames) {
    const test::TestSession session{company};
    // Cash box 01 on 1 June 2026, document 123, customer M001.
    const std::string key = "06150000000120260601000000000000123M001";
    company.execute("INSERT INTO TAHSILAT (ENTEGREFKEY, SOZKODU, TUTAR) VALUES ('" + key + "', 'NAKİT', 40)");
    const Person person{{[](QWidget& form) {
        settle();
        EXPECT_EQ(focused(), "BelgeNo");
        EXPECT_EQ(field(form, "CariKodu").text(), "M001");
        type(form, "BelgeNo", "123");
        tab(form);
        EXPECT_EQ(focused(), "TahsilatTipi");
        EXPECT_EQ(gridCell(form, 5, 1), "40,00");
        type(form, "Tutar", "50");
        tabUntilStored(form, 2);
        click(form, "btnTamam");
    }}};
    TTahsilatFormInput invoice{.CARI_KODU = "M001",
                               .ENTEGREFKEY = "0615A00000000000009M001",
                               .FATIRS_NO = "A00000000000009",
                               .KS_KODU = "01",
                               .TARIH = today()};
    const auto stored = collectInWindow(invoice);
    ASSERT_TRUE(stored.has_value());
    EXPECT_THAT(*stored, testing::SizeIs(2));
    EXPECT_EQ(invoice.ENTEGREFKEY, key);
    EXPECT_EQ(invoice.FATIRS_NO, "123");
    EXPECT_THAT(company.rows("SELECT ENTEGREFKEY, SOZKODU, TUTAR FROM TAHSILAT ORDER BY INCKEYNO"),
                ElementsAre(key + "|NAKİT|40", key + "|NAKİT|50"));
}

TEST_F(CollectionWindows, TakeTheCustomerAndTheCardContractFromTheirLookups) {
    const test::TestSession session{company};
    const auto pick = [](int down) {
        return [down](QWidget&) {
            settle();
            auto* search = QApplication::focusWidget();
            for (int step = 0; step < down; ++step) QTest::keyClick(search, Qt::Key_Down);
            QTest::keyClick(search, Qt::Key_Return);
        };
    };
    const Person person{{[](QWidget& form) {
                             settle();
                             QTest::mouseClick(form.findChild<QToolButton*>("CariKoduRhb"), Qt::LeftButton);
                             settle();
                             EXPECT_EQ(field(form, "CariKodu").text(), "M002");
                             QTest::mouseClick(form.findChild<QToolButton*>("TahsilatTipiRhb"), Qt::LeftButton);
                             settle();
                             EXPECT_EQ(field(form, "TahsilatTipi").text(), "K3");
                             form.activateWindow();
                             QTest::keyClick(&form, Qt::Key_Escape);
                         },
                         pick(1), pick(0)}};
    TTahsilatFormInput invoice{.CARI_KODU = "M001", .FATIRS_NO = "A00000000000009", .KS_KODU = "01", .TARIH = today()};
    EXPECT_THAT(collectInWindow(invoice).value_or(std::vector<TTahsilatRec>{{}}), IsEmpty());
}

TEST_F(CollectionWindows, TakeTheNumberTheDayAndTheCustomerOfAnEarlierCollectionFromItsLookup) {
    const test::TestSession session{company};
    // Only the customer's collections are offered: not his other movements, nor another customer's collections.
    company.execute("INSERT INTO TBLCAHAR (CARI_KOD, TARIH, BELGE_NO, HAREKET_TURU, ACIKLAMA) VALUES "
                    "('M001', '20260601', '456', 'D', 'TAHSİLAT 456'), ('M001', '20260602', '789', 'D', 'ÖDEME'), "
                    "('M002', '20260603', '999', 'D', 'TAHSİLAT 999'), ('M001', '20260604', '457', 'A', 'TAHSİLAT')");
    QStringList offered;
    const Person person{{[](QWidget& form) {
                             settle();
                             QTest::mouseClick(form.findChild<QToolButton*>("BelgeNoRhb"), Qt::LeftButton);
                             settle();
                             EXPECT_EQ(field(form, "BelgeNo").text(), "456");
                             EXPECT_EQ(field(form, "CariKodu").text(), "M001");
                             EXPECT_EQ(field(form, "IsTarih").text(), "01.06.2026");
                             form.activateWindow();
                             QTest::keyClick(&form, Qt::Key_Escape);
                         },
                         [&offered](QWidget& lookup) {
                             settle();
                             auto* grid = lookup.findChild<ui::TStrGrid*>();
                             ASSERT_NE(grid, nullptr);
                             for (int row = 1; row < grid->RowCount(); ++row)
                                 if (const auto number = grid->Cells(1, row); !number.isEmpty()) offered.append(number);
                             QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
                         }}};
    TTahsilatFormInput invoice{.CARI_KODU = "M001", .FATIRS_NO = "A00000000000009", .KS_KODU = "01", .TARIH = today()};
    collectInWindow(invoice);
    EXPECT_EQ(offered, QStringList{"456"});
}

TEST_F(CollectionWindows, CollectNothingWhereTheSessionOpensNoWindow) {
    // No form opens, so nothing is collected, as before there were windows.
    EXPECT_THAT(saveSale("A00000000000004", "k.yeniKavrinCore(s).Session.DataGlobal.Session.CalismaModu = 1"),
                testing::HasSubstr("Kapalı fatura için tahsilat girilmemiş."));
    EXPECT_THAT(collections(), IsEmpty());
    EXPECT_EQ(company.row("SELECT COUNT(*) FROM TBLFATUIRS"), "0");
}

TEST_F(CollectionWindows, LeaveNothingPostedWhenThePersonPressesEscape) {
    const Person person{{[](QWidget&) {
        settle();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    }}};
    EXPECT_THAT(saveSale("A00000000000003"), testing::HasSubstr("Kapalı fatura için tahsilat girilmemiş."));
    EXPECT_THAT(collections(), IsEmpty());
    EXPECT_EQ(company.row("SELECT COUNT(*) FROM TBLFATUIRS"), "0");
    EXPECT_THAT(company.rows("SELECT * FROM TBLCAHAR"), IsEmpty());
    EXPECT_THAT(company.rows("SELECT * FROM TBLKASA"), IsEmpty());
}

TEST(MessageCollector, ShowTheComplaintsOneAtATimeAndDropThemOnOk) {
    test::startToolkit();
    test::TestCompany company;
    const test::TestSession session{company};
    THataForm collected;
    collected.inform("Belgenin kalemleri var");
    collected.HataEkle(Severity::warning, "Kapalı fatura için tahsilat girilmemiş.", 700, 0);
    collected.addError("Stok yetersiz");
    const Person person{{[](QWidget& form) {
        settle();
        // From the first complaint, with its code; a code of 0 is hidden.
        EXPECT_EQ(label(form, "lblMesaj"), "Kapalı fatura için tahsilat girilmemiş.");
        EXPECT_EQ(label(form, "lblSayac"), "2 / 3");
        EXPECT_EQ(field(form, "edKod1").text(), "700");
        EXPECT_TRUE(field(form, "edKod1").isVisibleTo(&form));
        EXPECT_FALSE(field(form, "edKod2").isVisibleTo(&form));
        EXPECT_EQ(focused(), "btnTamam");
        click(form, "btnIleri");
        EXPECT_EQ(label(form, "lblMesaj"), "Stok yetersiz");
        EXPECT_FALSE(form.findChild<QPushButton*>("btnIleri")->isEnabled());
        click(form, "btnGeri");
        click(form, "btnGeri");
        EXPECT_EQ(label(form, "lblMesaj"), "Belgenin kalemleri var.");
        EXPECT_FALSE(form.findChild<QPushButton*>("btnGeri")->isEnabled());
        EXPECT_FALSE(field(form, "edKod1").isVisibleTo(&form));
        click(form, "btnTamam");
    }}};
    collected.HatalariGoster();
    EXPECT_THAT(collected.entries(), IsEmpty());

    // Closed without OK, the window leaves them to the owner.
    collected.addError("Stok yetersiz");
    const Person closing{{[](QWidget& form) {
        settle();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        EXPECT_FALSE(form.isVisible());
    }}};

    collected.HatalariGoster();
    EXPECT_THAT(collected.entries(), testing::SizeIs(1));
    collected.clear();

    // Information alone is dropped without a window.
    collected.inform("Kaydedildi");
    collected.HatalariGoster();
    EXPECT_THAT(collected.entries(), IsEmpty());
}

} // namespace
} // namespace talvoren
