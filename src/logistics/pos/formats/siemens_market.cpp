#include "core/parameters/company.hpp"
#include "logistics/pos/formats/register_parser.hpp"
#include "logistics/pos/formats/register_settings.hpp"
#include "platform/base/numbers.hpp"

// Siemens Market: the record kind is column 1. A receipt's header carries its payments; amounts and quantities write
// their decimal point as '.'.

namespace talvoren {
namespace {

namespace header { // 'H'
constexpr Column localDepo{2, 4}, year{6, 4}, month{10, 2}, day{12, 2}, receiptMark{21, 2}, customer{31, 16};
constexpr Column gross{61, 12}, discounts{73, 12};
constexpr int firstSlot = 121, slotWidth = 14, slots = 10, returnMark = 266;
/// Slot k: its payment type, then its amount.
constexpr Column slotType(int k) {
    return {firstSlot + slotWidth * k, 2};
}
constexpr Column slotAmount(int k) {
    return {firstSlot + slotWidth * k + 2, 12};
}
} // namespace header

namespace item { // 'D'
constexpr Column code{31, 20}, quantity{52, 9}, net{61, 12}, vatRate{73, 2}, discount{78, 12};
}

class SiemensMarket final : public RegisterParser {
public:
    using RegisterParser::RegisterParser;

    void Satir(int index) override {
        const auto read = line(index);
        switch (read.at(1)) {
        case 'H': receiptHeader(read); break;
        case 'D': itemLine(read); break;
        default: break;
        }
    }

private:
    double amount(double value) const { return engine_.KurusluTutar ? value / 100 : value; }
    double dottedOrZero(const RegisterLine& read, Column field) const { return read.tryDotted(field).value_or(0); }

    /// With WINODETIP the slot names its payment type, else slot k is type k + 1.
    static std::string OdemeNumarasi(const RegisterLine& read, int k) {
        return posSwitch("WINODETIP") ? read.text(header::slotType(k)) : std::to_string(k + 1);
    }

    void receiptHeader(const RegisterLine& read) {
        auto& fis = receipt();
        beginReceipt();
        if (!posSwitch("MARKETDEPO")) {
            const auto depo = tryParseInteger(read.raw(header::localDepo));
            // Four digits always fit.
            engine_.DepoKodu = company().LocalDepo && depo ? static_cast<std::int16_t>(*depo) : std::int16_t{0};
        }
        setReceiptDate(read.day(header::day, header::month, header::year));
        fis.BelgeTipi = read.raw(header::receiptMark) == "**" ? '0' : '1';
        if (read.is(header::returnMark, '4')) fis.BelgeTipi = '2';

        bool cashCredit = false;
        for (int k = 0; k < header::slots; ++k) cashCredit = cashCredit || engine_.NakitKrediMi(OdemeNumarasi(read, k));
        const bool customerTransfer = engine_.ParametreAcik("cari_aktarim") && !read.raw(header::customer).empty();
        if (!customerTransfer || cashCredit) stagePayments(read);
        if (customerTransfer && documentType() != '2') stageCustomer(read, cashCredit);
    }

    /// A slot whose amount is no number, or 0, pays nothing.
    void stagePayments(const RegisterLine& read) {
        for (int k = 0; k < header::slots; ++k) {
            const auto value = read.tryDotted(header::slotAmount(k));
            if (value && *value != 0) payment(OdemeNumarasi(read, k), documentType() == '2', amount(*value));
        }
    }

    /// The receipt on the customer's account; a header that cannot say so stages nothing for it.
    void stageCustomer(const RegisterLine& read, bool cashCredit) {
        try {
            receipt().FisToplami = amount(dottedOrZero(read, header::gross) - dottedOrZero(read, header::discounts));
            stage({.kind = '4',
                   .sub = cashCredit ? 'K' : 'X',
                   .code = read.oem(header::customer),
                   .gross = receipt().FisToplami});
        } catch (const std::exception&) {
            // Swallowed: the receipt's lines stand without it; only the customer's share of it is not staged.
        }
    }

    void itemLine(const RegisterLine& read) {
        auto& record = newLine();
        record.Kod = read.oem(item::code);
        record.Miktar = dottedOrZero(read, item::quantity);
        record.Kdv = read.number(item::vatRate);
        record.Iskonto = amount(read.dotted(item::discount));
        record.Tutar = amount(dottedOrZero(read, item::net)) + record.Iskonto;
        // The discount turns with the amount, or a return would come back at its net plus twice its discount.
        if (documentType() == '2') {
            record.Tutar = -record.Tutar;
            record.Miktar = -record.Miktar;
            record.Iskonto = -record.Iskonto;
        }
    }
};

} // namespace

std::unique_ptr<RegisterParser> siemensMarketParser(TPosObj& engine) {
    return std::make_unique<SiemensMarket>(engine);
}

} // namespace talvoren
