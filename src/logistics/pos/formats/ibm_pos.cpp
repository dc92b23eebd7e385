/*
 * Turns the lines of an IBM POS file into receipt lines and payments, one line per call of Satir.
 * A '0' line opens a receipt, and its document type decides the signs of the lines after it, so
 * they must come in file order. Line discounts are added to a sale already in
 * engine_.FisKalemleri. Receipt discounts gather in FisIskontosu until the next header has them
 * spread.
 */
#include "logistics/pos/formats/register_parser.hpp"
#include "logistics/pos/formats/register_settings.hpp"
#include "platform/base/checked.hpp"

#include <algorithm>

// IBM POS: the record kind is the digit in column 1. Amounts are scaled by IBMPosTutarCarpani / IBMPosTutarBoleni.

namespace talvoren {
namespace {

namespace header { // 0
// The parts of the date follow one another without a gap, and the year has two digits.
constexpr Column year{10, 2}, month{12, 2}, day{14, 2};
constexpr int documentKind = 32;
} // namespace header

namespace sale { // 1
constexpr Column code{2, 12}, amount{14, 10};
constexpr int weighed = 27;
constexpr Column quantity{28, 6};
constexpr int voidKind = 34;
constexpr Column vatSlot{35, 2};
} // namespace sale

namespace lineDiscount { // 2 and 3
constexpr Column amount{2, 10}, code{12, 12};
}

namespace receiptDiscount { // 4 and 5
constexpr Column amount{2, 10};
}

namespace payment { // 6 and 7
constexpr Column type{2, 2}, amount{4, 10};
constexpr int sign = 32;
} // namespace payment

class IBMPos final : public RegisterParser {
public:
    using RegisterParser::RegisterParser;

    void Satir(int index) override {
        const auto read = line(index);
        const char kind = read.at(1);
        // A kind that is not a digit fails the line, while 8 and 9 pass and are ignored.
        if (kind < '0' || kind > '9') throw EConvertError{"'" + read.text({1, 1}) + "' is not a valid integer value"};
        switch (kind) {
        case '0': receiptHeader(read); break;
        case '1': saleLine(read); break;
        case '2':
        case '3': lineDiscountLine(read, kind == '3'); break;
        case '4': receipt().FisIskontosu += amount(read, receiptDiscount::amount); break;
        case '5': receipt().FisIskontosu -= amount(read, receiptDiscount::amount); break;
        case '6': paymentLine(read); break;
        case '7': paymentOutLine(read); break;
        default: break;
        }
    }

private:
    double amount(const RegisterLine& read, Column field) const {
        // Multiplied before it is divided: a field of 1250 with factors 1 and 100 gives 12.5, and
        // with 1000 and 1 it gives 1250000.
        return divide(read.number(field) * engine_.IBMPosTutarCarpani, engine_.IBMPosTutarBoleni);
    }

    /// A sale's code, or the stock code at the end of a field of zeros.
    std::string code(const RegisterLine& read, Column field) const {
        return barcodeCode(read, field, engine_.StokKoduUzunlugu);
    }

    void receiptHeader(const RegisterLine& read) {
        // Comes before beginReceipt, while the discount and lines of the previous receipt are
        // still the current ones.
        spreadPositiveReceiptDiscount(engine_);
        beginReceipt();
        setReceiptDate(
            wholeDay(2000 + read.integer(header::year), read.integer(header::month), read.integer(header::day)));
        char kind = read.at(header::documentKind);
        // Kinds '4' and '5' are turned into returns before the next test, which would otherwise
        // make them plain sales of kind '0'.
        if (kind == '4' || kind == '5') kind = '2';
        if (kind != '0' && kind != '1' && kind != '2') kind = '0';
        receipt().BelgeTipi = kind;
    }

    void saleLine(const RegisterLine& read) {
        const char voidKind = read.at(sale::voidKind);
        const bool voided = voidKind == '1' || voidKind == '2';
        // Left before newLine, so that a dropped void adds no empty line.
        if (engine_.Iptaller && voided) return;
        auto& record = newLine();
        record.Kod = code(read, sale::code);
        record.Miktar = read.number(sale::quantity);
        if (read.is(sale::weighed, '1')) record.Miktar /= 1000;
        record.Tutar = amount(read, sale::amount);
        // A void inside a return is negative too, not turned back to positive; void kind '3' keeps
        // the figures as read, even in a return.
        if ((voided || documentType() == '2') && voidKind != '3') {
            record.Miktar = -record.Miktar;
            record.Tutar = -record.Tutar;
        }
        // Added after the change of sign, so voids and returns lower the receipt's total.
        receipt().FisToplami += record.Tutar;
        const int slot = read.integer(sale::vatSlot);
        // Slot 3 reads parameter KDV3; slot 0 stands for slot 6 and reads KDV6.
        record.Kdv = engine_.parameterNumber("KDV" + std::to_string(slot == 0 ? 6 : slot));
    }

    // The code is read in the same way as a sale's, so that the two compare equal. The first line
    // with that code takes the discount, and without one it is dropped.
    void lineDiscountLine(const RegisterLine& read, bool taken) {
        auto& lines = engine_.FisKalemleri;
        if (lines.empty()) return;
        const auto discounted = code(read, lineDiscount::code);
        const auto found = std::ranges::find_if(lines, [&](const auto& line) { return line->Kod == discounted; });
        if (found == lines.end()) return;
        // In a sale, kind 2 adds the amount to Iskonto and kind 3 subtracts it; in a return the
        // two change places.
        const double value = amount(read, lineDiscount::amount);
        (*found)->Iskonto += taken != (documentType() == '2') ? -value : value;
    }

    void paymentLine(const RegisterLine& read) {
        // The money of a return is taken from its kind 7 lines, so its kind 6 lines are passed
        // over.
        if (documentType() == '2') return;
        const double value = amount(read, payment::amount);
        // Just '0' in the sign column leaves the amount positive; any other character, a blank
        // included, makes it negative.
        payment(read.text(payment::type), false, read.is(payment::sign, '0') ? value : -value);
    }

    void paymentOutLine(const RegisterLine& read) {
        const double value = amount(read, payment::amount);
        // The staged record of a return holds the positive amount, while the payment below is
        // negative for a sale and a return alike.
        if (documentType() == '2') stage({.kind = '7', .code = engine_.SubeCariKodu, .gross = value});
        payment(read.text(payment::type), false, -value);
    }
};

} // namespace

std::unique_ptr<RegisterParser> ibmPosParser(TPosObj& engine) {
    return std::make_unique<IBMPos>(engine);
}

} // namespace talvoren
