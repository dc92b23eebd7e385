/*
 * Fills a document line from a stock card and decides whether the item may be used in it.
 * StokKartiniKaleme is the outer step: it has StokKartiBilgileriniAl read the card, then applies
 * the account's VAT, the lock for the document's kind and the rate of a return. The card is either
 * a row looked up by code or a joined row that the caller supplies. A refusal adds an error to the
 * document, whereas a card that is not found only returns false. Units are read before prices,
 * because a price may have to be converted by a unit's factor.
 */
#include "documents/storage/stock_card.hpp"

#include "core/parameters/company.hpp"
#include "core/services/messages.hpp"
#include "documents/storage/record_columns.hpp"
#include "platform/base/numbers.hpp"
#include "stock/prices/rates.hpp"

namespace talvoren {
namespace {

constexpr int lockedMessage = -983;
constexpr int noPointsMessage = 2071;

using Line = TGnlKalem;

// These go into the line itself. The weight and Otvtut must be there before readSwitchedTaxes,
// which works from them.
constexpr RecordColumn<Line> cardColumns[] = {
    column<&Line::rest, &LineRest::Stok_Kodu>("STOK_KODU"),
    column<&Line::BIRIM_AGIRLIK>("BIRIM_AGIRLIK"),
    column<&Line::Otvtut>("F_YEDEK1"),
};

// Both VAT rates are read whatever the side, since a return or an account's VAT mode may need the
// one that the line did not start with. Prices 5 to 7 have the same columns on either side, unlike
// 1 to 4.
constexpr RecordColumn<LineCard> itemColumns[] = {
    column<&LineCard::MALADI>("STOK_ADI"),
    column<&LineCard::URETICI_KODU>("URETICI_KODU"),
    column<&LineCard::Satici_Kodu>("SATICI_KODU"),
    column<&LineCard::SONRAKI_KOD>("SONRAKI_KOD"),
    column<&LineCard::GRUP_KODU>("GRUP_KODU"),
    column<&LineCard::KOD>("KOD_#"),
    column<&LineCard::KULL1S>("KULL1S"),
    column<&LineCard::TUR>("TUR"),
    column<&LineCard::KODTURU>("KODTURU"),
    column<&LineCard::MAMULMU>("MAMULMU"),
    column<&LineCard::MUH_DETAYKODU>("MUH_DETAYKODU"),
    column<&LineCard::Stok_IsletmeKod>("ISLETME_KODU"),
    column<&LineCard::Kilit>("KILIT"),
    column<&LineCard::SatisKilit>("SATISKILIT"),
    column<&LineCard::SatinAlmaKilit>("SATINALMAKILIT"),
    column<&LineCard::SaticiSipKilit>("SATICISIPKILIT"),
    column<&LineCard::MusteriSipKilit>("MUSTERISIPKILIT"),
    column<&LineCard::OLCU_BR>("OLCU_BR1", 1),
    column<&LineCard::OLCU_BR>("OLCU_BR2", 2),
    column<&LineCard::OLCU_BR>("OLCU_BR3", 3),
    column<&LineCard::Payda_1>("PAYDA_1"),
    column<&LineCard::Kul_Mik>("KUL_MIK"),
    column<&LineCard::Fiyatlar>("DOV_ALIS_FIAT", 5),
    column<&LineCard::Fiyatlar>("DOV_SATIS_FIAT", 6),
    column<&LineCard::Fiyatlar>("DOV_MAL_FIAT", 7),
    column<&LineCard::FIYATKODU>("FIYATKODU"),
    column<&LineCard::DOV_TUR>("DOV_TUR"),
    column<&LineCard::NAKLIYET_TUT>("NAKLIYET_TUT"),
    column<&LineCard::ECZACI_KARI>("ECZACI_KARI"),
    column<&LineCard::SatisKDVOran>("KDV_ORANI"),
    column<&LineCard::AlisKDVOran>("ALIS_KDV_KODU"),
    column<&LineCard::OtvFlag>("B_YEDEK1"),
};

// Sales and purchase fill the same price slots 1 to 4, so exactly one of the two tables is read
// for a line.
constexpr RecordColumn<LineCard> salesColumns[] = {
    column<&LineCard::Fiyatlar>("SATIS_FIAT1", 1), column<&LineCard::Fiyatlar>("SATIS_FIAT2", 2),
    column<&LineCard::Fiyatlar>("SATIS_FIAT3", 3), column<&LineCard::Fiyatlar>("SATIS_FIAT4", 4),
    column<&LineCard::DOVTIP>("SAT_DOV_TIP"),      column<&LineCard::SeriTakibi>("CIKIS_SERI"),
};

constexpr RecordColumn<LineCard> purchaseColumns[] = {
    column<&LineCard::Fiyatlar>("ALIS_FIAT1", 1), column<&LineCard::Fiyatlar>("ALIS_FIAT2", 2),
    column<&LineCard::Fiyatlar>("ALIS_FIAT3", 3), column<&LineCard::Fiyatlar>("ALIS_FIAT4", 4),
    column<&LineCard::DOVTIP>("ALIS_DOV_TIP"),    column<&LineCard::SeriTakibi>("GIRIS_SERI"),
};

// The line's VAT rate is that of the side.
constexpr RecordColumn<Line> salesVat[] = {column<&Line::StHar_KDV>("KDV_ORANI")};
constexpr RecordColumn<Line> purchaseVat[] = {column<&Line::StHar_KDV>("ALIS_KDV_KODU")};

// Returns false so that a caller can report the reason and fail in one statement.
bool refuse(TGnlFat& document, const std::string& reason) {
    document.HataForm.addError(reason);
    return false;
}

// With EczaMuavinMi on, a card whose KODTURU is 'A' counts as open even if KILIT is 'E'.
bool isLocked(const TXKavSet& card) {
    return card["KILIT"].AsChar() == 'E' && !(EczaMuavinMi() && card["KODTURU"].AsChar() == 'A');
}

/// In a joined row the line's columns come first, and the card's of the same names end in _1.
void readSharedNames(const TXKavSet& card, bool joined, Line& line) {
    const auto field = [&](const std::string& name) { return card[joined ? name + "_1" : name]; };
    line.rest.edit().KoliStok = field("B_YEDEK7").AsInteger() == 1;
    LineCard& item = line.card.edit();
    item.BirimPuan = field("L_YEDEK9").AsInteger();
    item.PuanDeger = field("F_YEDEK4").AsFloat();
    item.Stok_SubeKod = field("SUBE_KODU").AsSmallInt();
    item.SabitDepKod = field("DEPO_KODU").AsSmallInt();
}

constexpr RecordColumn<CardUnits> unitColumns[] = {
    column<&CardUnits::FIAT_BIRIMI>("FIAT_BIRIMI"), column<&CardUnits::PAY_1>("PAY_1"),
    column<&CardUnits::PAYDA_1>("PAYDA_1"),         column<&CardUnits::PAY2>("PAY2"),
    column<&CardUnits::PAYDA2>("PAYDA2"),           column<&CardUnits::fourthUnit>("I_YEDEK1"),
    column<&CardUnits::fifthUnit>("L_YEDEK1"),
};
// Read only for a card that has the unit: a line is loaded for every card it names.
constexpr RecordColumn<CardUnits> fourthUnitColumns[] = {
    column<&CardUnits::IBR_PAY>("IBR_PAY"),
    column<&CardUnits::IBR_PAYDA>("IBR_PAYDA"),
    column<&CardUnits::IBR_OLCUBIRIMI>("IBR_OLCUBIRIMI"),
};
constexpr RecordColumn<CardUnits> fifthUnitColumns[] = {
    column<&CardUnits::LBR_PAY>("LBR_PAY"),
    column<&CardUnits::LBR_PAYDA>("LBR_PAYDA"),
    column<&CardUnits::LBR_OLCUBIRIMI>("LBR_OLCUBIRIMI"),
};

void readUnits(const TXKavSet& card, LineCard& item) {
    const auto units = cardUnitsOf(card);
    // Factors are stored one place lower than the unit's number: PAY_1 = 1 and PAYDA_1 = 12 put
    // 1/12 at index 1 for unit 2. A unit without a factor leaves its place untouched.
    for (const int unit : {2, 3, 4, 5})
        if (const auto factor = units.factorOf(unit)) item.BrCevrim[unit - 1] = *factor;
    // The names of units 1 to 3 came with the item's columns; these two are set only if the unit
    // can be converted.
    if (units.factorOf(4)) item.OLCU_BR[4] = units.IBR_OLCUBIRIMI;
    if (units.factorOf(5)) item.OLCU_BR[5] = units.LBR_OLCUBIRIMI;
    item.Fiat_Birimi = narrow<std::uint8_t>(units.priceUnit());
}

/// A card may give its prices for its second or third unit; a line's are for the first.
void takePrice(Line& line, LineCard& item, int priceNumber) {
    constexpr int currencyPurchasePrice = 5;
    constexpr int currencySalesPrice = 6;
    const int unit = item.Fiat_Birimi;
    // A factor of 0 means that the unit has no conversion, and the price is then taken as it is.
    const bool otherUnit = (unit == 2 || unit == 3) && item.BrCevrim[unit - 1] != 0;
    const double factor = otherUnit ? item.BrCevrim[unit - 1] : 1;
    // With prices given for unit 2 and a factor of 1/12, a price of 120 becomes 10 for the first
    // unit. A price number outside 1 to 4 takes the first price.
    line.Yed_Bf = line.StHar_BF = item.Fiyatlar[priceNumber >= 1 && priceNumber <= 4 ? priceNumber : 1] * factor;
    // Only the two currency prices are converted in place; slots 1 to 4 and 7 keep the card's own
    // figures.
    item.Fiyatlar[currencyPurchasePrice] *= factor;
    item.Fiyatlar[currencySalesPrice] *= factor;
}

/// The taxes whose column a switch names.
void readSwitchedTaxes(const TXKavSet& card, Line& line, LineCard& item) {
    // The setting's value is the name of the card column to read, so each use below first tests
    // the switch or condition it belongs to.
    const auto named = [&](std::string_view key) { return card[faturaSetting(key)]; };
    if (faturaSwitch("SIGARA_KDV") && faturaSwitch("SIGARA_STOK"))
        item.Sigara = named("SIGARA_STOK").AsString() == "SIGARA";
    if (Kultur6Mi() && faturaSwitch("HOLDINGTAXSAHA")) item.holdingTax = named("HOLDINGTAXSAHA").AsFloat();
    if (SatirBaziTevkifatMi()) line.withholdingCode = named("SATIRBAZITEVKIFAT").AsString();
    // The weight serves as OTVFIYAT here, and only for a card with a positive Otvtut.
    if (OtvBirimAgirlikMi() && line.Otvtut > 0) line.rest.edit().OTVFIYAT = line.BIRIM_AGIRLIK;
}

// Follows the row's link to the parcel's head line, takes the stock code from there, and looks up
// the pair of parcel and component. Only an 'E' in bileseniskonto excludes the component; a
// missing link, head or pair does not. Its own query leaves the document's untouched.
bool isExcludedComponent(const TGnlFat& document, const TXKavSet& row, std::string_view code) {
    const auto headKey = storedParcelLink(row);
    if (headKey <= 0 || !KarmaKoliKullanilirMi()) return false;
    TXQuery query;
    if (!query.OpenSQL(sql("Select Stok_Kodu From {} Where Inckeyno = {}", lineTable(document.kind()), headKey)))
        return false;
    // The head's code is put into the statement before the query is opened again and loses that
    // row.
    return query.OpenSQL(sql("select bileseniskonto from stokkoli where kolistok_kodu = {} and bilesenstok_kodu = {}",
                             query.Fields(0).AsString(), code)) &&
           query.Fields(0).AsChar() == 'E';
}

// The result points at the document's own line query, so the card is readable only until that
// query is opened for something else.
const TXKavSet* findCard(TGnlFat& document, std::string_view code) {
    auto& query = document.Kalemler.Query();
    return query.OpenSQL(sql("SELECT * FROM FATURASTSABIT WHERE STOK_KODU = {}", code)) ? &query : nullptr;
}

/// The lock of the item that counts for the kind.
char lockFor(DocumentKind kind, const Line& line) {
    using enum DocumentKind;
    // With DARVESKOMBUL on, SatisKilit counts where isTransfer holds instead of for sales invoices
    // and dispatches. A kind that no test below matches gets 'H', which is not locked.
    const bool sells = faturaSwitch("DARVESKOMBUL") ? isTransfer(kind) : isAnyOf(kind, salesInvoice, salesDispatch);
    if (sells) return line.card->SatisKilit;
    if (kind == salesOrder) return line.card->MusteriSipKilit;
    if (kind == purchaseOrder) return line.card->SaticiSipKilit;
    return isAnyOf(kind, purchaseInvoice, purchaseDispatch) ? line.card->SatinAlmaKilit : 'H';
}

// Mode 'E' takes the rate agreed for account and item on the document's date, and 'T' on the sales
// side puts the card's sales rate on the line and on the purchase rate too. Any other mode changes
// nothing.
void applyAccountVat(const TGnlUst& header, bool salesSide, Line& line) {
    const char mode = header.Cari.musteribaziKdv;
    if (mode == 'E') {
        line.StHar_KDV = CariStokKdvOrani(salesSide, header.CARI_KODU, line.rest->Stok_Kodu, header.TARIH);
        // The card's rate is changed along with the line's, because StokKartiniKaleme later takes
        // the rate of a new return line from the card.
        LineCard& item = line.card.edit();
        (salesSide ? item.SatisKDVOran : item.AlisKDVOran) = line.StHar_KDV;
    }
    if (mode == 'T' && salesSide) {
        LineCard& item = line.card.edit();
        line.StHar_KDV = item.AlisKDVOran = item.SatisKDVOran;
    }
}

} // namespace

// Empty or unreadable text means the first unit.
int CardUnits::priceUnit() const {
    return narrow<int>(tryParseInteger(FIAT_BIRIMI).value_or(1));
}

// Yields nothing for a zero divisor, for a fourth or fifth unit whose key is 0, and for unit 1, to
// which the others are converted.
std::optional<double> CardUnits::factorOf(int unit) const {
    const auto ratio = [](double numerator, double denominator) {
        return denominator != 0 ? std::optional{numerator / denominator} : std::nullopt;
    };
    switch (unit) {
    case 2: return ratio(PAY_1, PAYDA_1);
    case 3: return ratio(PAY2, PAYDA2);
    case 4: return fourthUnit != 0 ? ratio(IBR_PAY, IBR_PAYDA) : std::nullopt;
    case 5: return fifthUnit != 0 ? ratio(LBR_PAY, LBR_PAYDA) : std::nullopt;
    default: return std::nullopt;
    }
}

CardUnits cardUnitsOf(const TXKavSet& card) {
    CardUnits units;
    // This read fills the two keys tested next, so it has to come first.
    readColumns(card, units, unitColumns);
    if (units.fourthUnit != 0) readColumns(card, units, fourthUnitColumns);
    if (units.fifthUnit != 0) readColumns(card, units, fifthUnitColumns);
    return units;
}

bool StokKartiBilgileriniAl(TGnlFat& document, const std::string& code, TGnlKalem& line, bool salesSide,
                            bool pointCheck, const CardRequest& request) {
    // The line is emptied before anything else, so every failure here leaves it blank. For the
    // same reason the code must not refer to a string held in that line.
    line = {};
    const auto* card = code.empty() ? nullptr : request.joinedRow ? request.joinedRow : findCard(document, code);
    if (!card) return false;
    // Only a new line is stopped by the card's lock; one that exists already can still be loaded
    // after its card was locked.
    if (request.newLine && isLocked(*card)) return refuse(document, MessageText(lockedMessage));

    readSharedNames(*card, request.joinedRow != nullptr, line);
    // PuanDeger is already filled by readSharedNames, so the line has to be cleared again before
    // refusing.
    if (pointCheck && line.card->PuanDeger <= 0) {
        line = {};
        return refuse(document, documentMessage(noPointsMessage));
    }
    LineCard& item = line.card.edit();
    // A return moves goods the other way, so it reads the opposite side's columns: a sales return
    // takes purchase prices, and a purchase return takes sales prices.
    const bool sales = salesSide != isReturn(document.Ust.TIPI);
    readColumns(*card, line, cardColumns);
    readColumns(*card, item, itemColumns);
    readColumns(*card, item, sales ? salesColumns : purchaseColumns);
    readColumns(*card, line, sales ? salesVat : purchaseVat);
    readUnits(*card, item);
    // Needs the prices and the factors from the reads above.
    takePrice(line, item, request.priceNumber);
    readSwitchedTaxes(*card, line, item);
    item.EsnekMi = company().EsnekYapi && (*card)["YAPILANDIR"].AsChar() == 'E';
    // Only a joined row carries the line's link to a parcel, so a card looked up by code is never
    // tested.
    line.rest.edit().TutarHaric = request.joinedRow && isExcludedComponent(document, *card, code);
    if (isExport(document.Ust.TIPI)) line.details.edit().STHAR_GTIP = (*card)["GUMRUKTARIFEKODU"].AsString();
    return true;
}

// Unlike a failure while reading the card, a refusal by the kind's lock leaves the line filled, so
// a caller must go by the result.
bool StokKartiniKaleme(TGnlFat& document, const std::string& code, TGnlKalem& line, const CardRequest& request) {
    const auto& header = document.Ust;
    const bool salesSide = SatisBelgesiMi(header.Tip);
    if (!StokKartiBilgileriniAl(document, code, line, salesSide, document.work.paidInPoints, request)) return false;
    applyAccountVat(header, salesSide, line);
    // This lock applies to existing lines as well as new ones, and it is checked after the card is
    // read because its value is a column of the card.
    if (lockFor(header.Tip, line) == 'E') return refuse(document, MessageText(lockedMessage));
    // The card was read with the opposite side's rate for a return. A new line goes back to the
    // document's own side: a sales return that began with ALIS_KDV_KODU ends with the sales rate.
    if (request.newLine && isReturn(header.TIPI))
        line.StHar_KDV = salesSide ? line.card->SatisKDVOran : line.card->AlisKDVOran;
    return true;
}

// The setting names the column to read. The result is 0 with the switch off, and also if the item
// lacks a row in either of the two joined tables.
double FireStokSahasi(TXQuery& query, std::string_view code) {
    constexpr std::string_view key = "FIRESTOKSAHA";
    if (!faturaSwitch(key)) return 0;
    const bool found =
        query.OpenSQL(sql("Select {} From StSabit,StSabitEk Where Stsabit.stok_kodu = StsabitEk.Stok_Kodu "
                          "and StSAbit.stok_kodu = {}",
                          faturaColumn(key), code));
    return found ? query.Fields(0).AsFloat() : 0;
}

} // namespace talvoren
