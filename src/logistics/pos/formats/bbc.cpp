#include "logistics/pos/formats/register_parser.hpp"

#include <algorithm>

// BBC: the record kind is column 1; a receipt runs from its '<' line to its '>' line. Amounts are in hundredths.

namespace talvoren {
namespace {

namespace header { // '<'
constexpr int documentKind = 19;
constexpr Column day{42, 2}, month{45, 2}, year{48, 4};
} // namespace header

namespace sale { // '#', and '!' followed by '#' for a void
constexpr Column code{3, 20}, vatSlot{24, 1};
constexpr int weighed = 40;
constexpr Column quantity{41, 7}, amount{55, 8};
} // namespace sale

namespace payment { // '+', and '-' for one taken back
constexpr Column type{3, 2}, amount{12, 8};
}

class BBC final : public RegisterParser {
public:
    using RegisterParser::RegisterParser;

    void Satir(int index) override {
        const auto read = line(index);
        const char kind = read.at(1);
        if (kind == '<' && !engine_.CariDosyasiMi)
            receipt().FisAtla = std::ranges::count(engine_.AtlanacakFisler, std::to_string(index)) != 0;
        switch (kind) {
        case '<': receiptHeader(read); break;
        case '#':
            if (!skipped()) saleLine(read, false);
            break;
        case '!':
            if (!skipped() && read.is(2, '#')) saleLine(read, true);
            break;
        case '+':
            if (!skipped()) paymentLine(read);
            break;
        case '-':
            if (!skipped() && !lastPaymentType_.empty())
                payment(lastPaymentType_, false, -read.number(payment::amount) / 100);
            break;
        case '>':
            if (!skipped()) engine_.FisKapat();
            break;
        default: break;
        }
    }

private:
    bool skipped() { return receipt().FisAtla; }
    /// A return comes back and is paid out, with the BBSPOSIADE switch or without it: posted as a sale it would send
    /// the goods out again and take its payment in.
    bool returnsNegated() const { return documentType() == '2'; }

    void receiptHeader(const RegisterLine& read) {
        setReceiptDate(read.day(header::day, header::month, header::year));
        receipt().BelgeTipi = read.at(header::documentKind);
        receipt().FisIskontosu = 0;
    }

    void saleLine(const RegisterLine& read, bool voided) {
        auto& record = newLine();
        record.Kod = read.oem(sale::code);
        record.Miktar = read.number(sale::quantity);
        if (read.is(sale::weighed, '1')) record.Miktar /= 1000;
        record.Kdv = engine_.parameterNumber("KDV" + std::to_string(read.integer(sale::vatSlot)));
        record.Tutar = read.number(sale::amount) / 100;
        if (voided || returnsNegated()) {
            record.Tutar = -record.Tutar;
            record.Miktar = -record.Miktar;
        }
    }

    void paymentLine(const RegisterLine& read) {
        lastPaymentType_ = read.text(payment::type);
        payment(lastPaymentType_, returnsNegated(), read.number(payment::amount) / 100);
    }

    std::string lastPaymentType_;
};

} // namespace

std::unique_ptr<RegisterParser> bbcParser(TPosObj& engine) {
    return std::make_unique<BBC>(engine);
}

} // namespace talvoren
