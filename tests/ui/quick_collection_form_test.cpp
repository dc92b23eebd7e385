/*
 * Runs the quick collection form through ServerWindows::collect, with a Desk that supplies the
 * answers the form asks for. The Desk knows customer M001 and contract K3, notes the key under
 * which rows are opened and hands back the rows set in kept. The steps of a Person are set up
 * before collect, which returns when the form has closed. The tests then look at the answer, which
 * holds the rows after btnTamam and is empty when the person leaves by Escape.
 */
#include "collection_windows.hpp"

namespace talvoren {
namespace {

/// Refuses a row of more than 1000, in the amount.
class Desk final : public CollectionDesk {
public:
    // K3 is the one code with a name; any other gets nullopt.
    std::optional<std::string> contractName(const std::string& code) override {
        return code == "K3" ? std::optional<std::string>{"Tek çekim"} : std::nullopt;
    }
    bool currencyKnown(std::int32_t) override { return false; }
    double todaysRate(std::int32_t) override { return 0; }
    bool cardNumberValid(const std::string&) override { return true; }
    bool codeKnown(Code, const std::string&) override { return true; }
    std::optional<CollectionCustomer> customer(const std::string& code) override {
        return code == "M001" ? std::optional<CollectionCustomer>{{"Birinci müşteri", "P1"}} : std::nullopt;
    }
    CollectionRows openRows(const std::string& customer, const std::string& document,
                            const std::string& dateText) override {
        // Notes the key asked for but hands back kept whatever the key is, so a test fills kept
        // before the form runs.
        opened.push_back(customer + "|" + document + "|" + dateText);
        return kept;
    }
    std::optional<std::string> refusal(CollectionEntry& entry) override {
        // The answer names the field that the form goes back to. Exactly 1000 still passes; 1200
        // does not.
        if (entry.amount > 1000) return "Tutar";
        return std::nullopt;
    }

    std::vector<std::string> opened;
    CollectionRows kept;
};

/// A form without an amount, on 5 March 2024 at cash box 01, whose customer and document the person names.
const QuickCollectionSheet withoutAmount{.cashBox = "01", .dateText = "05.03.2024", .showDate = true, .salesmen = true};

TEST(QuickCollectionForm, LeaveWithOkOnlyWhenTheRowsMakeUpTheAmount) {
    test::startToolkit();
    test::TestCompany company;
    const test::TestSession session{company};
    Desk desk;
    QStringList boxes;
    const auto answerBox = [&boxes](QWidget& box) {
        // The text is taken first, as Return presses the default button and ends the box.
        boxes << static_cast<QMessageBox&>(box).text();
        QTest::keyClick(&box, Qt::Key_Return);
    };
    // The steps go to the windows in the order in which they open: the form first, then two boxes
    // that come up while the form's step is still running.
    const Person person{{[](QWidget& form) {
                             settle();
                             type(form, "Tutar", "1200");
                             // Leaving the amount for this field offers the row to the desk, which
                             // refuses it.
                             field(form, "golge_text").setFocus(Qt::TabFocusReason);
                             settle();
                             EXPECT_EQ(focused(), "Tutar") << "the server refuses the row";
                             // Nothing was stored, so the first row of the grid is still empty.
                             EXPECT_EQ(gridCell(form, 1, 1), "");
                             type(form, "Tutar", "500");
                             tabUntilStored(form, 1);
                             click(form, "btnTamam"); // 500 of 800: refused
                             form.activateWindow();
                             QTest::keyClick(&form, Qt::Key_Escape); // a row would be lost
                             // The default answer of the box keeps the form open.
                             ASSERT_TRUE(form.isVisible());
                             form.activateWindow();
                             type(form, "TahsilatTipi", "K3");
                             tab(form);
                             type(form, "Tutar", "300");
                             tabUntilStored(form, 2);
                             // 500 + 300 makes up the 800 asked for, so this time the form closes
                             // with its rows.
                             click(form, "btnTamam");
                         },
                         answerBox, answerBox}};
    const auto answer =
        ui::ServerWindows{}.collect(sessionWindowHost(), {.amount = 800, .dateText = "01.06.2026"}, desk);
    ASSERT_TRUE(answer.has_value());
    ASSERT_THAT(answer->entries, testing::SizeIs(2));
    // No contract was typed for this row, so NAKİT is what the form puts in by itself.
    EXPECT_EQ(answer->entries[0].contract, "NAKİT");
    EXPECT_EQ(answer->entries[0].amount, 500);
    EXPECT_EQ(answer->entries[1].contract, "K3");
    EXPECT_EQ(answer->entries[1].amount, 300);
    // One box for the short sum and one for Escape; the refused row of 1200 put up none.
    EXPECT_THAT(boxes, testing::SizeIs(2));
}

TEST(QuickCollectionForm, WithoutAnAmountTakeTheRowsOfTheCustomerAndDocumentThatThePersonNames) {
    test::startToolkit();
    test::TestCompany company;
    const test::TestSession session{company};
    Desk desk;
    // The kept row takes the first place in the grid, so the row typed further down is stored as
    // row 2.
    desk.kept.entries = {{.contract = "NAKİT", .amount = 40}};
    const Person person{{[&desk](QWidget& form) {
        settle();
        EXPECT_TRUE(form.findChild<QWidget*>("pnlUst")->isEnabled());
        EXPECT_EQ(focused(), "BelgeNo");
        type(form, "BelgeNo", "123");
        tab(form);
        EXPECT_EQ(focused(), "IsTarih");
        // Leaving the panel without a customer goes back to it.
        tab(form);
        EXPECT_EQ(focused(), "CariKodu");
        EXPECT_THAT(desk.opened, IsEmpty());
        type(form, "CariKodu", "M009");
        tab(form);
        EXPECT_EQ(focused(), "CariKodu") << "an unknown customer";
        type(form, "CariKodu", "M001");
        tab(form);
        EXPECT_EQ(field(form, "CariKoduAck").text(), "Birinci müşteri");
        EXPECT_EQ(field(form, "PlasiyerKodu").text(), "P1");
        // With the customer known, two more tabs leave the top panel, and now the rows are opened,
        // once.
        tab(form);
        tab(form);
        EXPECT_THAT(desk.opened, ElementsAre("M001|123|05.03.2024"));
        // The panel is shut while the rows are open, so the key they were read under cannot change
        // beneath them.
        EXPECT_FALSE(form.findChild<QWidget*>("pnlUst")->isEnabled());
        EXPECT_EQ(focused(), "TahsilatTipi");
        EXPECT_EQ(gridCell(form, 5, 1), "40,00") << "the rows kept under that key";
        EXPECT_EQ(field(form, "PlasiyerKodu").text(), "P1") << "the customer's salesman for new rows";
        type(form, "Tutar", "25");
        tabUntilStored(form, 2);
        click(form, "btnTamam"); // no amount to make up
    }}};
    const auto answer = ui::ServerWindows{}.collect(sessionWindowHost(), withoutAmount, desk);
    ASSERT_TRUE(answer.has_value());
    EXPECT_EQ(answer->customerCode, "M001");
    EXPECT_EQ(answer->documentNumber, "123");
    ASSERT_THAT(answer->entries, testing::SizeIs(2));
    // The kept row comes before the new one in the answer.
    EXPECT_EQ(answer->entries[1].amount, 25);
    EXPECT_EQ(answer->entries[1].salesmanCode, "P1");
}

TEST(QuickCollectionForm, LockTheRowsThatTheBankHasHandled) {
    test::startToolkit();
    test::TestCompany company;
    const test::TestSession session{company};
    Desk desk;
    // openRows hands this back with the rows, and the form then shuts both the collection panel
    // and the menu.
    desk.kept.bankLocked = true;
    QString told;
    // The second step is given the box, so the first one leaves the form here for it. A QPointer
    // turns null if the form is deleted in between.
    QPointer<QWidget> opened;
    auto sheet = withoutAmount;
    sheet.customerCode = "M001";
    sheet.documentNumber = "000000000000007";
    sheet.documentNumberFixed = true; // the next cash voucher's
    const Person person{{[&opened](QWidget& form) {
                             opened = &form;
                             settle();
                             EXPECT_FALSE(field(form, "BelgeNo").isEnabled());
                             // The fixed number shuts BelgeNo, so the focus starts at the
                             // customer.
                             EXPECT_EQ(focused(), "CariKodu");
                             tab(form);
                             tab(form);
                             settle();
                             EXPECT_FALSE(form.findChild<QWidget*>("pnlTahsilat")->isEnabled());
                             EXPECT_FALSE(form.findChild<QWidget*>("pnlMenu")->isEnabled());
                         },
                         [&told, &opened](QWidget& box) {
                             told = static_cast<QMessageBox&>(box).text();
                             QTest::keyClick(&box, Qt::Key_Return);
                             settle();
                             // Nothing was changed, so the person may leave.
                             ASSERT_TRUE(opened);
                             opened->activateWindow();
                             QTest::keyClick(opened.data(), Qt::Key_Escape);
                         }}};
    EXPECT_FALSE(ui::ServerWindows{}.collect(sessionWindowHost(), sheet, desk).has_value());
    // The document number reaches the desk with its leading zeros.
    EXPECT_THAT(desk.opened, ElementsAre("M001|000000000000007|05.03.2024"));
    EXPECT_EQ(told, "belge ile ilgili tahsilat işlemi yapıldığı için değişiklik yapamazsınız.");
}

TEST(QuickCollectionForm, TakeACurrencyFromTheLookupOverTheSystemsTable) {
    test::startToolkit();
    test::TestCompany company;
    company.addSample();
    const test::TestSession session{company};
    Desk desk;
    auto sheet = withoutAmount;
    sheet.currencyTracked = true;
    sheet.multiCurrencyCustomers = true;
    // The lookup reads this table. The Desk knows no currency, so the 1 expected below does not
    // come from it.
    sheet.currencyTable = QualifiedTableName("Kavrin", "KUR").str();
    const Person person{{[](QWidget& form) {
                             settle();
                             QTest::mouseClick(form.findChild<QToolButton*>("DovizTipiRhb"), Qt::LeftButton);
                             // The step for the lookup runs while this one waits, and the chosen
                             // currency is in the field afterwards.
                             settle();
                             EXPECT_EQ(field(form, "DovizTipi").text(), "1");
                             form.activateWindow();
                             QTest::keyClick(&form, Qt::Key_Escape);
                         },
                         [](QWidget&) {
                             settle();
                             // The key goes to whichever widget the lookup has focused, so the
                             // step takes the entry on which the lookup opens.
                             QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
                         }}};
    // A currency alone makes no row, so Escape closes the form without a box to answer.
    EXPECT_FALSE(ui::ServerWindows{}.collect(sessionWindowHost(), sheet, desk).has_value());
}

} // namespace
} // namespace talvoren
