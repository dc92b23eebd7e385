/*
 * Prints barcode labels from stock cards, price lists and documents, and reads them back from the
 * PDF with a barcode decoder and pdftotext. The Labels fixture fills a TBarkodBilgi with
 * selection, design and count and passes it to the printing members; DocumentLabels does the same
 * for the lines of a saved invoice. Both send the port "Etiket" to a file, so a file that does not
 * exist proves that nothing was printed. Failures are compared as code, message and detail.
 */
#include "platform/automation/failure.hpp"
#include "platform/base/text.hpp"
#include "printing.hpp"
#include "printing/labels/label_members.hpp"
#include "printing/labels/label_sheet.hpp"
#include "printing/page/painter.hpp"
#include "root/arguments/label_filter.hpp"
#include "root/objects/merkez.hpp"
#include "support/documents/test_document.hpp"
#include "support/temporary_folder.hpp"

#include <fmt/ranges.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <memory>
#include <variant>

namespace talvoren::test {
namespace {

using namespace testing;

/// Where the labels of the default size stand: 63.5 by 38.1 mm, three across and seven down, the sheet's margins round
/// them alike.
struct Cell {
    static constexpr double width = 63.5;
    static constexpr double height = 38.1;
    static constexpr int across = 3;
    static constexpr int down = 7;
    // What the columns leave free is shared by both sides: (210 - 3 × 63.5) / 2 = 9.75 mm at the
    // left and (297 - 7 × 38.1) / 2 = 15.15 mm at the top.
    static constexpr double left = (210 - across * width) / 2;
    static constexpr double top = (297 - down * height) / 2;
};

/// The values of the barcodes on the sheet's labels, as a decoder reads them from the picture of each label (it takes
/// equal barcodes in one picture for one), sorted, one a line.
std::string barcodesOn(const std::filesystem::path& sheet) {
    const auto picture = std::filesystem::path{sheet}.replace_extension(".png").string();
    std::string found;
    // A sheet that was not printed gives no page count, and std::stoi then throws, so a missing
    // file is not taken for an empty one.
    const int pages = std::stoi(commandOutput("pdfinfo " + sheet.string() + " | sed -n 's/^Pages: *//p'"));
    // The 150 has to match pdftoppm's -r below; otherwise the pictures would be cut out beside the
    // labels.
    constexpr double dotsPerMillimetre = 150 / 25.4;
    const auto dots = [&](double millimetres) { return static_cast<int>(millimetres * dotsPerMillimetre); };
    for (int page = 1; page <= pages; ++page)
        for (int cell = 0; cell < Cell::across * Cell::down; ++cell) {
            // Each cell is cut out as a picture of its own, overwriting the last. Cell 4 is in
            // column 1 of row 1: x = 9.75 + 63.5 = 73.25 mm, or 432 dots, and y = 15.15 + 38.1 =
            // 53.25 mm, or 314 dots. The last four characters of the picture's name are dropped
            // because pdftoppm adds ".png" itself.
            commandOutput(
                fmt::format("pdftoppm -r 150 -f {0} -l {0} -x {1} -y {2} -W {3} -H {4} -png -singlefile {5} {6}", page,
                            dots(Cell::left + cell % Cell::across * Cell::width),
                            dots(Cell::top + cell / Cell::across * Cell::height), dots(Cell::width), dots(Cell::height),
                            sheet.string(), picture.substr(0, picture.size() - 4)));
            const auto read = commandOutput("zbarimg -q --raw " + picture);
            // Leaves this page only; the next page starts again at its first cell.
            if (read.empty()) break; // The labels fill the cells in order.
            found += read;
        }
    auto values = split(found, "\n");
    std::erase(values, "");
    // Sorting makes the result independent of the order of printing, so these values say how many
    // labels there are of each item, not where they stand.
    std::sort(values.begin(), values.end());
    return fmt::format("{}\n", fmt::join(values, "\n"));
}

/// The printing object that the members report through.
struct Reporter : TMerkez {
    Reporter() : TMerkez{nullptr} {}
};

struct Labels : Printing {
    // The prices are laid out round 1 March: K001 has one price in force and one from June, K002 a
    // sales price beside a purchase price, and K003 a price that ended in January. Tests that need
    // another date, design or selection change info afterwards.
    Labels() {
        demo.addSample();
        demo.setSetting(portsKey, "Etiket", sheet.string());
        demo.execute("INSERT INTO BARKODMAS (DIZAYN_KODU, PRINTER_TIPI) VALUES ('RAF', 'B'), ('LAZER', '4')\n"
                     "INSERT INTO TBLSTOKFIAT (STOKKODU, A_S, BASTAR, BITTAR, FIYAT1) VALUES "
                     "('K001', 'S', '2026-01-01', NULL, 100), ('K001', 'S', '2026-06-01', NULL, 120), "
                     "('K002', 'S', '2026-02-01', NULL, 25), ('K003', 'S', '2026-01-01', '2026-01-31', 50), "
                     "('K002', 'A', '2026-01-01', NULL, 12)");
        open();
        info->DizaynKodu = "RAF";
        info->FiyatListesi = TFiyatListesi::flSatis;
        info->Tarih = DateTime::of(2026, 3, 1);
    }

    std::string barcodes() { return barcodesOn(sheet); }
    std::string texts() { return commandOutput("pdftotext -layout " + sheet.string() + " -"); }

    /// Code, message and detail of the member's failure.
    std::string failure(auto member) {
        // Only ReportedError is turned into text. Another exception passes through and fails the
        // test, so it cannot be mistaken for a refusal.
        try {
            member(*reporter, info.get());
        } catch (const ReportedError& error) {
            const auto& report = error.report();
            return fmt::format("{}|{}|{}", report.code, report.message, report.detail);
        }
        return "no failure";
    }

    // Set before the constructor's body runs, which writes this path into the port's setting.
    std::filesystem::path sheet = demo.home() / "etiket.pdf";
    Ref<Reporter> reporter = makeObject<Reporter>();
    Ref<TBarkodBilgi> info = makeObject<TBarkodBilgi>();
};

TEST_F(Labels, TenStockLabelsCarryBarcodesThatADecoderReadsBack) {
    // A beginning is enough: "K00" selects K001 to K005, and two labels for each make the ten.
    info->StokKodu = "K00";
    info->Kod3 = "";
    info->SqlKisit = "STOKANA.STOK_ADI IS NOT NULL";
    info->SiralamaKisit = "STOK_KODU DESC";
    info->Adet = 2;
    info->Tarih = {};
    // Both designs write to the same file, so the second pass reads a sheet that has replaced the
    // first. What follows the loop looks at LAZER's.
    for (const auto* design : {"RAF", "LAZER"}) {
        info->DizaynKodu = design;
        labels::StokBarkodBas(*reporter, info.get());

        // Items with a barcode have an EAN-13; the others their code in Code 128.
        EXPECT_EQ(barcodes(), "8690000000012\n8690000000012\n8690000000029\n8690000000029\nK003\nK003\n"
                              "K004\nK004\nK005\nK005\n");
    }
    const auto text = texts();
    EXPECT_THAT(text, AllOf(HasSubstr("Çelik çaydanlık"), HasSubstr("Yemek kitabı"), HasSubstr("8690000000029")));
    EXPECT_THAT(text, HasSubstr("Buğday unu"));
    // Ten labels fit in the 21 cells of one sheet.
    EXPECT_THAT(commandOutput("pdfinfo " + sheet.string()), HasSubstr("Pages:           1"));
}

TEST_F(Labels, PriceLabelsShowThePriceInForceOnTheDate) {
    info->StokKodu = "K00";
    info->Adet = 1;
    info->SiralamaKisit = "stokkodu DESC"; // After the last condition.
    labels::FiyatListesiBarkodBas(*reporter, info.get());

    // K001's later price has not begun on 1 March, so its earlier one stands; K003's ended in January.
    const auto text = texts();
    EXPECT_THAT(text, AllOf(HasSubstr("K001 100,00"), HasSubstr("K002 25,00")));
    // K003 is left out altogether rather than printed without a price.
    EXPECT_THAT(text, AllOf(Not(HasSubstr("120,00")), Not(HasSubstr("K003"))));
    EXPECT_EQ(barcodes(), "8690000000012\n8690000000029\n");
}

TEST_F(Labels, ThreeAcrossTheLabelsOfTheStandardDesignKeepThePagesMargins) {
    // A copy of the design is kept, because its measures are changed further down for the second
    // sheet.
    auto design = labels::EtiketDizayniOku("STANDART");
    ASSERT_TRUE(design);
    labels::LabelSheet labels{*design, sheet};
    labels.BarkodYaz({.StokKodu = "K001", .Adet = 21}); // A page full.

    // What a printer cannot reach: 5 mm round the sheet.
    const page::Metrics paper;
    // For a text only its starting point is checked, since the operation gives no width here; the
    // test of the long name covers the right-hand edge. For bars each corner is checked.
    const auto inside = [&](double x, double y) {
        EXPECT_TRUE(x >= paper.left && x <= paper.width - paper.left) << x;
        EXPECT_TRUE(y >= paper.top && y <= paper.height - paper.top) << y;
    };
    ASSERT_EQ(labels.document().pages.size(), 1U);
    for (const auto& operation : labels.document().pages.front().operations) {
        if (const auto* text = std::get_if<page::Text>(&operation)) inside(text->x, text->y);
        if (const auto* bars = std::get_if<page::Polygon>(&operation))
            for (const auto& point : bars->points) inside(point.x, point.y);
    }

    // Labels wider than the sheet start at its edge, as they did, rather than lose their first column.
    design->ETIKET_SAYISI = 4;
    // Four labels of 70 mm need 280 mm on a sheet of 210, so centring them would start at (210 -
    // 280) / 2 = -35 mm.
    design->ETIKET_EN = 70;
    labels::LabelSheet wide{*design, sheet};
    wide.BarkodYaz({.StokKodu = "K001"});
    // The row starts at 0, and 3 mm is the label's own margin.
    EXPECT_EQ(std::get<page::Text>(wide.document().pages.front().operations.front()).x, 3);
}

TEST_F(Labels, ADesignIsReadColumnByColumnWithOneLabelAtLeast) {
    demo.execute("INSERT INTO BARKODMAS (DIZAYN_KODU, PRINTER_TIPI, ETIKET_SAYISI, ETIKET_EN, ETIKET_BOY, BARKOD_TIPI, "
                 "METIN) VALUES ('OLCU', 'C', 0, 50.5, 30.25, 58, 'metin')");
    const auto design = labels::EtiketDizayniOku("OLCU");
    ASSERT_TRUE(design);
    // The count was stored as 0 and comes back as 1; the other columns come back as they were
    // stored.
    EXPECT_EQ(fmt::format("{} {} {} {} {} {} {}", design->DIZAYN_KODU, design->PRINTER_TIPI, design->ETIKET_SAYISI,
                          design->ETIKET_EN, design->ETIKET_BOY, static_cast<int>(design->BARKOD_TIPI), design->METIN),
              "OLCU C 1 50.5 30.25 58 metin");
    // An unknown code gives no design instead of one with default values.
    EXPECT_FALSE(labels::EtiketDizayniOku("YOK"));
}

TEST_F(Labels, ALongNameEndsAtItsLabelsEdge) {
    demo.execute("UPDATE TBLSTSABIT SET STOK_ADI = 'Paslanmaz çelik düdüklü tencere takımı, beş parça, cam kapaklı' "
                 "WHERE STOK_KODU = 'K001'");
    labels::LabelSheet labels{*labels::EtiketDizayniOku("STANDART"), sheet};
    labels.BarkodYaz({.StokKodu = "K001", .Adet = 3}); // A row full.
    // Completes the sheet before pdftotext opens the file. The test of the margins can do without
    // it, as it looks at the pages in memory.
    labels.Bitir();

    // Every word stays inside the label it begins on, short of its margin; the name's beginning is there.
    constexpr double millimetresPerPoint = 25.4 / 72;
    // With -bbox each word comes on a line with its edges in points, 72 to the inch.
    const auto words = commandOutput("pdftotext -bbox " + sheet.string() + " -");
    int seen = 0;
    for (const auto& line : split(words, "\n")) {
        double xMin = 0;
        double xMax = 0;
        // %*f reads yMin without storing or counting it, so 2 means that both x values were found.
        // Lines that describe no word are skipped.
        if (std::sscanf(line.c_str(), R"( <word xMin="%lf" yMin="%*f" xMax="%lf")", &xMin, &xMax) != 2) continue;
        // The column comes from where the word begins. At xMin = 250 points, or 88.19 mm, (88.19 -
        // 9.75) / 63.5 = 1.24 gives column 1, whose words must end by 9.75 + 2 × 63.5 - 3 + 0.1 =
        // 133.85 mm. The 0.1 allows for rounding.
        const int column = static_cast<int>((xMin * millimetresPerPoint - Cell::left) / Cell::width);
        EXPECT_LE(xMax * millimetresPerPoint, Cell::left + (column + 1) * Cell::width - 3 + 0.1) << line;
        ++seen;
    }
    // Guards the loop: if no line were recognised, its check would never run and the test would
    // pass without having seen a word.
    EXPECT_GT(seen, 9);
    EXPECT_THAT(texts(), ContainsRegex("Paslanmaz .* +Paslanmaz .* +Paslanmaz "));
}

TEST_F(Labels, ThreeLabelsAtATimeOrOneByOneAreTheSameLabels) {
    for (const auto* design : {"RAF", "LAZER"}) {
        info->DizaynKodu = design;
        info->StokKodu = "K00";
        // "K00" alone would also select K001, which has a price on this date. The code RAF3, given
        // to K002 just before printing, must narrow the selection to that item.
        info->Kod3 = "RAF3";
        info->Adet = 3;
        demo.execute("UPDATE TBLSTSABIT SET KOD_3 = 'RAF3' WHERE STOK_KODU = 'K002'");
        labels::FiyatListesiBarkodBas(*reporter, info.get());
        // Beside a stock prefix the other codes still choose.
        EXPECT_EQ(barcodes(), "8690000000029\n8690000000029\n8690000000029\n");
    }
}

TEST_F(Labels, TheBalanceGivesTheCountAndIsLeftForTheClient) {
    demo.execute("INSERT INTO TBLSTOKPH (STOK_KODU, SUBE_KODU, DEPO_KODU, YAPANAHTARI, TOP_GIRIS_MIK, TOP_CIKIS_MIK) "
                 "VALUES ('K001', 0, 1, '', 5, 3), ('K001', 0, 2, '', 7, 0), ('K002', 0, 1, '', 1, 0)");
    // In warehouse 1 K001 has 5 - 3 = 2 pieces, and in warehouse 2 it has 7 - 0 = 7. The bounds
    // below take in warehouse 1 only.
    info->StokKodu = "K001";
    info->BakiyeMiktarBas = true;
    info->DepoKoduAlt = 1;
    info->DepoKoduUst = 1;
    labels::StokBarkodBas(*reporter, info.get());
    // The count is written back into the caller's object, where a client can read it after
    // printing.
    EXPECT_EQ(info->Adet, 2);
    EXPECT_EQ(barcodes(), "8690000000012\n8690000000012\n");

    info->DepoKoduUst = 0; // No upper bound: both warehouses.
    labels::StokBarkodBas(*reporter, info.get());
    // The new balance, 2 + 7 = 9, replaces the 2 left by the call before.
    EXPECT_EQ(info->Adet, 9);

    // K003 has no balance row, which counts as 0. The 9 still standing in Adet does not help: the
    // balance decides.
    info->StokKodu = "K003";
    EXPECT_EQ(failure(labels::StokBarkodBas),
              R"(700| Stok kartından barkod basımı |Stok bakiye miktarı "0" dan büyük olmalıdır.)");
}

TEST_F(Labels, ClearingTheChangeMarksSelectsTheItemsWithoutTheirOrder) {
    demo.execute("UPDATE TBLSTSABIT SET UPDATE_KODU = 'X' WHERE STOK_KODU IN ('K001', 'K002')\n"
                 "UPDATE TBLSTSABIT SET UPDATE_KODU = 'Y' WHERE STOK_KODU = 'K003'");
    // Only the mark X counts as changed here: K001 and K002 are printed, while K003 with its Y is
    // neither printed nor cleared.
    info->UpdateKodu = TUpdateKodu::ukDegisenler;
    info->UpdateKoduSifirlansin = true;
    info->SiralamaKisit = "STOK_KODU DESC";
    info->Adet = 1;
    labels::StokBarkodBas(*reporter, info.get());
    EXPECT_EQ(barcodes(), "8690000000012\n8690000000029\n");
    // A cleared mark is a single blank, not an empty string.
    EXPECT_THAT(demo.rows("SELECT STOK_KODU, UPDATE_KODU FROM TBLSTSABIT WHERE STOK_KODU < 'K004' ORDER BY 1"),
                ElementsAre("K001| ", "K002| ", "K003|Y"));
    // SiralamaKisit is still set, so the query drops the order because the marks are to be
    // cleared.
    EXPECT_THAT(labels::StokSorgusu(*info).str(), Not(HasSubstr("ORDER BY")));
}

TEST_F(Labels, AConfigurationCodeIsAValueAndNeverSql) {
    (*session)->EsnekYapi = true;
    demo.execute("INSERT INTO ESNYAPMAS (YAPKOD, YAPACIK) VALUES ('KIRMIZI', 'Kırmızı')");
    // Contains a quote and a comment sign, which would change the query if the code were pasted
    // into it as it is.
    info->YapKod = "x' OR 1=1 --";
    EXPECT_EQ(failure(labels::FiyatListesiBarkodBas), "401| Fiyat Listesi barkod basımı |Geçersiz yapılandırma kodu.");
    info->GrupKodu = "G";
    // The quote is doubled, so the whole code remains one string literal. The query is built
    // directly, as the member has already refused the code above.
    EXPECT_THAT(labels::FiyatSorgusu(*info, 'S').str(),
                HasSubstr("and ( YAPKOD IN (SELECT RYAPKOD FROM ESNYAPMASOTR WHERE RYAPKOD = 'x'' OR 1=1 --') ) AND "));
}

TEST_F(Labels, APainterLibraryWithoutItsRoutineIs702AndOneThatIsNotThereIs701) {
    // Gives requirePainter the shape of a printing member, so that failure() can report it too;
    // the label information plays no part.
    const auto refusal = [&](const PagePainterLoad& loaded) {
        return failure([&](TMerkez& owner, TBarkodBilgi*) { labels::requirePainter(owner, "Etiket", loaded); });
    };
    EXPECT_EQ(refusal(pagePainter()), "no failure");

    // The installed library, asked for a routine that it does not have.
    const auto withoutRoutine = loadPagePainter("libtalvoren-pages.so", "talvorenNoSuchPainter");
    // The library loads but the painter stays null, and this is what sets 702 apart from 701.
    EXPECT_EQ(withoutRoutine.painter, nullptr);
    EXPECT_EQ(refusal(withoutRoutine),
              "702|Etiket|libtalvoren-pages.so dosyasında basım fonksiyonu bulunamadı (talvorenNoSuchPainter).");

    const auto missing = loadPagePainter("libtalvoren-no-such-pages.so", "talvorenPagePainter");
    EXPECT_THAT(refusal(missing), AllOf(StartsWith("701|Etiket|"), HasSubstr("libtalvoren-no-such-pages.so"),
                                        EndsWith(" dosyası okunamadı.")));
}

TEST_F(Labels, WrongInformationIsRefusedBeforeAnythingPrints) {
    // An empty change stands for a call with a null TBarkodBilgi. The expected codes differ by
    // cause: 104 for the null object, 700 for a field with an unusable value, 401 for a code that
    // finds nothing and 0 for a condition that the database rejects.
    struct Case {
        void (*member)(TMerkez&, TBarkodBilgi*);
        std::function<void(TBarkodBilgi&)> change;
        std::string expected;
    };
    const std::string stock = " Stok kartından barkod basımı |";
    const std::string price = " Fiyat Listesi barkod basımı |";
    for (const auto& [member, change, expected] : {
             Case{labels::StokBarkodBas, {}, "104|" + stock + "Geçersiz barkodbilgi nesnesi."},
             Case{labels::FiyatListesiBarkodBas, {}, "104|" + price + "Geçersiz barkodbilgi nesnesi."},
             Case{labels::StokBarkodBas, [](auto& i) { i.DizaynKodu = ""; },
                  "700|" + stock + "BarkodBilgi nesnesinin dizayn kodu sahası boş olamaz."},
             Case{labels::FiyatListesiBarkodBas, [](auto& i) { i.DizaynKodu = "YOK"; },
                  "401|" + price + "Geçersiz dizayn kodu."},
             Case{labels::StokBarkodBas, [](auto& i) { i.Adet = 0; },
                  "700|" + stock + R"(Etiket sayısı "0" dan büyük olmalıdır.)"},
             Case{labels::StokBarkodBas, [](auto& i) { i.StokKodu = "YOK"; },
                  "401|" + stock + "Kısıtlara uygun stok bulunamadı."},
             Case{labels::StokBarkodBas, [](auto& i) { i.SqlKisit = "NO_SUCH_COLUMN = 1"; },
                  "0|" + stock + "Geçersiz sql cümlesi."},
         }) {
        // A new object for each case, so that one case's wrong value cannot cause the refusal
        // expected of the next.
        info = makeObject<TBarkodBilgi>();
        info->DizaynKodu = "RAF";
        info->Adet = 1;
        if (change) change(*info);
        auto* given = change ? info.get() : nullptr;
        std::string got = "no failure";
        // Written out here because failure() passes the fixture's info and cannot pass null.
        try {
            member(*reporter, given);
        } catch (const ReportedError& error) {
            got = fmt::format("{}|{}|{}", error.report().code, error.report().message, error.report().detail);
        }
        EXPECT_EQ(got, expected);
    }
    // Checked once after the loop: one case that printed would be enough to leave the file behind.
    EXPECT_FALSE(std::filesystem::exists(sheet));
}

TEST_F(Labels, NoPricesPrintNothingAndSucceed) {
    // K005 exists but has no price. For price labels that is a quiet success, whereas
    // StokBarkodBas refuses a selection without items with 401.
    info->StokKodu = "K005";
    labels::FiyatListesiBarkodBas(*reporter, info.get());
    EXPECT_FALSE(std::filesystem::exists(sheet));
}

// The members build on one another: the folder gives the sheet's path, demo's settings need that
// path, and the invoice needs the company. The constructor then saves two lines, 2 pieces of K001
// and 1.5 of K003.
struct DocumentLabels : testing::Test {
    DocumentLabels() {
        invoice.add("K001", 2, 100);
        invoice.add("K003", 1.5, 50);
        EXPECT_TRUE(invoice.save()) << invoice.complaints();
    }

    // The extra arguments are passed on as given, so one helper serves both members, with and
    // without a line number.
    std::string failure(auto member, TGnlFat* document, auto... arguments) {
        try {
            member(*reporter, document, arguments...);
        } catch (const ReportedError& error) {
            return fmt::format("{}|{}|{}", error.report().code, error.report().message, error.report().detail);
        }
        return "no failure";
    }

    TemporaryFolder folder;
    std::filesystem::path sheet = folder.path() / "etiket.pdf";
    SampleCompany demo{builtInLibraries(), {{std::string{portsKey}, "Etiket", sheet.string()}}};
    TestDocument invoice{DocumentKind::salesInvoice, "M001"};
    Ref<Reporter> reporter = makeObject<Reporter>();
};

TEST_F(DocumentLabels, EachLineGetsALabelForEachWholeUnitAndTheDesignIsRemembered) {
    // The sales price in force on the invoice's date, 15 June: not the later one, nor the purchase price.
    demo.execute("INSERT INTO TBLSTOKFIAT (STOKKODU, A_S, BASTAR, BITTAR, FIYAT1) VALUES "
                 "('K001', 'S', '2026-01-01', NULL, 110), ('K001', 'S', '2026-07-01', NULL, 130), "
                 "('K001', 'A', '2026-01-01', NULL, 60)");
    labels::IrsFatBarkodBas(*reporter, &*invoice, "STANDART", 0); // No count is one copy.
    // K001 gets two labels for its 2 pieces, and K003 gets one, as the half piece does not count.
    // K003 is labelled although it has no sales price.
    EXPECT_EQ(barcodesOn(sheet), "8690000000012\n8690000000012\nK003\n");
    const auto text = commandOutput("pdftotext -layout " + sheet.string() + " -");
    // Both decimal signs are accepted because this fixture, unlike others, sets no number format.
    EXPECT_THAT(text, AllOf(ContainsRegex("K001 +110[.,]00 +K001 +110[.,]00"), Not(HasSubstr("130")),
                            Not(ContainsRegex("60[.,]00"))));
    EXPECT_EQ(Settings::load().text(R"(Software\Kavrin\5.0\Ticari)", "LastBarcodeDesign"), "STANDART");

    // Lines count from 1, so 2 is K003: one whole unit times two copies gives two labels.
    labels::IrsFatBarkodKalemBas(*reporter, &*invoice, 2, "STANDART", 2);
    EXPECT_EQ(barcodesOn(sheet), "K003\nK003\n");

    // The sheet of the call before must go first; otherwise its file would still be there and hide
    // that a negative count prints nothing.
    std::filesystem::remove(sheet);
    labels::IrsFatBarkodBas(*reporter, &*invoice, "STANDART", -1);
    EXPECT_FALSE(std::filesystem::exists(sheet));
}

TEST_F(DocumentLabels, ADocumentThatCannotBeLabelledIsRefused) {
    // The two texts differ in their blanks and show how far a call got: a null document and a
    // wrong line number are refused under the first, the design, the lookup and the document's
    // kind under the second.
    const std::string member = "Irsaliye/faturadan barkod basımı|";
    const std::string worker = " Irsaliye/faturadan barkod basımı |";
    EXPECT_EQ(failure(labels::IrsFatBarkodBas, nullptr, std::string{"STANDART"}, 1),
              "104|" + member + "Geçersiz fatura nesnesi.");
    // The invoice has two lines, so 3 is the first number past its end.
    EXPECT_EQ(failure(labels::IrsFatBarkodKalemBas, &*invoice, 3, std::string{"STANDART"}, 1),
              "700|" + member + "Geçersiz kalem numarası bilgisi");
    EXPECT_EQ(failure(labels::IrsFatBarkodBas, &*invoice, std::string{"YOK"}, 1),
              "401|" + worker + "Geçersiz dizayn kodu.");

    // A document that the database does not hold prints nothing, and says so.
    TestDocument unsaved{DocumentKind::salesInvoice, "M001", "000000000000099"};
    // The document is never saved, and its number belongs to no invoice of the company.
    unsaved.add("K001", 1, 100);
    EXPECT_EQ(failure(labels::IrsFatBarkodBas, &*unsaved, std::string{"STANDART"}, 1),
              "401|" + worker + "Fatura Bulunamadı.");

    // This order is not saved either, yet the refusal is about its kind: the kind is checked
    // before the document is looked up.
    TestDocument order{DocumentKind::purchaseOrder, "S001"};
    order.add("K001", 1, 100);
    EXPECT_EQ(failure(labels::IrsFatBarkodBas, &*order, std::string{"STANDART"}, 1),
              "700|" + worker +
                  " Gönderilen fatura tipi alış/satış irsaliye, alış/satış fatura, depolar arası transfer veya ambar "
                  "giriş/çıkış fişi tipinde olmalıdır.");
    EXPECT_FALSE(std::filesystem::exists(sheet));
}

} // namespace
} // namespace talvoren::test
