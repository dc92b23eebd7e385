/*
 * Turns the lines of an IBM Genius file into receipt lines, payments and staged records, one line
 * per call of Satir. The "01" header sets the document type and the skip flag that later lines
 * depend on, so lines must come in file order. Receipt data lives in receipt() and the lines in
 * engine_.FisKalemleri, where voids and promotions look back for earlier sales. A customer file
 * takes a path of its own and uses its "01" lines alone. PICK&MIX changes how voids and promotions
 * are kept, and ZRaporu adds records of kind '9'.
 */
#include "core/parameters/company.hpp"
#include "logistics/pos/formats/register_parser.hpp"
#include "logistics/pos/formats/register_settings.hpp"
#include "platform/base/numbers.hpp"

#include <algorithm>

// IBM Genius: the record kind is column 2 ("01" to "05"); sales files begin with a line naming GNDSALES.GDF.

namespace talvoren {
namespace {

namespace header { // "01"
// Columns are given as start and length, counted from 1. Columns 12 and 15, between the parts of
// the date, are not read.
constexpr Column posNo{4, 6}, day{10, 2}, month{13, 2}, year{16, 4};
constexpr int kind = 62, cancelled = 63;
constexpr Column invoiceNo{64, 10}, amount{92, 15}, amount2{167, 15}, amount3{182, 15};
} // namespace header

namespace sale { // "02"
constexpr Column lineNo{4, 6}, code{10, 24};
constexpr int voided = 34;
constexpr Column vatRate{43, 3}, quantity{46, 15};
constexpr int unit = 61;
constexpr Column price{62, 15}, amount{77, 15}, vatAmount{92, 15}, discount{107, 15}, code2{242, 24};
} // namespace sale

namespace payment { // "03"
constexpr Column type{10, 2};
constexpr int sign1 = 12, sign2 = 13;
constexpr Column amount{14, 15}, customer{44, 24};
} // namespace payment

namespace collection { // "04"
constexpr Column amount{4, 15};
}

namespace promotion { // "05"
// The first two fields overlap in column 5: "02002" in columns 4 to 8 is read as kind "02" and as
// code "2002".
constexpr Column discountKind{4, 2}, code{5, 4}, amount{11, 15}, stockCode{50, 24}, lineNo{74, 4};
constexpr int kindFirst = 4, sign = 78;
} // namespace promotion

namespace customerFile { // "01" of a customer file
// The kind is "01" as in a sales file, but the layout differs, so CariDosyasiMi must be set before
// the first line is read.
constexpr Column customer{40, 24}, day{64, 2}, month{67, 2}, year{70, 4}, amount{79, 15};
}

// Both Z-report writers build their codes with this, so that a rate is spelt the same way and its
// figures meet under one code.
std::string rateText(double rate) {
    return floatToText(rate);
}

class IBMGenius final : public RegisterParser {
public:
    using RegisterParser::RegisterParser;

    // The line is recorded with AktarilanFisKaydet before anything else, so lines of skipped
    // receipts and unknown kinds are recorded too.
    void Satir(int index) override {
        engine_.AktarilanFisKaydet(index);
        const auto read = line(index);
        const auto kind = read.raw({1, 2}, false);
        if (engine_.CariDosyasiMi) {
            if (kind == "01") customerFileLine(read);
            return;
        }
        if (kind == "01")
            receiptHeader(read);
        else if (kind == "02")
            saleLine(read);
        else if (kind == "03")
            paymentLine(read);
        else if (kind == "04")
            collectionLine(read);
        else if (kind == "05")
            promotionLine(read);
    }

private:
    bool pickMix() const { return posSwitch("PICK&MIX"); }
    /// Void lines and the lines of a return change sign, but a voided return line keeps it.
    bool negated(const RegisterLine& read, int flag) const { return read.is(flag, '1') != (documentType() == '2'); }

    // Staged with the same kind '5' as a collection, but with a date of its own, since a customer
    // file has no receipt header to give one.
    void customerFileLine(const RegisterLine& read) {
        stage({.kind = '5',
               .code = read.text(customerFile::customer),
               .gross = read.number(customerFile::amount),
               .date = read.day(customerFile::day, customerFile::month, customerFile::year)});
    }

    void receiptHeader(const RegisterLine& read) {
        // Opens the new receipt first; the fields set below belong to it and not to the one
        // before.
        beginReceipt();
        auto& fis = receipt();
        setReceiptDate(read.day(header::day, header::month, header::year));
        const char kind = read.at(header::kind);
        // Kind '3' is kept as document '0', with the flag telling saleLine to use a VAT rate of 0;
        // kind '5' is kept as '1', which the Z-report treats as an invoice.
        fis.KdvsizIade = kind == '3';
        fis.BelgeTipi = kind == '5' ? '1' : kind == '3' ? '0' : kind;
        // Anything but '0' skips the receipt, a blank included; the sale, payment, collection and
        // promotion handlers then return at once.
        fis.FisAtla = !read.is(header::cancelled, '0');
        fis.FaturaNo = read.text(header::invoiceNo);
        fis.PosNo = read.integer(header::posNo);
        fis.FisToplami = read.number(header::amount);
        // The two further amounts belong to the total only when customer transfer is off.
        if (!engine_.ParametreAcik("cari_aktarim"))
            fis.FisToplami += read.number(header::amount2) + read.number(header::amount3);
        fis.PromosyonVar = false;
    }

    void saleLine(const RegisterLine& read) {
        const auto& fis = receipt();
        if (fis.FisAtla) return;
        const bool voided = read.is(sale::voided, '1');
        // With Iptaller on, the sale lines of a return are dropped along with the voids.
        if (engine_.Iptaller && (voided || documentType() == '2')) return;

        // Built apart from the list, because a PICK&MIX void ends without becoming a line.
        FisKalemi record;
        record.Kod = read.text(sale::code);
        record.Kod2 = read.text(sale::code2);
        record.SatirNo = read.integer(sale::lineNo);
        record.Tur = '2';
        record.Miktar = read.number(sale::quantity);
        // Quantities come as whole numbers: 1500 with unit '1' is 1.5, 250 with unit '2' is 2.5,
        // and any other unit leaves the number as it is.
        const char unit = read.at(sale::unit);
        if (unit == '1')
            record.Miktar /= 1000;
        else if (unit == '2')
            record.Miktar /= 100;
        record.Kdv = fis.KdvsizIade ? 0 : read.integer(sale::vatRate);
        record.Tutar = read.number(sale::amount);
        record.Fiyat = read.number(sale::price);
        (pickMix() ? record.PickMixIskonto : record.Iskonto) = read.number(sale::discount);
        double vatAmount = read.number(sale::vatAmount);
        // Quantity, amount, discounts and VAT turn together; the unit price keeps its sign.
        if (negated(read, sale::voided)) {
            record.Tutar = -record.Tutar;
            record.Miktar = -record.Miktar;
            record.Iskonto = -record.Iskonto;
            record.PickMixIskonto = -record.PickMixIskonto;
            vatAmount = -vatAmount;
        }
        // Comes before the void is handled: the sale's figures are already staged, so the void
        // must stage its negative ones to cancel them.
        if (engine_.ZRaporu) zReport(record, vatAmount);

        // Here a void removes its sale and leaves no line; without PICK&MIX it stays as a negative
        // line beside the sale.
        if (pickMix() && voided) {
            removeVoidedSale(record);
            return;
        }
        newLine() = std::move(record);
    }

    /// Z-report figures of a sale: the sales and VAT of its rate, and its discount.
    void zReport(const FisKalemi& record, double vatAmount) {
        const auto& fis = receipt();
        const bool invoice = documentType() == '1';
        if (documentType() != '0' && !invoice) return;
        // An invoice's rates are kept apart by its number, while other sales share one code per
        // rate.
        const auto code = invoice ? fis.FaturaNo + "_" + rateText(record.Kdv) : rateText(record.Kdv);
        // In this record the discount field carries the VAT amount, next to the sales in gross.
        stage({.kind = '9',
               .sub = invoice ? 'F' : 'X',
               .code = code,
               .discount = vatAmount,
               .gross = record.Tutar,
               .localDepo = fis.PosNo});
        // One of the two discounts is filled, depending on PICK&MIX, so the sum is that one.
        stage({.kind = '9',
               .sub = 'I',
               .code = code,
               .parcel = record.Kod2,
               .discount = record.PickMixIskonto + record.Iskonto,
               .localDepo = fis.PosNo});
    }

    /// With PICK&MIX a void takes back the last sale of its code and quantity.
    void removeVoidedSale(const FisKalemi& voiding) {
        auto& lines = engine_.FisKalemleri;
        // Searched from the end to find the latest sale. The void's quantity has already changed
        // sign, so a void of -2 looks for a line of 2.
        const auto found = std::find_if(lines.rbegin(), lines.rend(), [&](const auto& line) {
            return line->Tur == '2' && line->Kod == voiding.Kod && line->Kod2 == voiding.Kod2 &&
                   sameFigure(line->Miktar, -voiding.Miktar);
        });
        if (found == lines.rend()) return;
        // SonKalem points at the line without owning it, so it is cleared before the erase
        // destroys the line.
        if (receipt().SonKalem == found->get()) receipt().SonKalem = nullptr;
        // The base of a reverse iterator lies one element further on; stepping once first makes it
        // name the line that was found.
        lines.erase(std::next(found).base());
    }

    void paymentLine(const RegisterLine& read) {
        auto& fis = receipt();
        if (fis.FisAtla) return;
        const auto customerCode = read.text(payment::customer);
        // Cleared for each payment, so that a collection line goes to the customer of the payment
        // just before it and not to an earlier one.
        fis.Cari.clear();
        if (engine_.ParametreAcik("cari_aktarim") && !customerCode.empty()) {
            fis.Cari = lookupValue(engine_.CariAgaci, customerCode, " Cari Kodu Bulunamadı");
            const double amount = read.number(payment::amount);
            // Only an amount above zero is staged as kind '4', taken as it stands, without the
            // sign columns below.
            if (amount > 0) stage({.kind = '4', .code = fis.Cari, .gross = amount});
        }
        const auto type = read.text(payment::type);
        const double amount = read.number(payment::amount);
        // Either column alone makes the payment negative: '1' in the first or '0' in the second.
        const double value = read.is(payment::sign1, '1') || read.is(payment::sign2, '0') ? -amount : amount;
        // A return pays out what each of its payment lines says, as a sale takes it: a refund split over two payment
        // types takes out of each its own part.
        if (documentType() == '2') {
            stage({.kind = '7', .code = engine_.SubeCariKodu, .gross = value});
            payment(type, true, value);
        } else if (fis.Cari.empty()) {
            // A sale's payment that names a customer does not get here when customer transfer is
            // on; the kind '4' record above stands for it.
            payment(type, false, value);
        }
    }

    void collectionLine(const RegisterLine& read) {
        auto& fis = receipt();
        // The customer comes from the last "03" line, so a collection without one before it is
        // ignored.
        if (fis.FisAtla || fis.Cari.empty()) return;
        const double amount = read.number(collection::amount);
        if (amount > 0) stage({.kind = '5', .code = fis.Cari, .gross = amount});
        // The receipt becomes document '3' even when the amount is not positive; a return stays
        // '2'.
        if (fis.BelgeTipi != '2') fis.BelgeTipi = '3';
    }

    void promotionLine(const RegisterLine& read) {
        if (receipt().FisAtla) return;
        if (pickMix())
            pickMixPromotion(read);
        else
            discountLine(read);
    }

    // Without PICK&MIX, just kinds "16" and "11" with a stock code make a line, and its quantity,
    // amount and discount are the same signed figure.
    void discountLine(const RegisterLine& read) {
        const auto kind = read.text(promotion::discountKind);
        const auto code = read.text(promotion::stockCode);
        if ((kind != "16" && kind != "11") || code.empty()) return;
        auto& record = newLine();
        record.Kod = code;
        record.Miktar = record.Tutar = record.Iskonto = withSign(read, read.number(promotion::amount));
    }

    double withSign(const RegisterLine& read, double amount) const {
        return negated(read, promotion::sign) ? -amount : amount;
    }

    // Code "4005" only sets marks; other lines become records of Tur '5', kept apart from the
    // sales of Tur '2' that voids and promotions search for.
    void pickMixPromotion(const RegisterLine& read) {
        auto& fis = receipt();
        const auto code = read.text(promotion::code);
        const auto kind = read.text(promotion::discountKind);
        if (code == "4005") {
            fis.PromosyonVar = true;
            // Marks the promotions read so far. The "4005" line itself adds none: its kind ends in
            // the 4 of column 5, so it matches no kind tested below.
            for (auto& line : engine_.FisKalemleri)
                if (line->Tur == '5') line->PromosyonIsaretli = true;
        }
        const bool special = read.is(promotion::kindFirst, '0') && read.is(promotion::sign, '0') &&
                             (code == "2002" || code == "2003" || kind == "02");
        const auto stockCode = read.text(promotion::stockCode);
        // A special promotion may come without a stock code; the others need one as well as a
        // known kind.
        if (!special && ((kind != "16" && kind != "11" && kind != "02") || stockCode.empty())) return;

        FisKalemi record;
        record.Kod = stockCode;
        record.SatirNo = read.integer(promotion::lineNo);
        record.Tur = '5';
        const double amount = read.number(promotion::amount);
        // A special promotion counts as one piece: an amount of 5 gives quantity 1 and amount 5,
        // or -1 and -5 in a return.
        record.Miktar = withSign(read, special ? 1 : amount);
        record.Tutar = record.Iskonto = withSign(read, amount);
        // Must run before the move, because it also fills in the rate and second code that the new
        // line keeps.
        if (special && engine_.ZRaporu) promotionZReport(record);
        newLine() = std::move(record);
    }

    /// A special promotion takes the rate and second code of its sale, and counts as the rate's discount.
    void promotionZReport(FisKalemi& record) {
        const auto& lines = engine_.FisKalemleri;
        // Code and line number must both match, which tells apart two sales of one item; without a
        // match the record keeps the rate it has.
        const auto sale = std::find_if(lines.rbegin(), lines.rend(), [&](const auto& line) {
            return line->Tur == '2' && line->Kod == record.Kod && line->SatirNo == record.SatirNo;
        });
        if (sale != lines.rend()) {
            record.Kdv = (*sale)->Kdv;
            record.Kod2 = (*sale)->Kod2;
        }
        const auto& fis = receipt();
        // Tested after the search, so that the record gets its rate and second code for any
        // document type, even where no Z-report record is staged.
        if (documentType() != '0' && documentType() != '1') return;
        const auto rate = rateText(record.Kdv);
        stage({.kind = '9',
               .sub = 'I',
               .code = documentType() == '1' ? fis.FaturaNo + "_" + rate : rate,
               .parcel = record.Kod2,
               .gross = record.Tutar,
               .localDepo = fis.PosNo});
    }
};

} // namespace

std::unique_ptr<RegisterParser> ibmGeniusParser(TPosObj& engine) {
    return std::make_unique<IBMGenius>(engine);
}

} // namespace talvoren
