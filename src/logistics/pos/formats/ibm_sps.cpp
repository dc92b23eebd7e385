#include "logistics/pos/formats/register_parser.hpp"

// IBM SPS: the record kind is column 10.

namespace talvoren {
namespace {

namespace header { // '0'
constexpr int documentKind = 12;
constexpr Column year{22, 4}, month{26, 2}, day{28, 2};
} // namespace header

namespace sale { // '1'
constexpr Column barcode{13, 20}, amount{33, 9};
constexpr int voided = 46, weighed = 48;
constexpr Column quantity{61, 5}, weight{66, 5}, vatRate{83, 2};
} // namespace sale

namespace discount { // '2'
constexpr Column amount{14, 9}, lineMarks{32, 3}, receiptMarks{35, 2};
}

namespace payment { // '3'
constexpr Column type{11, 2}, amount{13, 9};
constexpr int sign = 44;
} // namespace payment

class IBMSPS final : public RegisterParser {
public:
    using RegisterParser::RegisterParser;

    void Satir(int index) override {
        const auto read = line(index);
        switch (read.at(10)) {
        case '0': receiptHeader(read); break;
        case '1': saleLine(read); break;
        case '2': discountLine(read); break;
        case '3': paymentLine(read); break;
        default: break;
        }
    }

private:
    void receiptHeader(const RegisterLine& read) {
        spreadPositiveReceiptDiscount(engine_);
        beginReceipt();
        setReceiptDate(read.day(header::day, header::month, header::year));
        const char kind = read.at(header::documentKind);
        receipt().BelgeTipi = kind == '1' ? '2' : kind;
    }

    void saleLine(const RegisterLine& read) {
        const bool voided = read.is(sale::voided, '1');
        if (engine_.Iptaller && voided) return;
        auto& record = newLine();
        record.Kod = barcodeCode(read, sale::barcode, engine_.StokKoduUzunlugu);
        record.Tutar = read.number(sale::amount);
        if (read.is(sale::weighed, '1')) {
            // A weighed item's amount is its line total.
            record.Miktar = read.number(sale::weight) / 1000;
            if (record.Miktar == 0) record.Miktar = 1;
            record.Tutar /= record.Miktar;
        } else {
            record.Miktar = read.number(sale::quantity);
        }
        record.Tutar *= record.Miktar;
        // A return's payment goes out; its lines come back, and a void within it goes out again.
        if (voided != (receipt().BelgeTipi == '2')) {
            record.Tutar = -record.Tutar;
            record.Miktar = -record.Miktar;
            record.Iskonto = -record.Iskonto;
        }
        receipt().FisToplami += record.Tutar;
        record.Kdv = read.number(sale::vatRate);
    }

    void discountLine(const RegisterLine& read) {
        const bool lineDiscount = read.raw(discount::lineMarks).find('1') != std::string::npos;
        if (!lineDiscount) {
            if (read.raw(discount::receiptMarks).find('1') != std::string::npos)
                receipt().FisIskontosu += read.number(discount::amount);
        } else if (!engine_.FisKalemleri.empty()) {
            engine_.FisKalemleri.back()->Iskonto = read.number(discount::amount);
        }
    }

    /// Each payment line pays its own amount, a return's as a sale's: a refund split over two payment types takes
    /// out of each what it paid back.
    void paymentLine(const RegisterLine& read) {
        const auto type = read.text(payment::type);
        double amount = read.number(payment::amount);
        if (read.is(payment::sign, '1')) amount = -amount;
        const bool isReturn = documentType() == '2';
        if (isReturn) stage({.kind = '7', .code = engine_.SubeCariKodu, .gross = amount});
        payment(type, isReturn, amount);
    }
};

} // namespace

std::unique_ptr<RegisterParser> ibmSpsParser(TPosObj& engine) {
    return std::make_unique<IBMSPS>(engine);
}

} // namespace talvoren
