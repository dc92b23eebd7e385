/*
 * Writes a cheque or note slip to the current accounts, either as one summed movement or as one
 * movement per paper, as movementsByPaper decides. Both ways start from the same basic movement,
 * which carries the slip's party, date and key, and remove what an earlier save left before they
 * insert. Where cheques are drawn on accounts and banks are not integrated, each drawee is
 * credited afterwards. A part collected on a note is entered separately under a key of its own,
 * without any removal.
 */
#include "finance/cheques/postings/account_movements.hpp"

#include "core/parameters/company.hpp"
#include "core/sql/value_text.hpp"
#include "integration/postings/current_account.hpp"
#include "platform/base/checked.hpp"

namespace talvoren {
namespace {

/// F9SC
enum MovementForm : char { ofPaper = '0', ofReceivingSlip = '6', ofGivingSlip = '7' };

// Failures come out in two ways: an error raised while writing is reported with the caller's text,
// while a result that tests false is reported as a locked record together with the account that
// holds the lock.
void write(const StoredSlip& slip, const TCariHareketKaydi& movement, std::string_view failure) {
    const auto result = slip.slip.reportingAs(uncodedFailure, failure, [&] { return CariHareketYaz(movement); });
    if (!result) slip.slip.HataVer(uncodedFailure, "Cari kayıt kilitli...", result.lockedAccount);
}

// Removal and insertion both start here, so that they agree on account, key, type and branch. A
// key or party changed in only one of them would leave the earlier movements standing beside the
// new ones.
TCariHareketKaydi movementOf(const StoredSlip& slip) {
    TCariHareketKaydi movement;
    movement.CARI_KOD = slip.party();
    movement.TARIH = slip.date();
    movement.HKA = 'A';
    movement.HAREKET_TURU = slip.kind.movementType;
    movement.SUBE_KODU = session().GetSubeKodu();
    movement.ENT_REF_KEY = slip.key();
    movement.operation = MovementOperation::insert;
    return movement;
}

// Needs no amount or form, only the identifying fields. It has to run before the first insert,
// because the new movements carry the same key.
void removeEarlier(const StoredSlip& slip, std::string_view failure) {
    auto removal = movementOf(slip);
    removal.operation = MovementOperation::remove;
    write(slip, removal, failure);
}

// Returns a reference into the movement, so the caller assigns the amount through it and the other
// side keeps its initial value.
double& sideOf(const StoredSlip& slip, TCariHareketKaydi& movement) {
    return slip.side.receiving() ? movement.ALACAK : movement.BORC;
}

// Only two different foreign currencies clash. A 0 on either side means local currency and passes,
// so an account in currency 1 takes a paper in 1 or in 0, but not one in 2.
void requireSameCurrency(const StoredSlip& slip, int ofAccount, const Paper& paper) {
    if (ofAccount > 0 && paper.DOVTIP > 0 && ofAccount != paper.DOVTIP)
        slip.slip.HataVer(ErrorCode::valueNotAllowed, "Cari ile evrak döviz tipleri uyumsuz");
}

/// All but the side and its amount.
TCariHareketKaydi movementOf(const StoredSlip& slip, const Paper& paper) {
    auto movement = movementOf(slip);
    movement.F9SC = ofPaper;
    movement.BELGE_NO = paper.SC_NO;
    movement.ACIKLAMA = slip.wording(false);
    movement.VADE_TARIHI = paper.VADETRH;
    // Adding 0.5 before the cut rounds to whole days: a difference of 29.9 days gives 30.4 and so
    // 30, where a plain cut would give 29.
    movement.ODEME_GUNU = narrow<std::int32_t>(truncated(paper.VADETRH - slip.date() + 0.5));
    movement.PROJE_KODU = projectOf(paper);
    movement.PLASIYER_KODU = paper.Plasiyer_Kodu;
    movement.RAPOR_KODU = company().CrapKod ? FirstCharOf(paper.RAPOR_KODU, ' ') : ' ';
    movement.RAPOR_KODU2 = paper.RAP_KOD;
    if (paper.DOVTIP > 0) {
        movement.DOVIZ_TURU = narrow<std::uint8_t>(paper.DOVTIP);
        movement.DOVIZ_TUTAR = paper.DOVTUT;
    } else if (!slip.parameters.localCurrencyOnly && slip.currency != 0 && slip.rate != 0) {
        movement.DOVIZ_TURU = narrow<std::uint8_t>(slip.currency);
        movement.DOVIZ_TUTAR = slip.inCurrency(paper.Tutar);
    }
    return movement;
}

// The slip must hold at least one paper, since the project is taken from the last one. Due date,
// average days and salesperson come from the sum over all papers.
void writeSummary(const StoredSlip& slip) {
    PaperSum sum{slip.date()};
    for (const auto& paper : slip.papers) sum.add(paper);

    auto movement = movementOf(slip);
    movement.F9SC = slip.side.receiving() ? ofReceivingSlip : ofGivingSlip;
    movement.BELGE_NO = slip.number();
    movement.ACIKLAMA = slip.wording(true);
    movement.VADE_TARIHI = sum.dueDate();
    movement.ODEME_GUNU = sum.averageDays;
    movement.PROJE_KODU = projectOf(slip.papers.back());
    movement.PLASIYER_KODU = sum.salesperson;
    sideOf(slip, movement) = sum.amount;

    removeEarlier(slip, "Cari 3 harekey kaydı işlenemedi");
    write(slip, movement, "Cari 4 hareket kaydı işlenemedi");
}

constexpr std::string_view paperNotWritten = "Cari 2 hareket kaydı işlenemedi";

void writeEachPaper(const StoredSlip& slip) {
    removeEarlier(slip, "Cari 1 harekey kaydı işlenemedi");
    for (const auto& paper : slip.papers) {
        requireSameCurrency(slip, slip.partyCurrency, paper);
        auto movement = movementOf(slip, paper);
        sideOf(slip, movement) = paper.Tutar;
        write(slip, movement, paperNotWritten);
    }
}

/// Without the bank module a bank is a current account, which owes each cheque until it is paid.
void creditDrawees(const StoredSlip& slip) {
    for (const auto& paper : slip.papers) {
        requireSameCurrency(slip, CariTipDovizAl(paper.SC_VERENK).value_or(AccountKind{}).DovizTipi, paper);
        auto movement = movementOf(slip, paper);
        // Only the account is replaced; the key stays that of the slip. The amount goes straight
        // to the credit side, whatever sideOf would choose.
        movement.CARI_KOD = paper.SC_VERENK;
        movement.ALACAK = paper.Tutar;
        if (!slip.parameters.movementsByPaper) movement.F9SC = ofGivingSlip;
        write(slip, movement, "Cari 5 harekey kaydı işlenemedi");
    }
}

} // namespace

// The drawees come last because creditDrawees removes nothing itself and writes under the slip's
// key, which the removal in the two other functions works on.
void CariHareketleriYaz(const StoredSlip& slip) {
    slip.parameters.movementsByPaper ? writeEachPaper(slip) : writeSummary(slip);
    if (slip.drawsOnAccounts() && !company().banksIntegrated) creditDrawees(slip);
}

void creditCollectedPart(const StoredSlip& slip, const Paper& part) {
    // The amounts are replaced in a copy of the note before the movement is built, because
    // movementOf derives the currency amount from them. For a part of 300 on a note of 1000, both
    // the credit and its currency amount then belong to the 300.
    auto collected = slip.papers.front();
    collected.Tutar = part.Tutar;
    collected.DOVTUT = part.DOVTUT;

    auto movement = movementOf(slip, collected);
    movement.ALACAK = part.Tutar;
    movement.ENT_REF_KEY = slipKey(slip.side, collected.SC_NO, slip.party());
    write(slip, movement, paperNotWritten);
}

} // namespace talvoren
