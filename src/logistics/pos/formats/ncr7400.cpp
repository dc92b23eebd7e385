/*
 * Builds receipts from NCR 7400 and Siemens Tera lines, where one item takes two records. The 'S'
 * line starts an item in pending_ and leaves its flags in the receipt's FaturaNo; the 'E' line
 * reads both, adds quantity and price and moves the item into FisKalemleri. Discounts then act on
 * items already there, and payments are staged by type, customer and direction. Points gather in
 * the receipt along the way and are staged when the next header arrives, before that header closes
 * the old receipt.
 */
#include "core/data/query.hpp"
#include "core/parameters/company.hpp"
#include "core/sql/sql_text.hpp"
#include "logistics/pos/formats/register_parser.hpp"
#include "logistics/pos/formats/register_settings.hpp"
#include "platform/base/numbers.hpp"

#include <algorithm>
#include <cmath>

// NCR 7400, and Siemens Tera: the record kind is column 1. An item is an 'S' line that the next 'E' line completes.
// Amounts are scaled by NCRTutarCarpani.

namespace talvoren {
namespace {

namespace header { // 'H'
constexpr Column transaction{24, 2};
// This is also the second digit of the transaction field: 02 gives kind '2' and transaction 2,
// while 12 gives the same kind but falls in the range that receiptHeader skips.
constexpr int documentKind = 25;
constexpr Column month{29, 2}, day{31, 2};
constexpr int cancelled = 56;
constexpr Column year{72, 4};
} // namespace header

namespace card { // 'B'
constexpr Column discount{15, 13}, customer{48, 16};
}

namespace item { // 'S'
constexpr Column barcode{2, 20}, vatRate{24, 2}, flags{56, 8}, barcodeLength{77, 2};
constexpr int cancelled = 56, voided = 59;
} // namespace item

namespace amount { // 'E'
constexpr Column price{2, 13}, quantity{16, 6}, salesman{22, 8}, stockCode{50, 20};
}

namespace discount { // 'D'
constexpr Column amount{6, 13}, paymentType{32, 2};
constexpr int cancelsDiscount = 35, endsLine = 36, receiptWide = 37, creditList = 38;
} // namespace discount

namespace payment { // 'P'
constexpr Column type{2, 2}, amount{4, 13};
constexpr int ignored = 57, negative1 = 58, negative2 = 59, negative3 = 60;
} // namespace payment

// Line flags of an item, from its 'S' line's column 56 on.
constexpr int ignoredFlag = 1, weighedFlag = 2, voidFlag = 3;
// Put in place of the flags by itemLine, it tells amountLine to pass over the item's 'E' line.
const std::string cancelledItem = "İPTAL";

class NCR7400 final : public RegisterParser {
public:
    using RegisterParser::RegisterParser;

    void Satir(int index) override {
        engine_.AktarilanFisKaydet(index);
        // With KurusluTutar on, amounts come in hundredths: 12345 becomes 123.45.
        engine_.NCRTutarCarpani = engine_.KurusluTutar ? 0.01 : 1.0;
        const auto read = line(index);
        const char kind = read.at(1);
        // A header is handled before the skip test because receiptHeader sets FisAtla anew. Tested
        // the other way round, a skipped receipt would keep the next header from being read.
        if (kind == 'H') {
            receiptHeader(read);
            return;
        }
        if (skipped()) return;
        switch (kind) {
        case 'B': cardLine(read); break;
        case 'S': itemLine(read); break;
        case 'E': amountLine(read); break;
        case 'D': discountLine(read); break;
        case 'P': paymentLine(read); break;
        default: break;
        }
    }

private:
    bool tera() const { return engine_.PosTipi == TPosTipi::ptSiemensTera; }
    bool skipped() { return receipt().FisAtla; }
    double scale() const { return engine_.NCRTutarCarpani; }
    std::string& flags() { return receipt().FaturaNo; }

    void receiptHeader(const RegisterLine& read) {
        auto& fis = receipt();
        // The discount spread and the points belong to the receipt that is ending, so both have to
        // run before beginReceipt closes it and the fields below are overwritten.
        spreadPositiveReceiptDiscount(engine_);
        stagePoints(engine_);
        beginReceipt();
        pending_.reset();
        const char kind = read.at(header::documentKind);
        fis.KdvsizIade = kind == '4';
        // Kind '4' becomes an ordinary '0' receipt here; KdvsizIade is what sets it apart, making
        // itemLine give its items a VAT rate of 0.
        fis.BelgeTipi = kind == '2' ? '1' : kind == '5' ? '2' : '0';
        setReceiptDate(read.day(header::day, header::month, header::year));
        const int transaction = read.integer(header::transaction);
        // Holds until the next header, so the card, item, discount and payment lines of such a
        // receipt are all passed over.
        fis.FisAtla = read.is(header::cancelled, '1') || (transaction >= 10 && transaction <= 14);
    }

    void cardLine(const RegisterLine& read) {
        auto& fis = receipt();
        // A points base gathered before the receipt had a customer is dropped; a second card line
        // keeps what has been gathered.
        if (fis.Cari.empty()) fis.PuanMatrahi = 0;
        fis.Cari = withoutLeadingZeros(read.text(card::customer));
        if (!fis.Cari.empty()) fis.Cari = lookupValue(engine_.CariAgaci, fis.Cari, " Cari Kodu Bulunamadı");
        // Only stored here. The next header spreads it over the lines, if it is above 0.
        fis.FisIskontosu = read.number(card::discount) * scale();
    }

    void itemLine(const RegisterLine& read) {
        // An item whose 'E' line never came is dropped here, so its fields can't mix with the new
        // one's.
        pending_.reset();
        if (read.is(item::cancelled, '1')) {
            flags() = cancelledItem;
            return;
        }
        pending_ = std::make_unique<FisKalemi>();
        pending_->Kdv = receipt().KdvsizIade ? 0 : read.number(item::vatRate);
        codeFromAmountLine_ = false;
        if (tera()) {
            pending_->Kod = barcodeCode(read, item::barcode, engine_.StokKoduUzunlugu);
        } else if (company().EsnekYapi) {
            // Under configurations the item line carries a barcode, with BARKODUZUNLUK its length.
            const auto code = lengthMarkedBarcode(
                read, item::barcode, posSwitch("BARKODUZUNLUK") ? std::optional{item::barcodeLength} : std::nullopt);
            pending_->Kod = code;
            // An empty barcode makes amountLine take the stock code from the 'E' line instead.
            codeFromAmountLine_ = code.empty();
        } else {
            // Provisional: on this branch amountLine replaces it with the 'E' line's stock code.
            pending_->Kod = read.text(item::flags);
        }
        flags() = read.raw(item::flags);
        // Has to follow the line above, which would overwrite the mark. With Iptaller off the void
        // stays in the flags and turns the item's sign in amountLine.
        if (engine_.Iptaller && read.is(item::voided, '1')) flags() = cancelledItem;
    }

    // The index isn't checked here: amountLine first makes sure that there are at least 4 flags,
    // enough for voidFlag at 3.
    bool lineFlag(int index) { return flags()[static_cast<std::size_t>(index)] == '1'; }

    void amountLine(const RegisterLine& read) {
        // Comes before the other checks because a cancelled item has no pending_, and its 'E' line
        // would otherwise raise an exception.
        if (flags() == cancelledItem) return;
        if (flags().size() < 4) throw Exception{"Ürün satırının bayrakları eksik: " + flags()};
        if (lineFlag(ignoredFlag)) {
            pending_.reset();
            return;
        }
        if (!pending_) throw Exception{"Tutar satırından önce ürün satırı yok."};
        auto& record = *pending_;
        record.Miktar = read.number(amount::quantity);
        // Weights come in thousandths: 1250 is 1.25, and at a price of 2000 with a scale of 0.01
        // the line comes to 25.00.
        if (lineFlag(weighedFlag)) record.Miktar /= 1000;
        const double price = read.number(amount::price);
        // A return's payment goes out; its items come back, and a void within it goes out again.
        if (lineFlag(voidFlag) != (receipt().BelgeTipi == '2')) record.Miktar = -record.Miktar;
        // The price is for one unit, and the sign set on Miktar carries over into the amount and
        // the receipt total.
        record.Tutar = price * record.Miktar * scale();
        record.Plasiyer = company().PlasiyerVar ? withoutLeadingZeros(read.text(amount::salesman)) : std::string{};
        if (!tera() && (!company().EsnekYapi || codeFromAmountLine_)) record.Kod = read.oem(amount::stockCode);
        receipt().FisToplami += record.Tutar;
        // Ownership passes to the list and pending_ becomes null, so a second 'E' line can't add
        // the same item twice.
        engine_.FisKalemleri.push_back(std::move(pending_));
        receipt().SonKalem = engine_.FisKalemleri.back().get();
        addPoints();
    }

    void discountLine(const RegisterLine& read) {
        auto& fis = receipt();
        if (read.is(discount::creditList, '1') && engine_.VeresiyeMi(read.text(discount::paymentType))) {
            engine_.PuanOdemesiVar = true;
            engine_.PuanOdemesi = read.number(discount::amount);
            engine_.PuanBakiyesi -= engine_.PuanOdemesi;
        }
        // A line that only closes an item, or that pays from the credit list, must not also count
        // as a discount.
        if (read.is(discount::endsLine, '1') || read.is(discount::creditList, '1')) return;
        const double value = read.number(discount::amount);
        if (!read.is(discount::receiptWide, '1')) {
            if (engine_.FisKalemleri.empty()) throw Exception{"İndirim satırından önce ürün satırı yok."};
            engine_.FisKalemleri.back()->Iskonto = value * scale();
            fis.FisToplami -= value * scale();
        } else if (read.is(discount::cancelsDiscount, '1')) {
            // Finds the line by its discount: a value of 150 at scale 0.01 was stored as 1.50.
            // Both sides are rounded because dividing by the scale need not give back exactly 150.
            const auto found = std::ranges::find_if(engine_.FisKalemleri, [&](const auto& line) {
                return RoundDecimal(6, line->Iskonto / scale()) == RoundDecimal(6, value);
            });
            if (found != engine_.FisKalemleri.end()) (*found)->Iskonto = 0;
        }
        addPoints();
    }

    void paymentLine(const RegisterLine& read) {
        auto& fis = receipt();
        if (read.is(payment::ignored, '1')) return;
        if (engine_.Iptaller && read.number(payment::amount) <= 0) return;
        const auto type = read.text(payment::type);
        // Paying with this type voids the receipt's points: stagePoints then stages none.
        if (posSwitch("PUANHESAPLAMA") && type == posSetting("PUANHESAPLAMA")) fis.PuanGecerli = false;
        // Without a customer on the receipt there is no account to charge, so a credit payment
        // goes through payment like the others.
        const bool onAccount = VeresiyeOdemesiMi(type) && !fis.Cari.empty();
        double value = read.number(payment::amount);
        // One mark is enough and several don't cancel out: the value is turned once.
        if (read.is(payment::negative1, '1') || read.is(payment::negative3, '1') || read.is(payment::negative2, '1'))
            value = -value;
        value *= scale();
        // A return pays out what each of its payment lines says, as a sale takes it: a refund split over two payment
        // types takes out of each its own part.
        if (documentType() == '2') {
            stage({.kind = '7', .code = engine_.SubeCariKodu, .gross = value});
            if (onAccount)
                stage({.kind = '4', .sub = 'Y', .code = fis.Cari, .gross = value});
            else
                payment(type, true, value);
            // A refund lowers the base of the points by what it pays back, on account or not.
            if (engine_.PuanUygulamasiMi()) fis.PuanMatrahi -= value;
            return;
        }
        if (onAccount)
            stage({.kind = '4', .code = fis.Cari, .gross = value});
        else
            payment(type, false, value);
        if (engine_.PuanUygulamasiMi()) fis.PuanMatrahi += value;
    }

    /// A payment into a cash box whose code is one of the register's credit codes.
    bool VeresiyeOdemesiMi(const std::string& type) const {
        const auto paid = paymentOf(engine_, type);
        return paid.kind == 'K' && engine_.VeresiyeMi(paid.code);
    }

    void addPoints() {
        auto& fis = receipt();
        if (!engine_.PuanUygulamasiMi() || fis.Cari.empty()) return;
        try {
            if (!fis.SonKalem) throw Exception{"Puanı hesaplanacak ürün yok."};
            fis.Puan += StokPuani(fis.SonKalem->Kod, fis.FisToplami);
        } catch (const std::exception&) {
            // An error in the points doesn't stop the receipt's import; it costs the receipt the
            // points gathered so far.
            fis.Puan = 0;
        }
        engine_.PuanBakiyesi = fis.Puan;
    }

    /// The item's points for each unit of the amount (L_YEDEK9 of its card) times the amount.
    double StokPuani(const std::string& code, double amount) const {
        const auto* value = engine_.StokAgaci.find(code);
        // A tree entry that starts with S_ supplies the stock code; with no entry, or one of
        // another kind, the code is used as read.
        const auto stock = value && value->starts_with("S_") ? TPosObj::OnEkSonrasi(*value, "S_") : code;
        TXQuery query;
        if (!query.OpenSQL(sql("SELECT L_YEDEK9 FROM TBLSTSABIT {} WHERE STOK_KODU = {}", NoLockHint(), stock)))
            return 0;
        return query.Fields(0).AsInteger() * amount;
    }

    // Filled by an 'S' line and emptied by its 'E' line or the next header; null means that no
    // item is open.
    std::unique_ptr<FisKalemi> pending_;
    bool codeFromAmountLine_ = false;
};

} // namespace

// Has to run while the ending receipt's customer is still in Fis. The resets below happen even
// when nothing is staged, so points can't pass into the next receipt.
void stagePoints(TPosObj& engine) {
    auto& fis = engine.Fis;
    if (fis.Puan != 0 && engine.PuanUygulamasiMi() && !fis.Cari.empty() && fis.PuanGecerli)
        stage(engine, {.kind = '9', .sub = 'C', .code = fis.Cari, .gross = fis.PuanMatrahi, .quantity = fis.Puan});
    fis.Puan = fis.PuanMatrahi = 0;
    fis.PuanGecerli = true;
}

std::unique_ptr<RegisterParser> ncr7400Parser(TPosObj& engine) {
    return std::make_unique<NCR7400>(engine);
}

} // namespace talvoren
