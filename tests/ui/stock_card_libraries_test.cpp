#include "stock_card_fixture.hpp"

namespace talvoren {
namespace {

// Goes into the INSERTs unquoted, as a binary literal. The statements write 70 beside it in
// BILGIBOYUT and one test checks the colour of pixel (1, 1), so another picture needs both
// changed.
constexpr std::string_view bitmap =
    "0x424d46000000000000003e0000002800000002000000020000000100010000000000080000000000000000000000020000000200000030201"
    "000000000000000000000000000";

/// The suite's picture library and multi-language entry as the card reaches them: what each was asked.
class SuiteLibraries final : public PictureLibraryPort, public MultiLanguagePort {
public:
    // Besides noting the request, it inserts a real EVRAK row, which is how yeni.bmp can appear on
    // the card afterwards.
    bool EvrakSakla(const std::string& tableName, const std::string& fileName, const std::string& code,
                    const std::string&, bool insert, int tableType, std::int32_t) override {
        asked.push_back(fmt::format("store {} {} {} {}", tableName, code, insert, tableType));
        TXQuery query;
        query.ExecSQL(trustedSql(fmt::format("INSERT INTO EVRAK (TABLOTIPI, KOD, EVRAKTIPI, DOSYAADI, BILGIBOYUT, "
                                             "BILGI) VALUES ({}, '{}', 0, 'yeni.bmp', 70, {})",
                                             tableType, code, bitmap)));
        return fileName.empty();
    }
    // Leaves no trace in asked, so a call to it would not make a test fail.
    int Listele(int, const std::string&, const std::string&) override { return -1; }
    void MultiLanguageDataEntry(const std::string& text, int number) override {
        asked.push_back(fmt::format("languages {} {}", text, number));
    }

    std::vector<std::string> asked;
};

class StockCardWithLibraries : public testing::Test {
protected:
    StockCardWithLibraries() { demo.addSample(); }
    // The body runs before the members are destroyed, so open cards close while the session and
    // company still exist.
    ~StockCardWithLibraries() override { closeCards(); }

    Ports plugged() {
        auto ports = builtInLibraries();
        // Both ports share one object, which keeps a single ordered list across them.
        ports.plug<PictureLibraryPort>(libraries);
        ports.plug<MultiLanguagePort>(libraries);
        return ports;
    }

    // Declared first because members are built in this order: the toolkit starts before the
    // company and the session.
    struct Toolkit {
        Toolkit() { test::startToolkit(); }
    } toolkit;
    test::TestCompany demo;
    std::shared_ptr<SuiteLibraries> libraries = std::make_shared<SuiteLibraries>();
    test::TestSession session{demo, plugged()};
};

QWidget& openCard(const char* code) {
    std::int32_t opened = 0;
    // EXPECT rather than ASSERT, since a fatal assertion cannot be used in a function that returns
    // a value.
    EXPECT_EQ(SabitKartAc(12, code, &opened), TALVOREN_OK) << talvoren_last_error();
    return test::workingWindow("StokPageForm");
}

std::string shownPicture(QWidget& form) {
    const auto* document = test::child<ui::TKavImage>(form, "NISTOK").current();
    return document != nullptr ? document->fileName : "none";
}

TEST_F(StockCardWithLibraries, ShowTheStoredItemsPictureAddOneAndDeleteItButNoneOnANewCard) {
    demo.execute(fmt::format("INSERT INTO EVRAK (TABLOTIPI, KOD, EVRAKTIPI, ACIKLAMA, DOSYAADI, BILGIBOYUT, BILGI) "
                             "VALUES (1, 'K001', 0, 'Ön', 'k001.bmp', 70, {0}), (2, 'K002', 0, 'Cari', 'cari.bmp', 70, "
                             "{0})",
                             bitmap));
    auto& form = openCard("K001");
    auto& picture = test::child<ui::TKavImage>(form, "NISTOK");
    EXPECT_EQ(shownPicture(form), "k001.bmp");
    EXPECT_EQ(picture.Picture().pixel(1, 1), qRgb(0x10, 0x20, 0x30));

    goTo(form, "K002");
    EXPECT_EQ(shownPicture(form), "none") << "an account's picture of the same code is not the item's";
    picture.button(ui::TKavImage::add).click();
    test::settle();
    EXPECT_THAT(libraries->asked, ElementsAre("store Stok K002 true 1"));
    EXPECT_EQ(shownPicture(form), "yeni.bmp");

    // The answer is arranged before the click that brings up the question.
    const auto answered = test::answerNextBox(QMessageBox::Yes);
    picture.button(ui::TKavImage::remove).click();
    test::settle();
    EXPECT_TRUE(*answered);
    EXPECT_TRUE(test::showActive(form));
    EXPECT_EQ(shownPicture(form), "none");
    EXPECT_EQ(demo.row("SELECT COUNT(*) FROM EVRAK WHERE KOD = 'K002' AND TABLOTIPI = 1"), "0");

    // Going back to a card that has a picture makes the next check count: after F8 the picture
    // must go, not merely stay absent.
    goTo(form, "K001");
    EXPECT_EQ(shownPicture(form), "k001.bmp");
    press(Qt::Key_F8);
    EXPECT_EQ(shownPicture(form), "none") << "a new card has no picture";
    EXPECT_FALSE(picture.button(ui::TKavImage::add).isEnabled());
    form.close();
    test::settle();
}

TEST_F(StockCardWithLibraries, EnterTheItemsTextsInOtherLanguagesWhereTheCompanyHasTheEntry) {
    auto& hidden = openCard("K001");
    EXPECT_FALSE(hidden.findChild<QAction*>("YabancDilGirii1")->isVisible()) << "the switch is off";
    hidden.close();
    test::settle();

    session->CustomPrm.Add("SABITKART", "YABANCIDILGIRISI", "E");
    auto& form = openCard("K001");
    auto* entry = form.findChild<QAction*>("YabancDilGirii1");
    ASSERT_TRUE(entry->isVisible());
    entry->trigger();
    test::settle();
    // F8 leaves the card without a code, so the second trigger must add nothing and the list keeps
    // its one entry.
    press(Qt::Key_F8);
    entry->trigger();
    test::settle();
    EXPECT_THAT(libraries->asked, ElementsAre("languages K001 0")) << "nothing for a card without a code";
    form.close();
    test::settle();
}

} // namespace
} // namespace talvoren
