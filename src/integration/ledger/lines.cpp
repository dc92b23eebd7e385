/*
 * Makes the rows of MUHFIS and writes them. lineOfRecord turns a provider's record into a line,
 * reversingLine undoes a stored one, and balancingLine closes a run whose debits and credits,
 * summed by Balance, differ. Lines hold their side in BA and a magnitude in TUTAR, whereas records
 * and Balance use signs. FisSatiriYaz is the last step: it applies the currency rules, drops empty
 * lines and gives the others their number. Some lookups reopen the run's shared query, which loses
 * the rows it held.
 */
#include "integration/ledger/lines.hpp"

#include "core/data/record_table.hpp"
#include "core/session/environment.hpp"
#include "integration/records/rounding.hpp"
#include "platform/base/checked.hpp"
#include "platform/base/clock.hpp"
#include "platform/base/numbers.hpp"

#include <cmath>

namespace talvoren {
namespace {

using namespace operation;

constexpr int roundingMessage = 1207;

// Turns a signed amount into a side. With cashDebit, a record of 100 is a credit, and the cash
// box's balancing line becomes the debit.
Side sideOf(const TMuhKayit& record) {
    // These name the side of the balancing line, so their own lines stand opposite.
    const auto& kind = record.OperationCode;
    if (kind == cashDebit || kind == customerDebit || kind == supplierDebit)
        return record.Amount > 0 ? Side::credit : Side::debit;
    // A record with only a currency amount takes its side from that: Amount 0 and FXAmount 50 make
    // a debit.
    return (record.Amount != 0 ? record.Amount : record.FXAmount) > 0 ? Side::debit : Side::credit;
}

int branchOf(const Ledger& ledger, const TMuhKayit& record) {
    constexpr int voucherModule = 11;
    // A record's own branch counts only in the voucher module; elsewhere the run's branch is used
    // even if Reserved5 is 'E'.
    return record.Reserved5 == 'E' && session().GetModulNo() == voucherModule ? record.Reserved9 : ledger.branch;
}

void setCurrency(const Ledger& ledger, TMuhFisSatiri& line, std::uint8_t type, double amount) {
    line.DOVIZTIP = type;
    line.DOVIZTUT = amount;
    // An amount in the company's currency fills both pairs of columns. For another currency the
    // company pair keeps its zeros.
    if (type != ledger.header.companyCurrency) return;
    line.FIRMADOVTIP = type;
    line.FIRMADOVTUT = amount;
}

// An empty code means that no balancing line can be made. The message is the number of the line's
// description, and a currency of 0 leaves the line without a currency amount.
struct BalancingAccount {
    std::string code;
    int message = 0;
    std::uint8_t currency = 0;
};

BalancingAccount KasaMuhKodu(const Ledger& ledger, std::string_view cashBox, int message) {
    auto& query = ledger.query;
    // The cash box must belong to the run's branch; one that is not found gives an empty account,
    // and so no balancing line.
    if (!query.OpenSQL(sql("select muh_kod,doviztipi from kasamas{}where (ksmas_kod={}) and (Sube_kodu={})",
                           NoLockHint(), cashBox, ledger.branch)))
        return {};
    return {query["MUH_KOD"].AsString(), message, narrow<std::uint8_t>(query["DOVIZTIPI"].AsInteger())};
}

BalancingAccount balancingAccount(const Ledger& ledger, const TMuhKayit& last) {
    const auto& header = ledger.header;
    const struct {
        std::string_view kind;
        std::string_view account;
        int message;
    } parties[]{
        {customerDebit, header.customerAccount, 1203},      {customerCredit, header.customerAccount, 1204},
        {supplierDebit, header.supplierAccount, 1205},      {supplierCredit, header.supplierAccount, 1206},
        {journal, header.roundingAccount, roundingMessage},
    };

    // Cash entries balance on the account of their cash box and need no main package. The other
    // operations take their accounts from the header, and only in the main package.
    if (last.OperationCode == cashDebit) return KasaMuhKodu(ledger, last.CashCode, 1201);
    if (last.OperationCode == cashCredit) return KasaMuhKodu(ledger, last.CashCode, 1202);
    if (!inMainPackage()) return {};
    for (const auto& [kind, account, message] : parties) {
        if (last.OperationCode != kind) continue;
        // A customer or supplier account that is not set falls back to the rounding account,
        // together with its message, so the description fits the account really used.
        if (account.empty()) return {header.roundingAccount, roundingMessage};
        return {std::string{account}, message};
    }
    return {};
}

std::string balancingDescription(const TMuhKayit& last, int message) {
    const bool cash = last.OperationCode == cashDebit || last.OperationCode == cashCredit;
    if (!cash || last.Description.empty() || !IsSwitchOn("ENTEGRE", "KASAACIKLAMADETAY")) return ledgerText(message);

    // The last record may be that of a tax, whose description is the entry's with the tax's name behind it.
    const auto& text = last.Description.str();
    // Cuts at the first name in this list that occurs, so "Rent STOPAJ" leaves "Rent " with its
    // space.
    for (const std::string_view tax : {"KDVSI", "KUR FARKI", "STOPAJ", "SSDF"})
        if (const auto at = text.find(tax); at != std::string::npos) return text.substr(0, at);
    return text;
}

/// Where the company's mode of currency accounting and its inflation mode agree, a revaluation fills the company
/// currency's columns later. The lines of fixed assets are never left to it.
bool leftToRevaluation(const Ledger& ledger, const TMuhFisSatiri& line) {
    constexpr std::string_view fixedAssetsModule = "202";
    // Tested first, so that neither the inflation mode nor the table can hand over the lines of
    // this module.
    if (line.ENTEGREFKEY.str().starts_with(fixedAssetsModule)) return false;

    const char letter = session().DovizliMuhasebe;
    const char mode = ledger.parameters.inflationMode;
    // Mode 'B' is decided by the session's letter alone. Modes 'E' and 'I' must equal the letter,
    // and the account must also be listed in STOKHESDEG; that query runs only once the letters
    // agree.
    if (mode == 'B') return letter == 'B' || letter == 'N';
    return letter == mode && (mode == 'E' || mode == 'I') &&
           ledger.query.OpenSQL(sql("SELECT * FROM STOKHESDEG{}WHERE HESAPKODU = {}", NoLockHint(), line.HES_KOD));
}

void dropCompanyCurrency(const Ledger& ledger, TMuhFisSatiri& line) {
    line.FIRMADOVTIP = 0;
    line.FIRMADOVTUT = 0;
    // If the line's own currency is the company's, that pair goes too. Another foreign currency
    // stays on the line.
    if (line.DOVIZTIP != ledger.header.companyCurrency) return;
    line.DOVIZTIP = 0;
    line.DOVIZTUT = 0;
}

/// What a reversing line takes over from the line it undoes.
const RecordTable<TMuhFisSatiri>& reversedColumns() {
    using L = TMuhFisSatiri;
    // Columns left out keep the defaults of TMuhFisSatiri: the reversing line starts with
    // ISLEMSIRANO 0 and a blank SUBELI.
    static const RecordTable<L> table{
        {"HES_KOD", &L::HES_KOD},
        {"TARIH", &L::TARIH},
        {"BA", &L::BA},
        {"ACIKLAMA", &L::ACIKLAMA},
        {"TUTAR", &L::TUTAR},
        {"MIKTAR", &L::MIKTAR},
        {"REF_KOD", &L::REF_KOD},
        {"DOVIZTIP", &L::DOVIZTIP},
        {"DOVIZTUT", &L::DOVIZTUT},
        {"FIRMADOVTIP", &L::FIRMADOVTIP},
        {"FIRMADOVTUT", &L::FIRMADOVTUT},
        {"UPDATEKODU", &L::UPDATEKODU},
        {"EVRAKTARIHI", &L::EVRAKTARIHI},
        {"YONTEM", &L::YONTEM},
        {"ENTEGREFKEY", &L::ENTEGREFKEY},
        {"PROJE_KODU", &L::PROJE_KODU},
        {"SUBE_KODU", &L::SUBE_KODU},
        {"GUID", &L::GUID},
        {"MGECDK", &L::MGECDK},
    };
    return table;
}

} // namespace

void Balance::add(const TMuhFisSatiri& line) {
    // Debits of 100 and credits of 80 give 20. TUTAR must be a magnitude here, as the sign comes
    // from BA alone.
    const double sign = line.BA == Side::debit ? 1 : -1;
    amount += sign * line.TUTAR;
    currencyAmount += sign * line.DOVIZTUT;
}

std::string roundingClosingText() {
    // Has to stay the message that balancingAccount gives for the rounding account, or closings
    // can no longer be recognised by their description.
    return ledgerText(roundingMessage);
}

TMuhFisSatiri lineOfRecord(const Ledger& ledger, const TMuhKayit& record) {
    TMuhFisSatiri line;
    line.HES_KOD = record.Code;
    line.TARIH = record.Date;
    line.BA = sideOf(record);
    line.ACIKLAMA = record.Description;
    // The sign has already gone into BA, so only the magnitude is kept.
    line.TUTAR = ledger.rounded(std::abs(record.Amount));
    line.MIKTAR = record.Quantity;
    line.REF_KOD = record.AccountReferenceCode;
    setCurrency(ledger, line, record.FXType, record.FXAmount);
    line.UPDATEKODU = record.UpdateCode;
    line.EVRAKTARIHI = record.DocumentDate;
    line.YONTEM = record.Method;
    line.ENTEGREFKEY = record.IntegrationReferenceKey;
    line.PROJE_KODU = record.ProjectCode;
    line.SUBELI = record.Reserved5;
    line.SUBE_KODU = branchOf(ledger, record);
    line.MGECDK = record.OperationCode;
    return line;
}

TMuhFisSatiri reversingLine(const TXKavSet& row) {
    TMuhFisSatiri line;
    reversedColumns().load(row, line);
    // The line is undone by changing its side while the amounts stay as loaded. This must follow
    // load(), which sets BA from the stored row.
    line.BA = line.BA == Side::debit ? Side::credit : Side::debit;
    for (char* letter : {&line.UPDATEKODU, &line.YONTEM})
        if (*letter == '\0') *letter = ' ';
    line.KAYITSEKLI = LineForm::reversing;
    return line;
}

std::optional<TMuhFisSatiri> balancingLine(const Ledger& ledger, const TMuhKayit& last, Balance balance) {
    // Rounding comes before the test, so the tiny remainders of floating-point sums do not produce
    // a balancing line.
    const double difference = ledger.rounded(balance.amount);
    if (difference == 0) return std::nullopt;
    const auto account = balancingAccount(ledger, last);
    if (account.code.empty()) return std::nullopt;

    TMuhFisSatiri line;
    line.HES_KOD = account.code;
    line.TARIH = last.Date;
    // The line takes the lighter side: debits of 80 and credits of 100 give -20, so it becomes a
    // debit of 20.
    line.BA = difference < 0 ? Side::debit : Side::credit;
    line.ACIKLAMA = balancingDescription(last, account.message);
    line.TUTAR = std::abs(difference);
    if (account.currency != 0) {
        // The currency amount is turned by the sign of the main difference, not its own: -20 with
        // a currency balance of -10 gives 10.
        const double missing = difference < 0 ? -balance.currencyAmount : balance.currencyAmount;
        setCurrency(ledger, line, account.currency, RoundDecimal(ledger.parameters.currencyDecimals, missing));
    }
    line.EVRAKTARIHI = last.DocumentDate;
    line.ENTEGREFKEY = last.IntegrationReferenceKey;
    line.PROJE_KODU = last.ProjectCode;
    // The balancing line belongs to the run's branch, even if the last record named its own.
    line.SUBE_KODU = ledger.branch;
    line.MGECDK = last.OperationCode;
    return line;
}

void FisSatiriYaz(const Ledger& ledger, OpenVoucher& voucher, TMuhFisSatiri line) {
    // Must come before the test for an amount: a line with nothing but a company currency amount
    // is empty afterwards and is not written. The line is a copy, so the caller's keeps its
    // values.
    if (leftToRevaluation(ledger, line)) dropCompanyCurrency(ledger, line);
    if (!line.hasAmount()) return;
    if (!session().Proje) line.PROJE_KODU.clear();

    // The arguments are matched to the procedure by position, so the spare ones must stay too.
    // lastLine grows only here, after the test above, so a dropped line leaves no gap in the
    // numbers.
    ledger.call.start("KVP_MUHFIS_DBOP")
        .add(voucher.id.month, voucher.id.number, ++voucher.lastLine, line.HES_KOD, sqlDate(line.TARIH), line.BA)
        .add(line.ACIKLAMA, line.TUTAR, line.MIKTAR, line.REF_KOD, "")
        .add(line.DOVIZTIP, line.DOVIZTUT, line.FIRMADOVTIP, line.FIRMADOVTUT)
        .add(line.UPDATEKODU, sqlDate(line.EVRAKTARIHI), "", line.YONTEM, line.ENTEGREFKEY)
        .add("", "", 0, 0, 0, 0, 0, " ", " ", 0, "") // The spare columns
        .add(line.PROJE_KODU, line.SUBE_KODU, line.SUBELI, 0)
        .add(isBlank(session().KullaniciAdi) ? "Null" : userStamp(), sqlDate(today()), "", std::nullopt, "", "")
        .add(line.ISLEMSIRANO, line.GUID, line.KAYITSEKLI, "I", line.MGECDK, session().KullaniciNo)
        .ExecProc();
}

} // namespace talvoren
