/*
 * Sorts lines by a single text built for each from the chosen order and letter. Sirala makes all
 * the texts first, compares them by collation, and then marks and optionally renumbers the lines
 * in their new order. Numbers and dates are therefore written so that their text order follows
 * their value.
 */
#include "documents/model/line_list.hpp"
#include "platform/base/collation.hpp"
#include "platform/base/date_text.hpp"
#include "platform/base/numbers.hpp"

namespace talvoren {
namespace {

using enum LineOrder;

constexpr char warehouseLetter = 'Y';

std::optional<LineOrder> orderOfLetter(char letter) {
    switch (letter) {
    case '1': return userText;
    case '2': return condition;
    case '3': return exclusionMark;
    case '4': return stockCodeAndDelivery;
    case '5': return extraField;
    case 'D': return code2;
    case 'I':
    case 'K': return stockCode;
    case 'L': return vatRate;
    case 'O': return code1;
    case 'P': return warehouseAndName;
    case 'R': return group;
    case 'T': return deliveryDate;
    case 'U': return producerCode;
    default: return std::nullopt;
    }
}

std::string padded(double number, int width) {
    // Zeros in front let whole numbers compare as text: 7 becomes 07 and comes before 10.
    return PadLeft(floatToText(number), width, '0');
}

std::string warehouseText(const TGnlKalem& line) {
    return padded(line.rest->Depo_Kodu, 2);
}

std::string deliveryText(const TGnlKalem& line) {
    // With the year first and the day last, text order is date order.
    return line.rest->STHAR_TESTAR.isSet() ? formatDateTime("yyyymmdd", line.rest->STHAR_TESTAR) : "";
}

std::string sortText(const TGnlKalem& line, LineOrder order) {
    const auto& code = line.rest->Stok_Kodu.str();
    switch (order) {
    case stockCode: return code;
    // The item code follows, so that lines with the same producer code are ordered by item.
    case producerCode: return line.card->URETICI_KODU.str() + code;
    case group: return line.card->GRUP_KODU.str() + code;
    case code1: return line.card->KOD[1].str() + code;
    case code2: return line.card->KOD[2].str() + code;
    // A first discount of 10 on the line with Sira 3 gives 000100003, so equal discounts fall back
    // on Sira.
    case discount: return padded(line.SatIsk[1], 5) + padded(line.Sira, 4);
    case description: return line.rest->StHar_Aciklama;
    case vatRate: return padded(line.StHar_KDV, 5);
    case sequence: return padded(line.Sira, 4);
    case deliveryDate: return deliveryText(line);
    case warehouseAndName: return warehouseText(line) + line.card->MALADI.str();
    case userText: return line.card->KULL1S;
    case condition: return line.rest->KOSULKODU;
    case exclusionMark: return line.rest->TutarHaric ? "1" : "0";
    case stockCodeAndDelivery: return code + deliveryText(line);
    case extraField: return line.rest->EKALAN;
    default: return {};
    }
}

std::string sortText(const TGnlKalem& line, const LineSorting& sorting) {
    // The letter Y puts the warehouse first whatever the order says. It selects no order itself,
    // so the warehouse is then the whole text. With warehouseThenLetter and L, warehouse 3 and a
    // rate of 18 give 0300018.
    const bool warehouseFirst = sorting.order == warehouseThenLetter || sorting.letter == warehouseLetter;
    const auto order = warehouseFirst || sorting.order == byLetter ? orderOfLetter(sorting.letter) : sorting.order;
    return (warehouseFirst ? warehouseText(line) : "") + (order ? sortText(line, *order) : "");
}

} // namespace

void TGnlKalemler::Sirala(LineSequence& lines, const LineSorting& sorting) {
    std::unordered_map<LineId, std::string> texts;
    // The texts are kept by id because positions change during the sort.
    for (const auto& line : lines) texts[line.id()] = sortText(line, sorting);
    lines.sort([&](const auto& left, const auto& right) { return collate(texts[left.id()], texts[right.id()]) < 0; });

    int position = 0;
    for (auto& line : lines) {
        line.flags.add(LineFlag::sorted);
        // Renumbering precedes the copy, so Stra_SipKont receives the new Sira. The sort itself
        // used the old one.
        if (sorting.renumber) line.Sira = ++position;
        if (sorting.copyOrderKey) line.Stra_SipKont = line.Sira;
    }
}

} // namespace talvoren
