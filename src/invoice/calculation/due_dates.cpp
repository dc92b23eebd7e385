/*
 * Splits an invoice's payment into dated parts that come from one of two sources and share the
 * header's Vadeler slots. Parts that a client adds are tracked in dueDateSplit and put their
 * percentage share in a slot, while the plan of a payment code puts amounts of money there and
 * empties dueDateSplit. The flag planIsOfPaymentCode tells that a plan filled the slots, so that
 * adding a part by hand drops the plan first. The payment date is worked out separately, from the
 * document's date and its number of days.
 */
#include "invoice/calculation/due_dates.hpp"

#include "core/services/due_dates.hpp"
#include "core/services/message_box.hpp"
#include "documents/pricing/payment_plan.hpp"
#include "documents/save/instalments.hpp"
#include "invoice/calculation/calculation.hpp"
#include "invoice/object/invoice.hpp"
#include "platform/base/numbers.hpp"
#include "platform/base/scope.hpp"

#include <algorithm>

namespace talvoren {
namespace {

constexpr std::string_view splitting = "Vadelere Bölme";
constexpr int mostParts = 15;

void requireSplitting(TFatura& invoice) {
    if (!invoice.parameters().CARIDE_BOLUNSUN.on())
        invoice.HataVer(ErrorCode::wrongUse, splitting, "Caride vade bölme parametresinin açık olması gerekiyor");
}

// The sum is rounded to 8 decimals before it is compared, so that the binary remainder of
// fractional shares can't push a full split above 100. With 60 already given, a share of 40 passes
// and 40.01 does not. A negative share is reported even where there is room, and a share of 0
// passes.
void requireRoomForShare(TFatura& invoice, double share) {
    constexpr int finestDecimals = 8;
    const double total = invoice.dueDateSplit.shareTotal;
    if (share >= 0 && RoundDecimal(finestDecimals, total + share) <= 100) return;
    invoice.KavrinLog("FBolOranToplam:" + floatToText(total) + "-" + "Boloran:" + floatToText(share));
    invoice.HataVer(ErrorCode::none, splitting, "Hatalı bölüm oranı. Bölumler toplamı maximum 100 olabilir.");
}

void OdemePlaniDagit(TGnlFat& document, const std::vector<DueAmount>& plan) {
    auto& header = document.Ust;
    // Cleared before the early return as well, so that no slot keeps a part of an earlier plan
    // when this one is shorter or isn't distributed.
    header.Vadeler = {};
    if (!document.BolunmusCari || document.Prm.vade_gun.on()) return;

    Instalment* last = nullptr;
    auto slot = header.Vadeler.begin();
    for (auto due = plan.begin(); due != plan.end() && slot != header.Vadeler.end(); ++due, ++slot) {
        // Part days are cut off, so a due date 30.75 days after TARIH gives 30.
        const auto days = narrow<std::int32_t>(truncated(due->date - header.TARIH));
        *slot = {due->amount, days, header.Cari.RAPOR_KODU[1], header.Proje_Kodu};
        if (slot->amount != 0) last = &*slot;
    }
    // The last part with an amount takes up the rounding difference: with GENELTOPLAM 100 and a
    // PlanToplami of 99.99, a last part of 33.33 becomes 33.34. A plan whose amounts are all 0 has
    // no such part and stays as it is.
    if (last && document.Prm.vade_gun.off())
        last->amount = document.Yuvarla(last->amount + header.GENELTOPLAM - PlanToplami(document));
}

void keepDays(TGnlFat& document, std::int16_t days) {
    document.Ust.ODEMEGUNU = days;
    // EskiListe gets the days too, so that both lists agree with the header.
    for (auto* lines : {&document.Kalemler.Liste, &document.Kalemler.EskiListe})
        for (auto& line : *lines) line.StHar_OdeGun = days;
}

void moveToPaymentDay(TGnlUst& header) {
    VadePenceresiGoster(false);
    // Switches the window back on even if VadeBul throws.
    const ScopeExit windowOn{[] { VadePenceresiGoster(true); }};
    header.ODEMEGUNU = wholeDays(VadeBul(header.CARI_KODU, 0, header.TARIH + header.ODEMEGUNU) - header.TARIH);
}

} // namespace

void VadeEkle(TFatura& invoice, std::int32_t Gunler, double Boloran) {
    requireSplitting(invoice);
    auto& split = invoice.dueDateSplit;
    if (std::ssize(split.days) == mostParts)
        invoice.HataVer(ErrorCode::tooMany, splitting, "Vade sayısı aşıldı. Maximum vade sayısı 15 dir.");
    if (std::ranges::count(split.days, Gunler) > 0)
        invoice.HataVer(ErrorCode::alreadyExists, splitting,
                        "Tekrarlı gün. Belirtilen vade günü için daha önce kayıt girilmiş.");
    requireRoomForShare(invoice, Boloran);

    // Must come before the slot is written, because it clears all of Vadeler when a plan filled
    // them and would take the new part along.
    forgetPaymentPlan(invoice.document());
    split.days.push_back(narrow<std::int16_t>(Gunler));
    split.shareTotal += Boloran;
    // The size after the push is the index, so the first part goes to Vadeler[1] and the fifteenth
    // to Vadeler[15].
    auto& slot = invoice.header().Vadeler[narrow<int>(split.days.size())];
    slot.amount = Boloran;
    slot.days = Gunler;
}

void VadeleriTemizle(TFatura& invoice) {
    requireSplitting(invoice);
    invoice.dueDateSplit = {};
    for (auto& slot : invoice.header().Vadeler) slot.amount = slot.days = 0;
}

bool usesPaymentCode(const TGnlFat& document) {
    return !isBlank(document.Ust.OdeKod) && document.Prm.CARIDE_BOLUNSUN.on();
}

void OdemePlaniUygula(TFatura& invoice) {
    auto& document = invoice.document();
    if (!usesPaymentCode(document)) return;
    ToplamlariHesaplaYuvarla(document);
    const auto entries = OdemePlaniOlustur(invoice.query(), document.Ust, document.Prm, document.Nds);
    if (!entries) abortAfterPrompt();

    std::vector<DueAmount> plan;
    for (const auto& entry : *entries) plan.push_back({entry.dueDate, entry.amount});
    invoice.dueDateSplit = {};
    // Set before the slots are filled, so that forgetPaymentPlan still clears them if one of the
    // next two calls fails halfway.
    document.work.planIsOfPaymentCode = true;
    OdemePlaniDagit(document, plan);
    VadeTarihleriniYukle(document, plan);
}

void forgetPaymentPlan(TGnlFat& document) {
    // The exchange makes a second call do nothing, and slots that a client filled by hand are left
    // alone because the flag is false for them.
    if (!std::exchange(document.work.planIsOfPaymentCode, false)) return;
    document.Ust.Vadeler = {};
    document.VadeAgaci.Clear();
}

// A stored document gets its given days back unless OtoVadeGunGetir is on; otherwise VadeBul may
// move the date. If it answers with a date 33 days after TARIH for 30 days, ODEMEGUNU becomes 33.
// ODEMETARIHI is derived last, so it agrees with the days in both cases.
void VadeTarihiHesapla(TFatura& invoice, std::int16_t givenDays) {
    auto& document = invoice.document();
    if (!invoice.switches.OtoVadeGunGetir && !document.YeniBelgeMi())
        keepDays(document, givenDays);
    else
        moveToPaymentDay(document.Ust);
    document.Ust.ODEMETARIHI = document.Ust.TARIH + document.Ust.ODEMEGUNU;
}

} // namespace talvoren
