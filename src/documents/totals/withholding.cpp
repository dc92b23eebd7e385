#include "documents/totals/withholding.hpp"

#include "core/data/record_table.hpp"
#include "core/sql/dialect.hpp"
#include "core/sql/value_text.hpp"
#include "platform/base/numbers.hpp"
#include "platform/base/text.hpp"

#include <algorithm>

namespace talvoren {
namespace {

/// Withheld where neither a code nor the parameters name a share.
constexpr double usualShare = 0.9;

double shareOf(double numerator, double denominator) {
    if (denominator == 0) RaiseWarning("Tevkifat oranının paydası sıfır olamaz.");
    return numerator / denominator;
}

/// Of a row of TEVKIFATKOD: PAY over PAYDA is the share of the VAT that its code withholds.
struct CodeShare {
    double numerator = 0;
    double denominator = 0;
};

CodeShare codeShareOf(const TXKavSet& code) {
    static const RecordTable<CodeShare> table{{"PAY", &CodeShare::numerator}, {"PAYDA", &CodeShare::denominator}};
    CodeShare share;
    table.load(code, share);
    return share;
}

/// TEVKIFATKOD.D_YEDEK7: the first day on which a code no longer applies; empty or "00.00.0000" for none.
constexpr std::string_view endColumn = "D_YEDEK7";

bool appliesOn(const TXQuery& codes, DateTime date) {
    const auto& end = codes[endColumn];
    const std::string text = trim(end.AsString());
    if (text.empty() || text == "00.00.0000") return true;
    return !isRealDate(end.AsDateTime()) || end.AsDateTime() > date;
}

/// Moves the list of codes to the line's, if it has one that applies on its date.
bool findValidCode(TXQuery& codes, const TGnlKalem& line) {
    return !line.withholdingCode.empty() && codes.Active() && codes.FindKey(line.withholdingCode) &&
           appliesOn(codes, line.rest->StHar_Tarih);
}

/// The user text of the account's card that FATURA/TEVKIFATCARIBAZINDA numbers.
std::string accountsChoice(const AccountCard& card) {
    const auto number = tryParseInteger(faturaSetting("TEVKIFATCARIBAZINDA")).value_or(0);
    if (number < 1 || number > card.KULLS.size()) return {};
    return card.KULLS[static_cast<int>(number)];
}

double documentShare(const TGnlFat& document) {
    CodeShare share{.numerator = static_cast<double>(document.Prm.TevkifatOraniPay),
                    .denominator = static_cast<double>(document.Prm.TevkifatOraniPayda)};
    if (const char code = document.Ust.KOD2) {
        TXQuery query;
        query.RightChecking = false;
        if (query.OpenSQL(AddNoLockHint(sql("SELECT PAY,PAYDA FROM TEVKIFATKOD WHERE OZELKOD={}", code))))
            share = codeShareOf(query);
    }
    return share.numerator == 0 ? usualShare : shareOf(share.numerator, share.denominator);
}

/// What was withheld before must not push the total under the limit, or a document would lose its withholding on one
/// calculation and take it back on the next.
double totalBeforeWithholding(const TGnlFat& document) {
    return document.Yuvarla(document.Ust.GENELTOPLAM - std::min(document.Ust.FAT_ALTM2, 0.0));
}

double withheldByLines(const TGnlFat& document) {
    double total = 0;
    document.TevkifatAgaci.Walk([&](const std::string&, const Withholding& withheld) { total += withheld.amount; });
    return total;
}

void clearCodes(TGnlKalemler& lines) {
    for (TGnlKalem& line : lines.Liste) line.withholdingCode.clear();
    for (TGnlKalem& copy : lines.EskiListe) copy.withholdingCode.clear();
}

} // namespace

void TevkifatHesapla(TGnlFat& document, bool Reset) {
    const bool byLine = SatirBaziTevkifatMi();
    const double base = byLine ? TevkifatMatrahi(document) : totalBeforeWithholding(document);
    if (Reset) clearCodes(document.Kalemler);

    if (Reset || TevkifatUygulanmazMi(document, base)) {
        document.TevkifatAgaci.Clear();
        document.Ust.FAT_ALTM2 = 0;
    } else if (byLine) {
        document.Ust.FAT_ALTM2 = withheldByLines(document);
    } else {
        document.TevkifatAgaci.Clear();
        document.Ust.FAT_ALTM2 = document.Yuvarla(-documentShare(document) * document.Ust.KDV);
    }
}

bool TevkifatUygulanmazMi(const TGnlFat& document, double base) {
    const std::string choice = accountsChoice(document.Ust.Cari);
    if (choice == "E" || choice == "H") return choice == "H";
    return document.Prm.FAT_ALT_LIMIT != 0 && base < document.Prm.FAT_ALT_LIMIT;
}

double TevkifatMatrahi(TGnlFat& document) {
    double base = 0;
    for (const TGnlKalem& line : document.Kalemler.EskiListe) {
        if (!findValidCode(document.TevkifatQuery, line)) continue;
        const double amount = line.StHar_NF * KalemToplamMiktar(line);
        base += amount + amount * line.StHar_KDV / 100 - line.KalemIskontoBirim;
    }
    return base;
}

void withholdOnLine(TGnlFat& document, const TGnlKalem& line, double vat) {
    TXQuery& codes = document.TevkifatQuery;
    if (!findValidCode(codes, line)) return;
    const auto [numerator, denominator] = codeShareOf(codes);
    const double share = shareOf(numerator, denominator);
    document.TevkifatAgaci.Add(line.withholdingCode, {.code = line.withholdingCode}).amount -= share * vat;
}

} // namespace talvoren
