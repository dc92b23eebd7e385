/*
 * Carries out cash transactions for TKasa: checks the members, stamps them with time, branch and
 * user, then writes the cash row and its postings in one transaction. KasaIslem chooses the
 * handler for a kind of transaction, and CSKOdeme does the same work for cheque and note payments.
 * New entries run through enter, which settles the time before anything is written, because the
 * integration key depends on it. Cancelling has its own transaction and works from the stored row
 * instead of the members.
 */
#include "core/parameters/company.hpp"
#include "finance/cash/checks.hpp"
#include "finance/cash/cheque_payment.hpp"
#include "finance/cash/postings.hpp"
#include "platform/base/checked.hpp"
#include "platform/base/clock.hpp"
#include "platform/base/scope.hpp"

namespace talvoren {
namespace {

constexpr std::string_view enteredByObject = "X";

// Keeps Fisno as the current number for the box, direction and kind. An empty one is skipped, as
// it would overwrite the stored number.
void KasaNumarasiGuncelle(const TKasaRec& movement) {
    if (movement.Fisno.empty()) return;
    TXQuery{}.ExecSQL(sql("UPDATE KASANUM SET FISNO = {} WHERE IO = {} AND TIP = {} AND KSMAS_KOD = {}", movement.Fisno,
                          movement.IO, movement.Tip, movement.KsMas_Kod));
}

/// As it is stored, and locked: the members may have been changed since they were read.
CashMovement movementToCancel(std::int32_t number) {
    const auto byNumber = sql("SIRA = {}", number);
    TXQuery row;
    if (!row.OpenSQL(sql("SELECT * FROM KASA WHERE {}", byNumber), "KASA", byNumber))
        RaiseWarning("İptal edilecek kasa hareketi bulunamadı.");

    CashMovement stored{readCashRow(row)};
    if (stored.Tip == cashType::cheque || stored.Tip == cashType::note)
        RaiseWarning("Çek ve senet ödemeleri kasadan iptal edilemez.");
    // A row with a key but no time was entered by an invoice; removing it alone would part it from
    // that invoice.
    if (stored.Zaman.empty() && !stored.Entegrefkey.empty())
        RaiseWarning("Bu hareket bir faturaya aittir; ancak o faturayla birlikte iptal edilebilir.");
    return stored;
}

// The halves mirror each other: for money from box A to box B, the outgoing row has KsMas_Kod A
// and transferBox B, the incoming one B and A with the opposite IO.
bool isOtherHalf(const TKasaRec& other, const TKasaRec& movement) {
    return movement.Tip == cashType::transfer && other.Tip == movement.Tip && other.IO != movement.IO &&
           other.KsMas_Kod == movement.transferBox && other.transferBox == movement.KsMas_Kod;
}

/// With the other half of a transfer, which may be in another branch.
void SiraIleSil(const TKasaRec& movement) {
    std::vector numbers{movement.Sira};
    for (const auto& other : movementsSharingKey(movement)) {
        // A movement that is not a transfer may share its key with no other row, and a transfer
        // with just one. Since the postings are cancelled by key, going on would also take back
        // those of the other movement.
        if (!isOtherHalf(other, movement) || numbers.size() > 1)
            RaiseWarning("Aynı tarih ve saatle girilmiş başka bir hareket var; kayıtları birbirinden ayrılamıyor.");
        numbers.push_back(other.Sira);
    }
    // Cancelling one half would leave money that left one box and never reached the other.
    if (movement.Tip == cashType::transfer && numbers.size() == 1)
        RaiseWarning("Transferin diğer kaydı bulunamadı; transfer yarım iptal edilemez.");
    TXQuery{}.ExecSQL(sql("DELETE TBLKASA WHERE SIRA IN ({})", numbers));
}

} // namespace

// The checks run before the members are stamped, so a refused transaction leaves them as the
// caller set them. Failure is not reported through the result, which is true whenever the method
// returns.
bool TKasa::KasaIslem(TKasaIslem IslemTipi) {
    using enum TKasaIslem;
    const auto bracket = enterSession();
    CashChecks{*this, movement_}.IslemKontrol(IslemTipi);

    // A cancellation must not get a new time or branch, as it concerns an existing row.
    if (IslemTipi != tkKasaIptal) stampEntry();
    // A bank movement keeps the Update_Kodu that its caller gave it.
    if (movement_.Tip != cashType::bank) movement_.Update_Kodu = enteredByObject;
    movement_.KayitYapanKul = session().KullaniciAdi;

    switch (IslemTipi) {
    case tkCariOdeme: CariOdemeKaydet(); break;
    case tkFaturaKayit: FaturaKaydet(); break;
    case tkMuhtelif: MuhtelifKaydet(); break;
    case tkKasaTransfer: TransferKaydet(); break;
    case tkKasaIptal: KasaIptal(); break;
    case tkBankaHareket: BankaHareketiKaydet(); break;
    }
    return true;
}

bool TKasa::CSKOdeme(TCekSenType Tip) {
    const auto bracket = enterSession();
    CashChecks{*this, movement_}.CekSenetOdemeKontrol(Tip);
    stampEntry();
    movement_.Update_Kodu = enteredByObject;

    // The cash row and the processing of the paper share one transaction, so neither is kept
    // without the other.
    reportingAs(ErrorCode::statementFailed, "Kasaya Çek/Senet kayıtları atılırken hata oluştu.", [&] {
        enter([&] {
            kayitYeni();
            CekSenetOdemeIsle(*this, movement_, Tip);
        });
    });
    return true;
}

void TKasa::stampEntry() {
    constexpr int timeWidth = 8;
    movement_.KayitTarihi = today();
    // ownTime_ marks a time that was set here and not by the caller; enter may move only such a
    // time.
    if (movement_.Zaman.empty()) movement_.Zaman = ownTime_ = leftText(TimeToText(now()), timeWidth);
    movement_.Sube_Kodu = narrow<std::int16_t>(session().GetSubeKodu());
    movement_.Kull_ID = narrow<std::int16_t>(session().KullaniciNo);
}

void TKasa::enter(const std::function<void()>& writeRows) {
    Transaction transaction{connection(), TransactSupport()};
    // This has to happen inside the transaction, since the lock that unusedTime takes lasts only
    // until its end, and before writeRows, since the rows and postings use the time. If the key
    // for 14:05:09 is taken, a later second such as 14:05:10 is used.
    if (movement_.Zaman == ownTime_) movement_.Zaman = ownTime_ = unusedTime(movement_);
    writeRows();
    transaction.commit();
}

void TKasa::CariOdemeKaydet() {
    try {
        enter([&] {
            kayitYeni();
            // Built only now, because the constructor takes the key from the movement and enter
            // may just have changed its time.
            CashPostings postings{*this, movement_};
            postings.CariHareketiOlustur();
            postings.CariOdemeMuhasebeKaydi();
        });
    } catch (const Exception& failure) {
        const std::string failed = "Kasa Cari Ödemesi kaydedilirken hata oluştu";
        HataVer(ErrorCode::statementFailed, failed, failed + failure.what());
    }
}

void TKasa::FaturaKaydet() {
    reportingAs(ErrorCode::statementFailed, "Kasa fatura kaydı yapılırken hata oluştu", [&] {
        enter([&] {
            kayitYeni();
            CashPostings{*this, movement_}.FaturaMuhasebeKaydi();
        });
    });
}

void TKasa::MuhtelifKaydet() {
    reportingAs(ErrorCode::statementFailed, "Kasa muhtelif kaydı yapılırken hata oluştu", [&] {
        enter([&] {
            kayitYeni();
            CashPostings{*this, movement_}.MuhtelifMuhasebeKaydi();
        });
    });
}

void TKasa::TransferKaydet() {
    constexpr std::string_view notATransfer = "Transfer kaydında Tip (T)ransfer olmalıdır.";
    // With another letter, nothing would tie the two rows together.
    if (movement_.Tip != cashType::transfer) HataVer(ErrorCode::valueNotAllowed, notATransfer, notATransfer);
    const auto sender = reportingAs(ErrorCode::statementFailed, "Döviz tipi okunmaya çalışılrken hata oluştu.", [&] {
        // A box that is not found counts as one of the session's branch without a currency.
        return findCashBox(movement_.KsMas_Kod).value_or(CashBox{.branch = movement_.Sube_Kodu});
    });

    enter([&] {
        const auto outgoingRow = [&] {
            // The outgoing row has currency values only if the sending box is kept in a currency
            // and the company tracks currencies; otherwise all three are 0. They are put back when
            // the lambda ends, so the incoming row starts from the values that were entered.
            const bool inCurrency = sender.inCurrency && company().DovizTakibi;
            const ScopedValue currency{movement_.DovizTipi, inCurrency ? sender.currency : std::int16_t{}};
            const ScopedValue amount{movement_.DovizTut, inCurrency ? movement_.DovizTut : 0};
            const ScopedValue rate{movement_.Kur, inCurrency ? movement_.Kur : 0};
            return insertRow(sender.branch);
        }();

        // The members turn to the incoming row, and back if that fails: a second try must not move the money back.
        const auto outgoing = movement_;
        ScopeExit turnBack{[&] { movement_ = outgoing; }};
        // The link, the boxes and the direction are set before CashPostings is built, because
        // TransferMuhasebeKaydi expects the incoming row. From A to B, KsMas_Kod is now B and
        // transferBox A.
        movement_.outgoingRow = outgoingRow;
        std::swap(movement_.KsMas_Kod, movement_.transferBox);
        movement_.IO = moneyIn;
        CashPostings{*this, movement_}.TransferMuhasebeKaydi();
        kayitYeni();
        turnBack.dismiss();
    });
}

void TKasa::BankaHareketiKaydet() {
    try {
        enter([&] {
            // Inside the transaction, so a failed entry does not use up the number.
            KasaNumarasiGuncelle(movement_);
            kayitYeni();
            CashPostings{*this, movement_}.BankaHareketiMuhasebeKaydi();
        });
    } catch (const Exception& failure) {
        HataVer(ErrorCode::statementFailed, "Kasa banka hareketi kaydedilirken hata oluştu",
                std::string{"Kasa banka Ödemesi kaydedilirken hata oluştu"} + failure.what());
    }
}

void TKasa::KasaIptal() {
    reportingAs(ErrorCode::statementFailed, "Kasa iptali yapılırken hata oluştu", [&] {
        Transaction transaction{connection(), TransactSupport()};
        const auto stored = movementToCancel(movement_.Sira);
        // kayitSil takes no argument and works with the members, whose date may differ from the
        // stored one.
        const ScopedValue storedDate{movement_.Tarih, stored.Tarih};
        kayitSil();
        SiraIleSil(stored);
        // The copy in stored still supplies the key after the rows are deleted. If this step
        // fails, the commit is not reached.
        CashPostings{*this, stored}.cancel();
        transaction.commit();
    });
}

} // namespace talvoren
