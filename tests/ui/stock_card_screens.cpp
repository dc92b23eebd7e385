// The stock card's screens of form_viewer: the card over the sample's glasses on one of its pages.

#include "core/data/query.hpp"
#include "form_viewer.hpp"
#include "platform/base/pictures.hpp"
#include "reports/stockcard/stock_card.hpp"
#include "sample_stock_movements.hpp"
#include "ui/controls/picture_panel.hpp"
#include "ui/forms/components.hpp"
#include "ui/reports/restriction_frame.hpp"

#include <fmt/core.h>
#include <fmt/format.h>

#include <QApplication>
#include <QTabWidget>
#include <map>
#include <optional>
#include <string_view>

namespace talvoren {

/// A picture of a record, a blue-green sweep, stored as a bitmap of its kind (TABLOTIPI) and code.
void storePicture(int kind, const char* code) {
    // Pixels are appended row by row, three bytes each, which makes 120 * 90 * 3 = 32400. The sums
    // stay within a byte: red runs from 40 to 129, green from 90 to 209 and blue from 200 down to
    // 111. A larger picture could wrap around and break the sweep.
    Picture picture{120, 90, {}};
    for (int row = 0; row < picture.height; ++row)
        for (int column = 0; column < picture.width; ++column)
            picture.rgb.insert(picture.rgb.end(),
                               {std::uint8_t(40 + row), std::uint8_t(90 + column), std::uint8_t(200 - row)});
    const auto bytes = encodeBitmap(picture);
    std::string hex;
    // Two digits for each byte, with a leading zero: 7 must become 07, or the digits after it
    // would pair up wrongly.
    for (const auto byte : bytes) hex += fmt::format("{:02X}", byte);
    TXQuery query;
    // BILGIBOYUT takes the number of bytes, which is half the number of hex digits. The code is
    // put into the text as it stands, so it must not contain a quote.
    query.ExecSQL(
        trustedSql(fmt::format("INSERT INTO EVRAK (TABLOTIPI, KOD, EVRAKTIPI, ACIKLAMA, DOSYAADI, BILGIBOYUT, "
                               "BILGI) VALUES ({}, '{}', 0, 'Logo', 'logo.bmp', {}, 0x{})",
                               kind, code, bytes.size(), hex)));
}

/// The stock card's screens: its first page, and another by its name.
const std::map<std::string_view, const char*, std::less<>> stockCardScreens{{"StockCard", nullptr},
                                                                            {"StockCard2", "StokMas2TabSheet"},
                                                                            {"StockCardUnits", "tsOlcuBirim"},
                                                                            {"StockCardPrices", "fiyatbilgi"},
                                                                            {"StockCardExtra", "StokEkTabSheet"},
                                                                            {"StockCardTotals", "StokTutMikTabSheet"},
                                                                            {"StockCardText", "StokBilgiTabSheet"},
                                                                            {"StockCardWarehouses", "DepoSheet"},
                                                                            {"StockCardSerials", "SeriSheet"},
                                                                            {"StockCardPriceList", "fiatsheet"},
                                                                            {"StockCardCurrencies", "DovizBilgileri"}};

// Gives nullopt for a name that is not in the table and leaves the database alone then. Otherwise
// it fills in the sample item, opens the card and returns the event loop's result, or 1 when the
// card or its window does not come up. The rows are written first, so that the card finds them
// when it opens. A session over the sample company must already be running.
std::optional<int> showStockCardScreen(std::string_view name, QApplication& application) {
    if (const auto screen = stockCardScreens.find(name); screen != stockCardScreens.end()) {
        // The sample's glasses, grouped and coded as a kitchen item of a supplier, at the head office.
        TXQuery{}.ExecSQL("INSERT INTO TBLSTGRUP (GRUP_KOD, GRUP_ISIM) VALUES ('MUT', 'Mutfak eşyası')");
        TXQuery{}.ExecSQL("INSERT INTO TBLSTOKKOD1 (GRUP_KOD, GRUP_ISIM) VALUES ('CAM', 'Cam ürünler')");
        TXQuery{}.ExecSQL(
            "UPDATE TBLSTSABIT SET GRUP_KODU = 'MUT', KOD_1 = 'CAM', SATICI_KODU = 'S001', "
            "URETICI_KODU = 'PB-250', BARKOD2 = '8690000000036', GENISLIK = 7, BOY = 11, EN = 7, "
            "BIRIM_AGIRLIK = 0.2, DEPO_KODU = 1, ISLETME_KODU = 1, SUBE_KODU = 0 WHERE STOK_KODU = 'K002'");
        TXQuery{}.ExecSQL("UPDATE TBLSTSABITEK SET INGISIM = 'Water glass' WHERE STOK_KODU = 'K002'");
        // Sold one by one, by the box of twelve and the pallet, at three prices and in dollars.
        TXQuery{}.ExecSQL(
            "INSERT INTO TBLSTBIRIM (TIP, KOD, OLCUBIRIMI, ACIKLAMA, PAY, PAYDA, ZODAGIRLIK, BRUTAGIRLIK) "
            "VALUES ('S', 'K002', 'KL', 'Koli', 1, 12, 3, 3.4), "
            "('S', 'K002', 'PL', 'Palet', 1, 480, 120, 135)");
        // The card's own units repeat the ratios of the further units just added, 12 to a box and
        // 480 to a pallet, so the two places agree.
        TXQuery{}.ExecSQL("UPDATE TBLSTSABIT SET OLCU_BR1 = 'AD', OLCU_BR2 = 'KL', PAY_1 = 1, PAYDA_1 = 12, "
                          "OLCU_BR3 = 'PL', PAY2 = 1, PAYDA2 = 480, SATIS_FIAT1 = 25, SATIS_FIAT2 = 24, "
                          "SATIS_FIAT3 = 22.5, ALIS_FIAT1 = 12, SAT_DOV_TIP = 1, DOV_SATIS_FIAT = 0.8 "
                          "WHERE STOK_KODU = 'K002'");
        // Looks up the key of the box row, so it has to follow the insert into TBLSTBIRIM; before
        // that the subquery would find no row and store NULL.
        TXQuery{}.ExecSQL("UPDATE TBLSTSABITEK SET I_YEDEK1 = (SELECT INCKEYNO FROM TBLSTBIRIM WHERE KOD = 'K002' "
                          "AND OLCUBIRIMI = 'KL') WHERE STOK_KODU = 'K002'");
        // Its picture, its note, its movements of the year in two warehouses, one of them in dollars, and a price list.
        storePicture(1, "K002");
        TXQuery{}.ExecSQL("INSERT INTO TBLSTOKBIL (STOK_KODU, BILGI) VALUES ('K002', 'Temperli cam, 250 ml. Bulaşık "
                          "makinesinde yıkanabilir; koli içinde altışar bölmeli.')");
        // A statement held in a variable or put together at run time goes through trustedSql,
        // while the literals here are passed directly.
        TXQuery{}.ExecSQL(trustedSql(sampleStockMovements));
        TXQuery{}.ExecSQL("INSERT INTO TBLSTOKDP (DEPO_KODU, SUBE_KODU, DEPO_ISMI) VALUES (1, 0, 'Merkez'), "
                          "(2, 0, 'Yan Depo')");
        // Both rows belong to warehouse 2 and leave 24 - 12 = 12 pieces there. In currency 1 they
        // come to 24 * 0.3 = 7.2 in and 12 * 0.65 = 7.8 out.
        TXQuery{}.ExecSQL("INSERT INTO TBLSTHAR (STOK_KODU, STHAR_TARIH, STHAR_GCKOD, STHAR_HTUR, STHAR_GCMIK, "
                          "STHAR_NF, STHAR_BF, STHAR_DOVTIP, STHAR_DOVFIAT, DEPO_KODU, SUBE_KODU) VALUES "
                          "('K002', '20260501', 'G', 'A', 24, 12, 12, 1, 0.3, 2, 0), "
                          "('K002', '20260520', 'C', 'J', 12, 25, 25, 1, 0.65, 2, 0)");
        // Two sales lists, one without a group and one for TOPTAN from March, and a purchase list
        // whose second and third prices are 0.
        TXQuery{}.ExecSQL("INSERT INTO TBLSTOKFIAT (STOKKODU, A_S, FIYATGRUBU, BASTAR, FIYAT1, FIYAT2, FIYAT3) VALUES "
                          "('K002', 'S', NULL, '20260101', 25, 24, 22.5), ('K002', 'S', 'TOPTAN', '20260301', 21, 20, "
                          "19), ('K002', 'A', NULL, '20260101', 12, 0, 0)");
        // The company's switch and the item's own serial flags are both set before the card opens.
        company().tracksSerials = true;
        TXQuery{}.ExecSQL("UPDATE TBLSTSABIT SET GIRIS_SERI = 'E', SERI_BAK = 'E', SERI_MIK = 'E' WHERE STOK_KODU = "
                          "'K002'");
        if (!openStockCard("K002")) return 1;
        // openStockCard reports only success or failure, so the window is looked up among the
        // top-level ones by its object name.
        for (auto* window : QApplication::topLevelWidgets())
            if (window->objectName() == "StokPageForm") {
                // A null page, as for "StockCard", leaves the card on the page it opens with.
                if (const char* page = screen->second) {
                    auto* pages = window->findChild<QTabWidget*>("StokMasPageKontrol");
                    pages->setCurrentWidget(window->findChild<QWidget*>(page));
                }
                // Lives in this block for as long as the event loop on the next line runs.
                EscapeCloses escape{*window};
                return application.exec();
            }
        return 1;
    }
    return std::nullopt;
}

} // namespace talvoren
