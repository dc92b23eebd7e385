/*
 * Collects the ledger records of a transfer and hands them to a provider. begin sets the kind and
 * description, the post methods fill the shared record, and MuhasebeSatiriYaz completes it, checks
 * its account and appends a copy, so a field set for one posting carries over to the next unless
 * it is overwritten. After the last posting, balance brings the sum of the signed amounts to zero,
 * and KayitlariGonder sends the list. An account that takes no postings stops the transfer.
 */
#include "documents/ledger/batch.hpp"

#include "documents/save/instalments.hpp"
#include "integration/providers/provider.hpp"
#include "integration/services/chart.hpp"
#include "integration/services/posting_rules.hpp"
#include "platform/base/checked.hpp"

#include <cmath>

namespace talvoren {
namespace {

bool isVatAccount(const std::string& account) {
    return account.starts_with("191") || account.starts_with("391");
}

/// Also brings the record's account to the company's layout.
bool takesPostings(TMuhKayit& record) {
    // Works on a copy, so a refused record keeps the code it came with, which the error message
    // then shows.
    std::string code = record.Code;
    const bool found = MuhHesapAdiAl(code, false).has_value();
    if (found) record.Code = code;
    return found;
}

} // namespace

void LedgerBatch::begin(LineKind kind, const LedgerDescription& description) {
    kind_ = kind;
    record.Description = description;
}

void LedgerBatch::post(const std::string& account, double amount, LedgerStep step) {
    record.Code = account;
    record.Amount = amount;
    report(MuhasebeSatiriYaz(), step);
}

void LedgerBatch::postWithReference(const std::string& account, double amount, LedgerStep step,
                                    const std::optional<std::string>& reference) {
    // No reference means the first line's code, while an empty one means no code at all. The field
    // is assigned in both cases, so that the code of an earlier posting does not stay in the
    // shared record.
    const auto code = reference.value_or(subject_.firstLine().rest->referenceCode);
    record.AccountReferenceCode = !code.empty() && accounts_.ReferansHesabiMi(account) ? code : "";
    post(account, amount, step);
}

void LedgerBatch::report(bool succeeded, LedgerStep step) const {
    if (!succeeded) subject_.stop(documentMessage(failureOf(step)));
    subject_.document.HataForm.inform(documentMessage(successOf(step)));
}

void LedgerBatch::setQuantity(double quantity) {
    if (subject_.invoicing.MikMuhaGecsin) record.Quantity = quantity;
}

void LedgerBatch::setDueDays() {
    if (!dueDays_) dueDays_ = OdemeGunuGetir(subject_.document);
    record.DueDays = narrow<std::int16_t>(*dueDays_);
}

bool LedgerBatch::MuhasebeSatiriYaz() {
    // Rounded before the test, so an amount that rounds to 0 adds no record and still counts as a
    // success. balance relies on this when it divides by the first amount.
    record.Amount = subject_.document.Yuvarla(record.Amount);
    if (record.Amount == 0) return true;
    // Has to come before the check, because it may change the account code to that of the month.
    complete();
    const bool accepted = takesPostings(record);
    const auto step = LedgerStep::accountCheck;
    subject_.document.HataForm.HataEkle(accepted ? Severity::information : Severity::error,
                                        record.Code.str() +
                                            documentMessage(accepted ? successOf(step) : failureOf(step)));
    if (accepted) KayitListeyeEkle();
    return accepted;
}

void LedgerBatch::complete() {
    const auto& header = subject_.header;
    record.Description = descriptions_.CariSatirAciklamasi(kind_, record.Description);
    if (subject_.Prm.vatAccountsByMonth.on() && isVatAccount(record.Code))
        record.Code = KoduAylaBitir(record.Code, header.ENTEGRE_TRH);
    record.DocumentDate = header.TARIH;
    MuhKayitModulSec(record);
    record.Date = header.ENTEGRE_TRH;
    record.IntegrationReferenceKey = subject_.request.key;
    record.RecordType = recordType();
    record.UserId = narrow<std::int16_t>(session().KullaniciNo);
    if (subject_.document.KapaliSatisFaturasiMi()) record.OperationCode = operation::customerDebit;
    fillCurrency();
}

RecordKind LedgerBatch::recordType() const {
    const auto& document = subject_.document;
    const bool postedBefore = document.KayitliBelgeMi() &&
                              (DepoBelgesiMi(document.kind()) || isInvoice(document.kind())) &&
                              !document.has(DocumentOption::madeFromOrder);
    if (!postedBefore) return RecordKind::added;
    // Records replace the old ones when the earlier gross total was 0 or old records were found;
    // otherwise they are marked forTheRecord.
    const bool replaces = document.EskiUst.BRUTTUTAR == 0 || subject_.request.oldRecordsFound;
    return replaces ? RecordKind::replacing : RecordKind::forTheRecord;
}

void LedgerBatch::fillCurrency() {
    if (subject_.document.work.resetCurrency && faturaSwitch("DOVIZTIPSIFIRLA")) return;
    // The currency amount carries no sign: -3200 at a rate of 32 gives 100. A rate of 0 leaves the
    // field alone and avoids a division by zero.
    if (exchangeRate > 0) record.FXAmount = std::abs(record.Amount) / exchangeRate;
    if (exchangeRate > 0 || subject_.Prm.DOVIZ_TAKIP.on())
        record.FXType = narrow<std::uint8_t>(subject_.firstLine().rest->StHar_DovTip);
}

/// A cash invoice that passes through the account is settled on it at once.
void LedgerBatch::KayitListeyeEkle() {
    const auto& document = subject_.document;
    // The settling record has the opposite sign, so the pair adds up to 0 and does not disturb
    // balance.
    if (kind_ == LineKind::currentAccount && document.KapaliFaturaMi() && !document.KapaliSatisFaturasiMi())
        records_.emplace_back(record).Amount = -record.Amount;
    records_.push_back(record);
}

void LedgerBatch::balance() {
    double sum = 0;
    for (const auto& written : records_) sum += written.Amount;
    // Rounded so that floating-point noise in the sum is not taken for a difference. An empty list
    // gives 0 and returns before front() is used.
    const double excess = subject_.document.Yuvarla(sum);
    if (excess == 0) return;

    auto& first = records_.front();
    // Converts the excess at the first record's own rate. Amounts of 100, -60 and -39.99 leave
    // 0.01, so the first becomes 99.99, and a currency amount of 50 on it drops by 0.005.
    const double currencyExcess = excess * first.FXAmount / first.Amount;
    // With this switch the posted records stay as they are, and a separate one takes the
    // difference with the opposite sign.
    if (faturaSwitch("BELGEBAZINDAYUVARLAMA")) return addRoundingRecord(-excess, std::abs(currencyExcess));
    first.Amount = subject_.document.Yuvarla(first.Amount - excess);
    first.FXAmount -= currencyExcess;
}

void LedgerBatch::addRoundingRecord(double amount, double currencyAmount) {
    auto rounding = records_.front();
    rounding.Description = MuhasebeAciklamasi(subject_, LineKind::rounding);
    rounding.Code = subject_.invoicing.YuvarlamaKodu;
    rounding.Amount = amount;
    rounding.FXAmount = currencyAmount;
    // Stops the transfer when the rounding account takes no postings, so the record is not added
    // in that case.
    report(takesPostings(rounding), LedgerStep::rounding);
    records_.push_back(std::move(rounding));
}

bool LedgerBatch::KayitlariGonder(TBaseARProvider& provider) {
    for (auto& written : records_) {
        written.ApprovalType = subject_.header.OnayTipi;
        written.ApprovalNumber = subject_.header.OnayNum;
        provider.AddRecord(written);
    }
    // Also without records: only now do some providers remove the old ones.
    provider.ProcessNewRecord(std::to_string(subject_.document.Sube));
    const auto& error = provider.GetLastError();
    // A provider's error is told and answered with false instead of stopping the transfer, so the
    // caller has to check the result.
    if (!error.empty()) subject_.document.HataForm.addError(error);
    return error.empty();
}

} // namespace talvoren
