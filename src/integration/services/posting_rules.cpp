/*
 * Chooses accounts, texts, document numbers and average due days for the ledger lines that posting
 * modules build. IslemTipiHesapKodu and EnflasyonFarkHesabi hand back the account they were given
 * when nothing replaces it, so their result can be used directly, whereas CariMuhKoduBelirle
 * reports by its result whether there is an account to post to. TEntegTree holds its numbers
 * twice: a vector keeps the order of arrival and a map finds the amounts.
 */
#include "integration/services/posting_rules.hpp"

#include "core/data/query.hpp"
#include "core/parameters/company.hpp"
#include "core/parameters/session_lists.hpp"
#include "core/services/lookups.hpp"
#include "platform/base/checked.hpp"
#include "platform/base/date_text.hpp"
#include "platform/base/letter_case.hpp"
#include "platform/base/numbers.hpp"

#include <algorithm>
#include <cmath>

namespace talvoren {
namespace {

/// The pattern with the account's own characters wherever the source has a "?".
std::string filledIn(std::string_view pattern, std::string_view source, std::string_view account) {
    std::string filled;
    for (int at = 1, length = textLength(pattern); at <= length; ++at)
        filled += midText(letterAt(source, at) == '?' && at <= textLength(account) ? account : pattern, at, 1);
    return filled;
}

std::string_view withoutLeadingZeros(std::string_view text) {
    // For a text of zeros only the search finds nothing, and min turns that into the text's
    // length, which gives an empty view.
    return text.substr(std::min(text.find_first_not_of('0'), text.size()));
}

std::string withoutFillingZeros(std::string_view number) {
    const auto text = withoutLeadingZeros(number);
    const auto zero = text.find('0');
    if (zero == std::string_view::npos) return std::string{text};

    // The prefix is not empty, because the leading zeros are gone. A zero after a digit belongs to
    // the number, so "12034" stays whole. "A00B007" has the prefix "A" and the rest "B007", which
    // starts with a capital and is treated in the same way, giving "AB7".
    const std::string prefix{text.substr(0, zero)};
    if (isDigit(prefix.back())) return std::string{text};
    const auto rest = withoutLeadingZeros(text.substr(zero));
    const bool goesOn = !rest.empty() && rest.front() >= 'A' && rest.front() <= 'Z';
    return prefix + (goesOn ? withoutFillingZeros(rest) : std::string{rest});
}

} // namespace

bool CariMuhKoduBelirle(char side, char accountKind, ShortText<35>& account, const TCari_entegre& parameters,
                        bool integrated, TMuhKayit& record) {
    using namespace operation;
    if (!integrated) return false;
    const bool supplier = accountKind == 'M' || accountKind == 'S';
    // The operation code is set before the account is looked at, so it has changed even when the
    // result is false for an empty default. Any other side leaves it alone.
    if (side == 'A') record.OperationCode = supplier ? supplierCredit : customerCredit;
    if (side == 'B') record.OperationCode = supplier ? supplierDebit : customerDebit;

    // Here `account` stays as the caller filled it.
    if (supplier ? parameters.MuhSatd : parameters.MuhMustd) return true;
    account = supplier ? parameters.SatHesKod : parameters.MustHesKod;
    return !account.empty();
}

std::string IslemTipiHesapKodu(const std::string& account, std::string_view referenceCode) {
    if (!session().IslTipBazHesKodDegisim || referenceCode.empty()) return account;
    const auto* replacements = session().GetIslemHesKodlari();
    if (!replacements) return account;
    for (const auto& [type, source, target] : replacements->Items)
        if (type == referenceCode && filledIn(source, source, account) == account)
            return filledIn(target, source, account);
    return account;
}

std::string EnflasyonFarkHesabi(const std::string& account) {
    constexpr int mainAccountLength = 3;
    if (account.empty()) return {};
    TXQuery query;
    // Both the account and its first three characters are searched, as "120-01" and "120", and AGM
    // decides which row comes first. The join passes only a difference account that is in the
    // chart with CALIS_BAG 'F'.
    query.OpenSQL(sql("SELECT M1.ENF_FARK_HESKOD FROM MUPLAN M1 INNER JOIN MUPLAN M2 "
                      "ON (M2.HESAP_KODU=M1.ENF_FARK_HESKOD AND M2.CALIS_BAG='F') "
                      "WHERE (M1.HESAP_KODU={}) OR (M1.HESAP_KODU={}) ORDER BY M1.AGM DESC",
                      account, leftText(account, mainAccountLength)));
    return query.Found() ? query.Fields(0).AsString() : account;
}

std::string CariMuhAciklamaAl(int kind, TXKavSet& record, const std::string& defaultText) {
    const auto text = GetCariMuhAciklama(session().GetModulNo(), session().GetProgramNo(), kind, record);
    return text.empty() ? defaultText : text;
}

std::string BelgeNoDuzenle(const std::string& number) {
    return IsSwitchOn("GENEL", "BELGENODUZENLE") ? withoutFillingZeros(number) : number;
}

std::string BelgeNoSifirDoldur(std::string_view number) {
    constexpr int digitCount = 14;
    if (isBlank(number)) return {};
    // "A123" gives "A" and "00000000000123". A blank number stays empty instead of becoming a row
    // of zeros.
    return leftText(number, 1) + PadLeft(textFrom(number, 2), digitCount, '0');
}

std::string KoduAylaBitir(const std::string& code, DateTime date) {
    const int length = textLength(code);
    // "ABC01" in March gives "ABC03"; a code of fewer than two characters has nothing to replace
    // and stays.
    return length <= 1 ? code : leftText(code, length - 2) + formatDateTime("mm", date);
}

double IsaretliYuvarla(int decimals, double value) {
    return RoundDecimal(decimals, std::abs(value));
}

std::int32_t OrtalamaVadeEkle(double& sumOfAmountDays, double& sumOfAmounts, std::int32_t days, double amount) {
    constexpr int mostDecimals = 8;
    // The sums are the caller's running totals: they start at 0 and go into each call. 100 over 30
    // days and then 300 over 60 days make 21000 / 400 = 52.5, which gives 53.
    sumOfAmounts += amount;
    sumOfAmountDays += days * amount;
    // Amounts that cancel out, such as 100 and -100, would lead to a division by zero.
    if (RoundDecimal(mostDecimals, sumOfAmounts) == 0) return 0;
    // Adding 0.0 turns a negative zero, as from an average of -0.7, into a plain 0 before it
    // becomes text.
    return parseInteger(floatToText(std::trunc(sumOfAmountDays / sumOfAmounts + 0.5) + 0.0));
}

int TEntegTree::AnahtarAl(int index) const {
    return itemAt(keys_, index);
}

double TEntegTree::AnahtarDegeri(int key) const {
    const auto found = values_.find(key);
    return found == values_.end() ? 0 : found->second;
}

void TEntegTree::DegerYaz(int key, double value) {
    // The insertion reports true only for a new number, so a repeated one replaces its amount and
    // keeps its place. The way through text drops binary remainders: 0.1 + 0.2 is kept as 0.3.
    if (values_.insert_or_assign(key, parseFloat(floatToText(value))).second) keys_.push_back(key);
}

} // namespace talvoren
