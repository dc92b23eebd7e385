/*
 * Turns the lines of an Interpos or Escort register into receipt state on the engine. Satir picks
 * a handler by record kind, and a receipt start closes the running receipt through beginReceipt
 * before it sets the new one's kind. Sale and return lines append to FisKalemleri and add to
 * FisToplami; void, discount and customer lines then correct what is already there, so lines have
 * to come in file order. The parser keeps no fields of its own: whatever passes from one line to
 * the next lives in the engine.
 */
#include "logistics/pos/formats/register_parser.hpp"
#include "logistics/pos/formats/register_settings.hpp"
#include "platform/base/text.hpp"

#include <algorithm>

// Interpos and Escort: the record kind is the number in columns 9-10. Amounts and quantities write their decimal
// point as '.'. Item codes are OEM text, as the check resolved them.

namespace talvoren {
namespace {

constexpr Column recordKind{9, 2};

namespace date { // 3
constexpr Column day{16, 2}, month{19, 2}, year{22, 4};
}

namespace sale { // 4, 25 (return) and 5 (void)
constexpr Column quantity{16, 6}, code{22, 6}, vatSlot{29, 2}, amount{31, 10};
}

namespace discount { // 6
constexpr Column scope{16, 3}, amount{32, 10};
}

namespace payment { // 9 (type "0") and 10
constexpr int type = 27;
constexpr Column amount{32, 9};
} // namespace payment

namespace customer { // 11
constexpr Column code{16, 12}, code2{29, 8};
constexpr int openAccount = 40;
} // namespace customer

class Interpos final : public RegisterParser {
public:
    using RegisterParser::RegisterParser;

    void Satir(int index) override {
        const auto read = line(index);
        switch (read.integer(recordKind)) {
        case 1: receiptStart('0'); break;
        case 2: receiptStart('1'); break;
        case 24: receiptStart('2'); break;
        case 3: setReceiptDate(read.day(date::day, date::month, date::year)); break;
        case 4: saleLine(read, false); break;
        case 25:
            // With Iptaller on, a return line leaves the receipt untouched; otherwise it is stored
            // as a sale with both signs turned.
            if (!engine_.Iptaller) saleLine(read, true);
            break;
        case 5: voidLine(read); break;
        case 6: discountLine(read); break;
        case 9: paymentLine(read, "0"); break;
        case 10: paymentLine(read, read.text({payment::type, 1})); break;
        case 11: customerLine(read); break;
        default: break;
        }
    }

private:
    // The kind is set after beginReceipt because that call runs FisKapat, which must still find
    // the ending receipt's own kind.
    void receiptStart(char type) {
        beginReceipt();
        receipt().BelgeTipi = type;
        // The discounts that a customer line takes off the total are this receipt's alone.
        receipt().IskontoToplami = 0;
    }

    void saleLine(const RegisterLine& read, bool isReturn) {
        // The record stands even when a later field fails.
        auto& record = newLine();
        record.Kod = read.oem(sale::code);
        record.Miktar = read.dotted(sale::quantity);
        // The amount is the line's total, not a unit price, so it enters FisToplami without being
        // multiplied by the quantity.
        record.Tutar = read.dotted(sale::amount);
        if (isReturn) {
            record.Miktar = -record.Miktar;
            record.Tutar = -record.Tutar;
        }
        receipt().FisToplami += record.Tutar;
        // The line carries a slot, not a rate: slot 03 is read as 3 and looks up the parameter
        // kdv3.
        record.Kdv = engine_.parameterNumber("kdv" + std::to_string(read.integer(sale::vatSlot)));
        // The record is held through a unique_ptr, so this reference stays good even if the vector
        // of lines grows during the call.
        if (engine_.KoliBilesenleriEkle(record)) record.Kod2 = "E";
    }

    // Takes back all or part of the first line with the same code; without a match the receipt
    // stays as it is. After a sale of 3 for 30.00, a void of 1 for 10.00 leaves 2 for 20.00, and a
    // further void of 2 then matches the rest and removes the line.
    void voidLine(const RegisterLine& read) {
        auto& lines = engine_.FisKalemleri;
        const auto code = read.oem(sale::code);
        const auto found = std::ranges::find_if(lines, [&](const auto& line) { return line->Kod == code; });
        if (found == lines.end()) return;
        auto& record = **found;
        const double quantity = read.dotted(sale::quantity);
        // A sale that earlier voids reduced is taken whole by the void of the rest.
        if (!sameFigure(record.Miktar, quantity)) {
            const double amount = read.dotted(sale::amount);
            record.Miktar -= quantity;
            record.Tutar -= amount;
            receipt().FisToplami -= amount;
            return;
        }
        // The total drops by what the line still holds, not by the void's own amount, so nothing
        // of the line stays behind in it.
        receipt().FisToplami -= record.Tutar;
        // SonKalem is a plain pointer into the list, so it has to be cleared before erase destroys
        // the line it points to.
        if (receipt().SonKalem == &record) receipt().SonKalem = nullptr;
        lines.erase(found);
    }

    void discountLine(const RegisterLine& read) {
        auto& fis = receipt();
        auto& lines = engine_.FisKalemleri;
        if (lines.empty()) return;
        const double amount = read.dotted(discount::amount);
        if (read.raw(discount::scope) != "TOP") {
            lines.back()->Iskonto = amount;
            fis.IskontoToplami += amount;
            return;
        }
        // FisIskontosu has to be set before the spread, which works out its percentage from it.
        // FisToplami stays gross here; the discount waits in IskontoToplami until customerLine
        // takes it off.
        fis.FisIskontosu = amount;
        fis.IskontoToplami += amount;
        spreadReceiptDiscount(engine_);
    }

    void paymentLine(const RegisterLine& read, const std::string& type) {
        const double amount = read.dotted(payment::amount);
        if (documentType() == '2') {
            stage({.kind = '7', .code = engine_.SubeCariKodu, .gross = amount});
            payment(type, false, -amount);
        } else {
            payment(type, false, amount);
        }
    }

    void customerLine(const RegisterLine& read) {
        auto& fis = receipt();
        // Taken out at once, so the early returns just below leave no discounts for a later
        // customer line to take off again.
        const auto discounts = std::exchange(fis.IskontoToplami, 0);
        if (!engine_.ParametreAcik("cari_aktarim")) return;
        const bool openAccount = read.is(customer::openAccount, 'A');
        if (!openAccount && !engine_.KapaliFaturaCari) return;
        const auto code = trim(read.raw(customer::code) + read.raw(customer::code2));
        if (code.empty() || atMost(fis.FisToplami, 0)) return;
        fis.FisToplami -= discounts;
        if (atMost(fis.FisToplami, 0)) {
            fis.IskontoToplami = discounts;
            return;
        }
        stage({.kind = '4',
               .sub = openAccount ? 'X' : 'K',
               .code = fromCodePage(code, registerOemPage),
               .gross = fis.FisToplami});
        // The whole net total has gone to the customer: 100 less discounts of 10 stages 90. A
        // second customer line then finds 0 and stages nothing.
        fis.FisToplami = 0;
    }
};

} // namespace

std::unique_ptr<RegisterParser> interposParser(TPosObj& engine) {
    return std::make_unique<Interpos>(engine);
}

} // namespace talvoren
