/*
 * Finds the price of a line in the price lists or on the item's card and writes it to the line.
 * The number of the price to use comes from the header's first special code if the parameters ask
 * for that, otherwise from the account, and otherwise it is 1. A listed price of 0 may give way to
 * the card's. All results go through setPrice, which decides between the gross and the currency
 * fields.
 */
#include "invoice/pricing/price_lists.hpp"

#include "core/parameters/company.hpp"
#include "invoice/object/invoice.hpp"
#include "invoice/views/line.hpp"
#include "platform/base/letter_case.hpp"
#include "stock/prices/price_list.hpp"

#include <algorithm>

namespace talvoren {
namespace {

constexpr int listedPrices = 4;

int digitOf(char letter) {
    return isDigit(letter) ? letter - '0' : 0;
}

/// Which of the parameters' four choices the header's first special code is.
int Kod1FiyatNo(TFatura& invoice) {
    const auto& prm = invoice.parameters();
    const char code = invoice.header().KOD1;
    if (prm.MUSTMALBAZIFIAT.on()) {
        auto& row = invoice.query();
        const bool found = row.OpenSQL(AddNoLockHint(sql("Select * From Ozelkod1\r\nWhere Ozelkod = {}", code)));
        // The digit read here is a choice among the four parameters, not yet a price number; 0
        // stands for no choice and is refused by priceNumber.
        return found ? digitOf(row["HANGIFIYAT"].AsChar()) : 0;
    }
    const std::array codes{prm.OZEL_KOD1_SECIM11, prm.OZEL_KOD1_SECIM21, prm.OZEL_KOD1_SECIM31, prm.OZEL_KOD1_SECIM41};
    const auto found = std::ranges::find(codes, code);
    return found == codes.end() ? 0 : narrow<int>(found - codes.begin()) + 1;
}

int priceNumber(TFatura& invoice) {
    const auto& prm = invoice.parameters();
    if (!prm.OZEL_KOD1.on() || !spareLetter::isSet(invoice.header().KOD1))
        return accountsPriceNumber(invoice.header()).value_or(1);

    const std::array prices{prm.OZEL_KOD1_SECIM12, prm.OZEL_KOD1_SECIM22, prm.OZEL_KOD1_SECIM32, prm.OZEL_KOD1_SECIM42};
    // If KOD1 equals the second code, the choice is 2 and prices[1], which is OZEL_KOD1_SECIM22,
    // is read: a '3' there gives price number 3. A letter that is no digit, or '0', gives 1.
    const int choice = Kod1FiyatNo(invoice);
    if (choice < 1 || choice > std::ssize(prices)) invoice.refuse(ErrorCode::ruleBroken, "Kod1 tanımsız");
    return std::max(digitOf(itemAt(prices, choice - 1)), 1);
}

PriceSide sideOf(const TGnlUst& header) {
    // A return swaps the side: a sales return is priced as a purchase, and a purchase return as a
    // sale.
    return SatisBelgesiMi(header.Tip) != (header.TIPI == ft_Iade) ? PriceSide::sale : PriceSide::purchase;
}

void takeListedPrice(TFatura& invoice, TGnlKalem& line) {
    const auto& header = invoice.header();
    const auto listed = StokFiyatGetir(
        {sideOf(header), line.rest->Stok_Kodu, header.CARI_KODU, priceDate(header), priceNumber(invoice)});
    const auto currency = listed.CurrencyType.value_or(line.card->DOVTIP);
    line.loadedGCMik2 = listed.Price4;

    // A listed price is brought to the line's unit by the factor of the card's price unit: 120
    // with a factor of 0.5 becomes 60. The card's prices are used without a factor.
    if (!fallsBackOnCard(invoice.parameters(), listed.price))
        setPrice(line, listed.price * std::as_const(line).factorOfUnit(line.card->Fiat_Birimi), currency);
    else
        setPrice(line, currency != 0 ? cardsCurrencyPrice(line, header.Tip) : line.Yed_Bf, currency);
}

} // namespace

bool FiyatSistemiKullanilirMi(DocumentKind kind) {
    return company().FiatSistemi && isTradeDocument(kind);
}

Ref<TFatKalem> FiyatKalemGetir(TFatura& invoice, int KalemSiraNo) {
    const auto bracket = invoice.enterSession();
    // A copy, so the document's line stays as it is. Without the price system the line is shown
    // unchanged, where FiyatKalemHesapla refuses.
    auto line = invoice.lines()[KalemSiraNo];
    if (FiyatSistemiKullanilirMi(invoice.kind())) takeListedPrice(invoice, line);
    return viewOfCopy(invoice, invoice.priceScratch(), line);
}

void FiyatKalemHesapla(TFatura& invoice, int KalemSiraNo) {
    const auto bracket = invoice.enterSession();
    if (!FiyatSistemiKullanilirMi(invoice.kind()))
        invoice.refuse(ErrorCode::ruleBroken, "Fatura için Fiyat sistemi bilgilerini kontrol ediniz");
    takeListedPrice(invoice, invoice.lines()[KalemSiraNo]);
}

void StokKartiFiyati(TFatura& invoice, TGnlKalem& line) {
    const int number = priceNumber(invoice);
    const bool byNumber = invoice.parameters().satisfiat_dovfiat.on() || line.card->DOVTIP < 1;
    // Set here because setPrice leaves the currency type alone when it is 0 or less, and a former
    // currency would stay on the line.
    line.rest.edit().StHar_DovTip = line.card->DOVTIP;
    setPrice(line, byNumber ? line.card->Fiyatlar[number] : cardsCurrencyPrice(line, invoice.kind()),
             line.card->DOVTIP);
}

std::optional<int> accountsPriceNumber(const TGnlUst& header) {
    // A LISTE_FIATI outside 1 to 4 counts as no agreement, and callers then choose their own
    // default.
    const int number = header.Cari.LISTE_FIATI;
    return number >= 1 && number <= listedPrices ? std::optional{number} : std::nullopt;
}

double cardsCurrencyPrice(const TGnlKalem& line, DocumentKind kind) {
    constexpr int purchasePrice = 5;
    constexpr int salesPrice = 6;
    return line.card->Fiyatlar[directionOf(kind) == incoming ? purchasePrice : salesPrice];
}

void setPrice(TGnlKalem& line, double price, std::int32_t currency) {
    // A price of 12.5 with currency 0 sets both gross fields to 12.5. With currency 2 it sets them
    // to 0 and puts 12.5 in StHar_DovFiat.
    setGrossPrice(line, currency > 0 ? 0 : price);
    if (currency <= 0) return;
    line.rest.edit().StHar_DovTip = currency;
    line.StHar_DovFiat = price;
}

} // namespace talvoren
