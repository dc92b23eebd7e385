#include "services/messaging/sms_queue.hpp"

#include "core/data/query.hpp"
#include "core/data/transaction.hpp"
#include "core/parameters/company.hpp"
#include "core/parameters/program_parameters.hpp"
#include "core/services/scrambler.hpp"
#include "core/session/installation.hpp"
#include "platform/base/clock.hpp"
#include "platform/base/date_text.hpp"
#include "platform/base/errors.hpp"
#include "platform/base/scope.hpp"

#include <fmt/core.h>

#include <charconv>
#include <random>

namespace talvoren {
namespace {

constexpr std::string_view countryCode = "0090";

std::int64_t integerOr(const std::string& text, std::int64_t fallback) {
    std::int64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc{} && end == text.data() + text.size() && !text.empty() ? value : fallback;
}

constexpr std::string_view sendDateFormat = "yyyy-mm-ddThh:nn:ss";

/// Empty for "now": a begin that is not later than the start of today.
std::string sendDateOf(DateTime begin) {
    return begin <= today() ? std::string{} : formatDateTime(sendDateFormat, begin);
}

} // namespace

/// The SMS parameters of the branch, and the service's own settings.
struct SMSKopru::Account {
    std::int64_t package = -1;
    std::string originator;
    std::string userName;
    std::string password;
    std::string vendorCode;
    std::string customer;
    SoapEndpoint endpoint;

    static Account read() {
        const KavPrgParams parameters{0};
        const auto& settings = session().installation()->settings;
        const auto originator = parameters.DegerOku("DEFAULTORIGINATOR");
        const auto stored = parameters.DegerOku("PASSWORD");
        return {.package = integerOr(parameters.DegerOku("DEFAULTPACKAGE"), -1),
                .originator = originator.empty() ? "-" : originator,
                .userName = parameters.DegerOku("SMSUSERNAME"),
                .password = stored.empty() ? "" : DecodeAndUnscramble(stored, ScramblerKeys::current().parameter),
                .vendorCode = parameters.DegerOku("VENDORCODE"),
                .customer = settings.text(smsServiceKey, "MusteriNo"),
                .endpoint = smsServiceEndpoint(settings)};
    }
};

std::string SmsProgressText(int sent, int total) {
    return fmt::format("Mesaj(lar) gönderiliyor...  {}/{}", sent, total);
}

std::string newGuidText() {
    static thread_local std::mt19937_64 random{std::random_device{}()};
    const auto high = random();
    const auto low = random();
    return fmt::format("{:08X}-{:04X}-4{:03X}-{:04X}-{:012X}", high >> 32U, (high >> 16U) & 0xFFFFU, high & 0xFFFU,
                       0x8000U | ((low >> 48U) & 0x3FFFU), low & 0xFFFFFFFFFFFFU);
}

SMSKopru::SMSKopru(ModuleProgram program, std::string RefKod)
    : program_{program},
      referans_{fmt::format("<MODULNO>{}</MODULNO><PROGNO>{}</PROGNO><REFKOD>{}</REFKOD>", program.ModulNo,
                            program.ProgramNo, RefKod)},
      clientTransaction_{fmt::format("{}_{}_0_{}_{}", session().BilgisayarAdi, session().WindowsKullaniciAdi,
                                     program.ModulNo, program.ProgramNo)},
      packageSize_{static_cast<int>(integerOr(KavPrgParams{0}.DegerOku("MAXMSGCOUNT"), 0))} {}

void SMSKopru::Hazirla(DateTime BaslangicTarihi, DateTime) {
    bucket_.emplace(packageSize_);
    sessionGuid_ = newGuidText();
    account_ = std::make_shared<const Account>(Account::read());
    sendDate_ = sendDateOf(BaslangicTarihi);
}

void SMSKopru::MesajEkle(const std::string& Mesaj, const std::string& Telefon, int SiraNo, const std::string& Kod,
                         const std::string& Isim) {
    if (Mesaj.empty() || Telefon.empty()) return;
    if (!bucket_) throw Exception{"SMSKopru.Hazirla çağrılmadan mesaj eklenemez."};
    bucket_->Add({.SiraNo = SiraNo,
                  .Kod = Kod,
                  .Isim = Isim,
                  .Mesaj = Mesaj,
                  .UlkeKodu = std::string{countryCode},
                  .TelNo = smsNumberOf(Telefon)});
}

void SMSKopru::Gonder(bool IslemIcinde, bool KayitYaz, bool FormGoster) {
    if (!bucket_ || bucket_->elements().empty()) return;
    SmsProgressPort* window = FormGoster ? findPort<SmsProgressPort>() : nullptr;
    if (window) window->open(static_cast<int>(bucket_->elements().size()));
    const ScopeExit closeWindow{[window] {
        if (window) window->close();
    }};

    batchKey_ = -1;
    std::string step;
    if (KayitYaz) try {
            writeQueue(IslemIcinde, step);
        } catch (const Exception& failure) {
            RaiseWarning("Hata oluştu " + step + failure.what());
        }
    handOver(window);
    bucket_->clear();
}

void SMSKopru::writeQueue(bool inTransaction, std::string& step) {
    // The own transaction is begun on the connection that a probe has opened, which the queue's datasets share.
    std::optional<TXQuery> probe;
    if (!inTransaction)
        probe.emplace().OpenSQL(session().VeriTabaniTipi == dtMsSQL ? SqlText{"SELECT 'FORTRANSACTION' "}
                                                                    : SqlText{"SELECT 'FORTRANSACTION' from Dual"});
    Transaction transaction{probe ? probe->attachedConnection() : sessionConnection(), !inTransaction};
    batchKey_ = writeBatch(step);
    TXQuery rows;
    rows.TableName = "SMSTRA";
    rows.RightChecking = false;
    rows.OpenSQL("SELECT * FROM SMSTRA WHERE 1=2");
    const std::string branchColumn{session().GetKapsamAlani()};
    for (const auto& element : bucket_->elements()) {
        step = "SMSTra before post işlemi";
        rows.InsertRecord();
        rows["MASINCKEYNO"] = batchKey_;
        rows["MESAJ"] = element.Mesaj;
        rows["KOD"] = element.Kod.str();
        rows["ISIM"] = element.Isim.str();
        rows["TELNO"] = element.UlkeKodu.str() + element.TelNo.str();
        rows["DURUM"] = 0;
        rows["SIRANO"] = element.SiraNo;
        if (!branchColumn.empty()) rows[branchColumn] = session().GetSubeKodu();
        rows.Post();
        step = "SMSTra after post işlemi";
    }
    if (transaction.active()) transaction.commit();
}

std::int32_t SMSKopru::writeBatch(std::string& step) {
    TXQuery batch;
    batch.TableName = "SMSMAS";
    batch.RightChecking = false;
    batch.GetIdentity = true;
    batch.SequenceName = "SMSMAS_SEQ";
    batch.OpenSQL("SELECT * FROM SMSMAS WHERE 1=2");
    step = "SMSMas before post işlemi";
    batch.InsertRecord();
    batch["KAVSESSIONID"] = sessionGuid_;
    batch["DURUM"] = 1;
    if (!sendDate_.empty()) {
        const auto sendAt = parseByFormat(sendDate_, sendDateFormat);
        batch["GONDERILECEKTARIH"] = sendAt;
        batch["SONTARIH"] = sendAt;
    }
    batch["GONDEREN"] = account_->originator;
    batch["PACKAGEUSERNAME"] = account_->userName;
    batch["REFERANS"] = referans_;
    batch["GONDERILDIGITARIH"] = now();
    if (const std::string column{session().GetKapsamAlani()}; !column.empty()) batch[column] = session().GetSubeKodu();
    batch.Post();
    step = "SMSMas after post işlemi";
    return batch.IdentityValue;
}

void SMSKopru::handOver(SmsProgressPort* window) {
    std::string step;
    try {
        DOZ50Bridge bridge{account_->endpoint};
        if (window) bridge.progress = [window](int sent, int total) { window->SMSGonderimDurumu(sent, total); };
        bridge.Baglan(account_->customer, account_->userName, account_->vendorCode, account_->password,
                      account_->package);
        std::string transaction;
        {
            // The connection is closed however the writing ends; once EndWrite has gone, the messages are the
            // service's, and a failing close must not make them look undelivered.
            const ScopeExit close{[&bridge]() noexcept {
                try {
                    bridge.BaglantiKapat();
                } catch (const Exception&) { // NOLINT(bugprone-empty-catch)
                }
            }};
            transaction = bridge.Gonder(clientTransaction_, *bucket_, sendDate_, account_->originator);
        }
        step = "SMSMAS ve SMSTRA Update İşlemleri";
        TXQuery update;
        step = "SMSMAS Update";
        update.ExecSQL(sql("UPDATE SMSMAS SET TRANSACTIONID={}, DURUM = 1 WHERE INCKEYNO={}", transaction, batchKey_));
        step = "SMSTRA Update";
        update.ExecSQL(sql("UPDATE SMSTRA SET DURUM = 1 WHERE MASINCKEYNO={}", batchKey_));
    } catch (const Exception& failure) {
        RaiseWarning("Mesajlar Kavrin'e iletilemedi. " + step + failure.what());
    }
}

void SmsQueue::Gonder(const SmsBatch& batch) {
    SMSKopru bridge{batch.program, batch.reference};
    bridge.Hazirla(batch.begin, batch.end);
    for (const auto& message : batch.messages)
        bridge.MesajEkle(message.text, message.phone, message.sequence, message.code, message.name);
    bridge.Gonder(batch.inTransaction, true, false);
}

} // namespace talvoren
