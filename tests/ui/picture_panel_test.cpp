/*
 * Tests the panel that shows the pictures and files stored in EVRAK for one record, which is
 * picked by a table type and a code. The fixture fills the table, plugs in a library that notes
 * what it is asked, and puts the panel on a form. Setting the code loads the list, and the tests
 * then move through it with the panel's own buttons and read the current file, the picture and the
 * signals. The library writes to the same table that the panel reads, so a file stored through it
 * turns up in the panel.
 */
#include "core/data/query.hpp"
#include "core/ports.hpp"
#include "core/rights/rights.hpp"
#include "core/services/window_host.hpp"
#include "suite/built_in_libraries.hpp"
#include "ui/controls/picture_panel.hpp"
#include "ui/forms/plain_form.hpp"
#include "ui/test_toolkit.hpp"

#include <fmt/core.h>
#include <gmock/gmock.h>

#include <QApplication>
#include <QMessageBox>
#include <QTimer>

namespace talvoren {
namespace {

using testing::ElementsAre;

// Both contents are written as SQL binary literals, so they go into the INSERT without quotes.
constexpr std::string_view jpeg =
    "0xffd8ffe000104a46494600010100000100010000ffdb0043000302020302020303030304030304050805050404050a070706080c0a0c0c0b0a0b0b0d0e12100d0e110e0b0b1016101113141515150c0f171816141812141514ffdb00430103040405040509050509140d0b0d1414141414141414141414141414141414141414141414141414141414141414141414141414141414141414141414141414ffc00011080001000203011100021101031101ffc40014000100000000000000000000000000000008ffc40014100100000000000000000000000000000000ffc4001501010100000000000000000000000000000709ffc40014110100000000000000000000000000000000ffda000c03010002110311003f003a03154dffd9";
constexpr std::string_view bitmap =
    "0x424d46000000000000003e0000002800000002000000020000000100010000000000080000000000000000000000020000000200000030201000000000000000000000000000";

/// The picture library as the panel sees it: what it was asked, and a row in EVRAK for each file it stores.
class PictureLibrary final : public PictureLibraryPort {
public:
    bool EvrakSakla(const std::string& tableName, const std::string& fileName, const std::string& code,
                    const std::string& description, bool insert, int tableType, std::int32_t number) override {
        // Noted before the file name is looked at, so a call that is turned down leaves its trace
        // as well.
        stored.push_back(
            fmt::format("{} {} {} {} {} {} {}", tableName, fileName, code, description, insert, tableType, number));
        if (fileName.empty()) return false;
        TXQuery query;
        query.ExecSQL(sql("INSERT INTO EVRAK (TABLOTIPI, KOD, EVRAKTIPI, DOSYAADI) VALUES ({}, {}, 1, {})", tableType,
                          code, fileName));
        return true;
    }
    // The arguments are ignored: the test decides beforehand which position the person picks.
    int Listele(int, const std::string&, const std::string&) override { return position; }

    std::vector<std::string> stored;
    int position = -1;
};

class PicturePanel : public testing::Test {
protected:
    PicturePanel() {
        // Type 1 with code S1 has three documents: on.jpg, teklif.pdf and arka.bmp, in the order
        // the tests step through them. The row of type 2 has the same code, so it would show up if
        // the panel ignored the type. S3 has a JPEG name but no content.
        demo.execute(fmt::format("INSERT INTO EVRAK (TABLOTIPI, KOD, EVRAKTIPI, ACIKLAMA, DOSYAADI, BILGIBOYUT, BILGI) "
                                 "VALUES (1, 'S1', 0, 'Ön', 'on.jpg', 286, {}), (1, 'S1', 1, 'Teklif', 'teklif.pdf', "
                                 "5, 0x255044462D), (1, 'S1', 0, 'Arka', 'arka.bmp', 70, {}), (2, 'S1', 0, 'Cari', "
                                 "'cari.bmp', 70, {}), (1, 'S3', 0, 'Boş', 'bos.jpg', 0, NULL)",
                                 jpeg, bitmap, bitmap));
        panel.setGeometry(10, 10, 170, 190);
        form.resize(300, 220);
        test::showActive(form);
    }

    Ports withLibrary() {
        // Runs while the session member is being built, so library has to be declared before
        // session. The fixture keeps its own pointer to read what was stored.
        auto ports = builtInLibraries();
        ports.plug<PictureLibraryPort>(library);
        return ports;
    }

    /// The user loses the right to add documents of the session's program.
    void withoutInsertRight() {
        // The session stops being an administrator's, and the whole rights table is replaced by
        // one row that refuses KAYIT with 'H' and grants the other three with 'E'. The rights are
        // then loaded again from that row.
        session->AdminMi = false;
        demo.execute(fmt::format("DELETE FROM TBLKULLANPROGP INSERT INTO TBLKULLANPROGP (SUBE_KODU, KULLANICI_NO, "
                                 "MODUL_NO, PROGRAM_NO, SORGU, KAYIT, DUZELTME, SILME) VALUES (0, {}, {}, {}, 'E', "
                                 "'H', 'E', 'E')",
                                 session->KullaniciNo, session->GetModulNo(), session->GetProgramNo()));
        ASSERT_TRUE(KullaniciHaklariniYukle(session->KullaniciNo));
    }

    // Hands the path straight to the panel, without playing the drag that would bring it.
    void drop(const QString& path) { panel.filesDropped({path}); }

    void click(ui::TKavImage::Button button) {
        panel.button(button).click();
        // Lets whatever the click has queued run before the test looks at the panel.
        QApplication::processEvents();
    }

    std::string shownFile() const { return panel.current() != nullptr ? panel.current()->fileName : "none"; }

    // The order of these members matters: the toolkit has to be up before the form and panel,
    // which are widgets, and the panel needs the form as its parent. They are destroyed the other
    // way round, so the panel goes before its form.
    struct Toolkit {
        Toolkit() { test::startToolkit(); }
    } toolkit;
    test::TestCompany demo;
    std::shared_ptr<PictureLibrary> library = std::make_shared<PictureLibrary>();
    test::TestSession session{demo, withLibrary()};
    ui::TKavForm form{sessionWindowHost(), nullptr, ui::WithModule{5, 12}};
    ui::TKavImage panel{&form};
};

TEST_F(PicturePanel, ShowsTheRecordsPicturesAndFilesOneAtATime) {
    std::vector<int> shown;
    QObject::connect(&panel, &ui::TKavImage::OnPictureShown,
                     [&](ui::TKavImage*, int number, const QString&, const QString&) { shown.push_back(number); });
    EXPECT_FALSE(panel.button(ui::TKavImage::next).isEnabled());
    // Each button shows its glyph from the graphics library, and says what it does in its hint.
    for (int index = 0; index < ui::TKavImage::buttonCount; ++index) {
        const auto& button = panel.button(static_cast<ui::TKavImage::Button>(index));
        EXPECT_FALSE(button.icon().isNull()) << index;
        EXPECT_EQ(button.text(), "") << index;
        EXPECT_NE(button.toolTip(), "") << index;
    }
    panel.setTableType(ui::TTableType::ttStok);
    // The blanks around the code are dropped, so this finds the rows of S1.
    panel.setCode(" S1 ");
    ASSERT_TRUE(panel.listOpen());
    EXPECT_TRUE(panel.button(ui::TKavImage::next).isEnabled());
    EXPECT_EQ(shownFile(), "on.jpg");
    ASSERT_EQ(panel.Picture().size(), QSize(2, 1));
    // JPEG does not keep colours exactly, so the red pixel is only held to limits; the bitmap
    // further down is compared to the exact value.
    EXPECT_GT(qRed(panel.Picture().pixel(0, 0)), 200);
    EXPECT_LT(qGreen(panel.Picture().pixel(0, 0)), 60);
    EXPECT_THAT(panel.informationText().toStdString(), testing::HasSubstr("on.jpg"));
    EXPECT_THAT(panel.informationText().toStdString(), testing::HasSubstr("286 bytes"));

    // At either end of the list the step has no effect: prior stays on on.jpg here, and next stays
    // on arka.bmp below.
    click(ui::TKavImage::prior);
    EXPECT_EQ(shownFile(), "on.jpg");
    click(ui::TKavImage::next);
    EXPECT_EQ(shownFile(), "teklif.pdf");
    EXPECT_TRUE(panel.Picture().isNull());
    click(ui::TKavImage::next);
    EXPECT_EQ(shownFile(), "arka.bmp");
    EXPECT_EQ(panel.Picture().pixel(1, 1), qRgb(0x10, 0x20, 0x30));
    click(ui::TKavImage::next);
    EXPECT_EQ(shownFile(), "arka.bmp");
    click(ui::TKavImage::first);
    EXPECT_EQ(shownFile(), "on.jpg");
    // Only a picture coming into view sends the signal: 1 when the code was set, 3 at arka.bmp and
    // 1 on the way back. The second document is a PDF and sends none, nor do the steps that went
    // nowhere.
    EXPECT_THAT(shown, ElementsAre(1, 3, 1));

    click(ui::TKavImage::information);
    EXPECT_TRUE(panel.informationOpen());
    click(ui::TKavImage::information);
    EXPECT_FALSE(panel.informationOpen());

    // A code of blanks counts as no code: the list closes, and the picture and the buttons go with
    // it.
    panel.setCode("   ");
    EXPECT_FALSE(panel.listOpen());
    EXPECT_FALSE(panel.button(ui::TKavImage::first).isEnabled());
    EXPECT_TRUE(panel.Picture().isNull());
}

TEST_F(PicturePanel, GoesToTheDocumentChosenFromTheLibrarysList) {
    panel.setTableType(ui::TTableType::ttStok);
    panel.setCode("S1");
    // Positions count from 1, so 3 is arka.bmp. 0 leads to the first document even from the third.
    // Before -1 the panel already stands on the first, and it is still there afterwards.
    for (const auto& [position, file] : std::initializer_list<std::pair<int, const char*>>{
             {3, "arka.bmp"}, {0, "on.jpg"}, {2, "teklif.pdf"}, {1, "on.jpg"}, {-1, "on.jpg"}}) {
        library->position = position;
        click(ui::TKavImage::list);
        EXPECT_EQ(shownFile(), file) << position;
    }
}

TEST_F(PicturePanel, DeletesTheDocumentShownAfterAYes) {
    panel.setTableType(ui::TTableType::ttStok);
    panel.setCode("S1");
    click(ui::TKavImage::next);
    // The answer is arranged before the click, because the question comes up while the click is
    // running. The flag tells that the box really appeared.
    const auto yes = test::answerNextBox(QMessageBox::Yes);
    click(ui::TKavImage::remove);
    EXPECT_TRUE(*yes);
    // Two of the three rows are left, and the panel falls back to on.jpg.
    EXPECT_EQ(demo.row("SELECT COUNT(*) FROM EVRAK WHERE KOD = 'S1' AND TABLOTIPI = 1"), "2");
    EXPECT_EQ(demo.row("SELECT COUNT(*) FROM EVRAK WHERE DOSYAADI = 'teklif.pdf'"), "0");
    EXPECT_EQ(shownFile(), "on.jpg");

    panel.setReadOnly(true);
    EXPECT_FALSE(panel.button(ui::TKavImage::remove).isEnabled());
    EXPECT_FALSE(panel.button(ui::TKavImage::add).isEnabled());
    EXPECT_TRUE(panel.button(ui::TKavImage::next).isEnabled());
}

TEST_F(PicturePanel, StoresADroppedFileOnlyWithTheRightToAddOne) {
    // The fixture has no rows of this type, so the dropped file becomes the only document and the
    // one shown.
    panel.setTableType(ui::TTableType::ttSiparis);
    panel.setCode("S1");
    drop("/tmp/siparis.pdf");
    // The two blanks after S1 enclose an empty description; 12 is the table type and 0 the number.
    EXPECT_THAT(library->stored, ElementsAre("Sipariş /tmp/siparis.pdf S1  true 12 0"));
    EXPECT_EQ(shownFile(), "/tmp/siparis.pdf");

    library->stored.clear();
    withoutInsertRight();
    panel.setReadOnly(false);
    // Read-only is off, yet add stays disabled because the right is gone; remove has its right and
    // stays enabled.
    EXPECT_FALSE(panel.button(ui::TKavImage::add).isEnabled());
    EXPECT_TRUE(panel.button(ui::TKavImage::remove).isEnabled());
    // A drop does not pass through the add button, so the panel has to check the right here too.
    // The click after it does nothing, since Qt ignores clicks on a disabled button.
    drop("/tmp/ikinci.pdf");
    click(ui::TKavImage::add);
    EXPECT_TRUE(library->stored.empty());
    // The one row is that of the first drop.
    EXPECT_EQ(demo.row("SELECT COUNT(*) FROM EVRAK WHERE TABLOTIPI = 12"), "1");
}

TEST_F(PicturePanel, StopsQueryingForGoodWhenItsListFails) {
    demo.execute("DROP TABLE EVRAK");
    // The query fails on the absent table, but the error stays inside the panel and only leaves
    // the list closed.
    panel.setCode("S1");
    EXPECT_FALSE(panel.listOpen());
    demo.execute("CREATE TABLE EVRAK (KAYITNO INT, TABLOTIPI SMALLINT, KOD VARCHAR(35), EVRAKTIPI SMALLINT, ACIKLAMA "
                 "VARCHAR(255), KAYITTAR DATETIME, DUZELTTAR DATETIME, DOSYAADI VARCHAR(255), BILGIBOYUT INT, BILGI "
                 "VARBINARY(MAX))");
    demo.execute("INSERT INTO EVRAK (KAYITNO, TABLOTIPI, KOD, EVRAKTIPI, DOSYAADI) VALUES (1, 0, 'S2', 1, 'a.pdf')");
    // The table is back, but the panel remembers the failure, and setting new codes does not open
    // the list again.
    panel.setCode("S2");
    panel.setCode("S1");
    EXPECT_FALSE(panel.listOpen());
    EXPECT_FALSE(panel.button(ui::TKavImage::first).isEnabled());
}

TEST_F(PicturePanel, SaysWhenAJpegHasNoContent) {
    panel.setTableType(ui::TTableType::ttStok);
    try {
        // Setting the code shows the first document at once, so the error about the empty content
        // comes out of this call.
        panel.setCode("S3");
        // Reached only if nothing was thrown.
        ADD_FAILURE() << "an empty JPEG was shown";
    } catch (const std::exception& failure) {
        EXPECT_STREQ(failure.what(), "JPEG bilgisi okunamadı !...");
    }
}

} // namespace
} // namespace talvoren
