// The sub-ledger's rows, written on the form's thread: details, account headings and totals.

#include "core/data/query.hpp"
#include "core/parameters/company.hpp"
#include "core/services/messages.hpp"
#include "core/services/scrambler.hpp"
#include "core/session/context.hpp"
#include "core/session/modules.hpp"
#include "core/session/shown_formats.hpp"
#include "core/sql/dialect.hpp"
#include "masterdata/currencies/rates.hpp"
#include "platform/base/date_text.hpp"
#include "platform/base/numbers.hpp"
#include "platform/base/text.hpp"
#include "reports/accounting/sub_ledger.hpp"
#include "reports/accounting/sub_ledger_layout.hpp"
#include "reports/viewer/report_sheet_form.hpp"

#include <algorithm>

namespace talvoren {

using namespace sub_ledger_layout;

void TMuhRaporThread::satirIlerlet() {
    form_.SonrakiSatir(satir_);
}

// Column 0 means the report does not show the column, so callers pass optional columns without
// testing them. Naming the base class bypasses any override of HucreYaz in a derived form.
void TMuhRaporThread::yaziYaz(int kolon, const std::string& metin) {
    if (kolon > 0) form_.TBasisRaporForm::HucreYaz(metin, 0, satir_, kolon);
}

void TMuhRaporThread::sayiYaz(int kolon, double deger, int tur) {
    if (kolon > 0) form_.TBasisRaporForm::HucreYaz(deger, 1, satir_, kolon, 0, tur);
}

// Styles the current row out to the last column in use, so it has to run before satirIlerlet moves
// on.
void TMuhRaporThread::satirStili(RaporSatirStili stil) {
    ApplyGridCellStyle(form_.RaporBook, satir_, satir_, form_.HucreStilleri, stil, accountGroup, kolonlar_->son);
}

// With names switched off the column gets width 0 and no text. The length limit holds for headings
// and total labels too, as they also come through here; 0 or less leaves the text whole. dogrudan
// sets the text in the book itself, as the other headings do.
void TMuhRaporThread::AciklamaYaz(int kolon, const std::string& metin, bool dogrudan) {
    if (!ayarlar_.HesapAdiGoster) {
        form_.RaporBook.SetColWidth(kolon, kolon, 0);
        return;
    }
    const auto cut = ayarlar_.HesapAdiUzunlugu > 0 ? leftText(metin, ayarlar_.HesapAdiUzunlugu) : metin;
    if (dogrudan)
        form_.RaporBook.SetTextRC(satir_, kolon, cut);
    else
        yaziYaz(kolon, cut);
}

// satir is dereferenced for a detail and must not be null there; the other kinds ignore it.
void TMuhRaporThread::SatirYaz(SatirTuru tur, const Satir* satir) {
    switch (tur) {
    case SatirTuru::baslangic: form_.RaporStatus = text(preparing); break;
    case SatirTuru::detay: detaySatiri(*satir); break;
    case SatirTuru::toplam: toplamSatiri(); break;
    }
}

// Fills the text cells only. The row is finished by toplamSatiri, which adds the amounts, the
// balances and the style.
void TMuhRaporThread::detaySatiri(const Satir& satir) {
    const auto& k = *kolonlar_;
    // The row advances only after a total row has closed the previous one. Several details without
    // a total between them therefore overwrite the same row, and the last one's texts remain.
    if (yeniSatir_) {
        satirIlerlet();
        yeniSatir_ = false;
    }
    yaziYaz(1, dateToText(satir.tarih, shownFormats()));
    yaziYaz(2, satir.fisNo);
    sayiYaz(3, satir.sira, ndsNone);
    AciklamaYaz(4, satir.aciklama, false);
    yaziYaz(k.aciklama2, satir.aciklama2);
    yaziYaz(k.hesapIsmi, satir.hesapIsmi);
    yaziYaz(k.birim, hesapBirimi_);
    sayiYaz(k.dovizNo, satir.dovizNo, ndsNone);
    yaziYaz(k.dovizAdi, satir.dovizAdi);
    yaziYaz(k.ref, satir.ref);
    yaziYaz(k.proje, satir.proje);
    yaziYaz(k.fisTipi, satir.fisTipi);
    yaziYaz(k.kullanici, satir.kullanici);
}

namespace {

// Relies on the order of Slot: 1 and 2 are quantities, 3 and 4 amounts, and the rest currency.
int ndsOfSlot(int slot) {
    return slot <= creditQuantity ? ndsQuantity : slot <= creditAmount ? ndsAmount : ndsCurrency;
}

} // namespace

void TMuhRaporThread::tutarlariYaz(const Toplamlar& degerler, bool sifirlarTursuz) {
    for (int slot = 1; slot <= Slots; ++slot) {
        // When asked, a zero quantity or currency amount is written without its number format,
        // while a zero amount keeps it.
        const bool tursuz = sifirlarTursuz && degerler[slot] == 0 && ndsOfSlot(slot) != ndsAmount;
        sayiYaz(kolonlar_->slot[slot], degerler[slot], tursuz ? ndsNone : ndsOfSlot(slot));
    }
}

// Writes the pending sums on the current row and adds them to the account's running sums and to
// the group's. With 100 debit already running and 30 credit pending, the row shows credit 30 and
// balance 70.
void TMuhRaporThread::toplamSatiri() {
    const auto& k = *kolonlar_;
    for (int slot = 1; slot <= Slots; ++slot) {
        // A slot without a column is not summed either, so its running and group sums take nothing
        // from here.
        if (k.slot[slot] == 0) continue;
        sayiYaz(k.slot[slot], bekleyen_[slot], ndsOfSlot(slot));
        yuruyen_[slot] += bekleyen_[slot];
        grup_[slot] += bekleyen_[slot];
    }
    // Repeated additions of doubles leave tiny remainders, as 0.1 + 0.2 - 0.3 does, so the
    // balances are rounded before they are shown.
    sayiYaz(k.miktarBakiye, RoundDecimal(8, yuruyen_[debitQuantity] - yuruyen_[creditQuantity]), ndsQuantity);
    sayiYaz(k.tutarBakiye, RoundDecimal(8, yuruyen_[debitAmount] - yuruyen_[creditAmount]), ndsAmount);
    sayiYaz(k.dovizBakiye, RoundDecimal(8, yuruyen_[debitCurrency] - yuruyen_[creditCurrency]), ndsCurrency);
    satirStili(RaporSatirStili::detail);
    // Clearing the pending sums keeps them from being counted twice, and the flag sends the next
    // detail to a new row.
    bekleyen_.fill(0);
    yeniSatir_ = true;
}

// Writes three rows: the opening headings, the account with its opening sums, and the headings of
// the detail columns. The opening sums also start the running ones, which GenelToplamYaz must have
// cleared after the previous account, or its figures would carry over.
void TMuhRaporThread::HesapBaslikYaz(const Hesap& hesap) {
    const auto& k = *kolonlar_;
    satirIlerlet();
    // Leaves a gap before an account unless it starts at the top of the sheet.
    if (satir_ > 1) satirIlerlet(), satirIlerlet();
    // The break belongs to the row where the headings start, so it comes after the gap; the first
    // account gets none.
    if (ayarlar_.HesapSayfaBasi && !ilkHesap_) form_.RaporBook.AddRowPageBreak(satir_);
    ilkHesap_ = false;
    // Kept for the detail rows, since a ledger line has no unit of its own.
    hesapBirimi_ = hesap.birim;

    const auto heading = [&](int kolon, int number, int module = accountingModule) {
        if (kolon > 0) form_.RaporBook.SetTextRC(satir_, kolon, ModuleMessageText(number, module));
    };
    heading(1, accountCode);
    AciklamaYaz(4, text(accountName), true);
    heading(k.slot[debitQuantity], openingDebitQuantity);
    heading(k.slot[creditQuantity], openingCreditQuantity);
    heading(k.slot[debitAmount], openingDebit);
    heading(k.slot[creditAmount], openingCredit);
    heading(k.slot[debitCurrency], openingDebitCurrency);
    heading(k.slot[creditCurrency], openingCreditCurrency);
    heading(k.miktarBakiye, quantityBalance);
    heading(k.tutarBakiye, balance);
    heading(k.dovizBakiye, currencyBalance);
    satirStili(RaporSatirStili::heading);

    satirIlerlet();
    yaziYaz(1, hesap.kod);
    AciklamaYaz(4, hesap.ad, false);
    for (int slot = 1; slot <= Slots; ++slot) {
        if (k.slot[slot] == 0) continue;
        sayiYaz(k.slot[slot], acilis_[slot], ndsOfSlot(slot));
        // Added, not assigned, so that the balance of the first detail already includes the
        // opening sums.
        yuruyen_[slot] += acilis_[slot];
    }
    sayiYaz(k.miktarBakiye, acilis_[debitQuantity] - acilis_[creditQuantity], ndsQuantity);
    sayiYaz(k.tutarBakiye, acilis_[debitAmount] - acilis_[creditAmount], ndsAmount);
    sayiYaz(k.dovizBakiye, acilis_[debitCurrency] - acilis_[creditCurrency], ndsCurrency);
    satirStili(RaporSatirStili::detail);

    satirIlerlet();
    const bool operasyon = ayarlar_.DovizModu == MuavinDovizModu::operasyon;
    heading(1, dateHeading);
    heading(2, voucherHeading);
    heading(3, ayarlar_.MaddeNoBasilsin ? itemNumberHeading : lineHeading);
    AciklamaYaz(4, text(descriptionHeading), true);
    heading(k.aciklama2, description2Heading);
    heading(k.hesapIsmi, accountTextHeading);
    heading(k.birim, unitHeading);
    heading(k.slot[debitQuantity], debitQuantityHeading);
    heading(k.slot[creditQuantity], creditQuantityHeading);
    heading(k.slot[debitAmount], debitHeading);
    heading(k.slot[creditAmount], creditHeading);
    heading(k.slot[debitCurrency], debitCurrencyHeading);
    heading(k.slot[creditCurrency], creditCurrencyHeading);
    heading(k.miktarBakiye, quantityBalanceHeading);
    heading(k.tutarBakiye, balanceHeading);
    heading(k.dovizBakiye, currencyBalanceHeading);
    heading(k.dovizNo, operasyon ? currencyNumberHeading : companyCurrencyNumberHeading);
    heading(k.dovizAdi, operasyon ? currencyNameHeading : companyCurrencyNameHeading);
    heading(k.ref, referenceHeading);
    heading(k.proje, projectHeading);
    heading(k.fisTipi, voucherTypeHeading, generalModule);
    heading(k.kullanici, userHeading);
    satirStili(RaporSatirStili::heading);
}

// Writes the group's sums, the running sums and the closing balance. Only the group's sums are
// cleared, so it can run several times within an account while the running sums go on.
void TMuhRaporThread::ToplamYaz() {
    const auto& k = *kolonlar_;
    const auto label = [&](int number) {
        // Column 4 goes through AciklamaYaz to keep its width and length rules; a later text
        // column is written directly.
        if (k.p == 4)
            AciklamaYaz(4, text(number), false);
        else
            yaziYaz(k.p, text(number));
    };
    satirIlerlet();
    label(groupTotal);
    tutarlariYaz(grup_, false);
    satirStili(RaporSatirStili::totals);
    grup_.fill(0);

    satirIlerlet();
    label(runningTotal);
    tutarlariYaz(yuruyen_, false);
    satirStili(RaporSatirStili::totals);

    satirIlerlet();
    label(closingBalance);
    Toplamlar kalan{};
    // Takes each debit and credit pair and leaves the difference on the larger side. Debit 150 and
    // credit 100 give debit 50; debit 100 and credit 130 give credit 30; equal sums give 0 on both
    // sides.
    for (int slot = debitQuantity; slot <= Slots; slot += 2) {
        const double fark = yuruyen_[slot] - yuruyen_[slot + 1];
        if (fark > 0)
            kalan[slot] = fark;
        else
            kalan[slot + 1] = yuruyen_[slot + 1] - yuruyen_[slot];
    }
    tutarlariYaz(kalan, true);
    satirStili(RaporSatirStili::totals);
}

// Moves the running sums into the carried ones and writes those. As this clears the running sums,
// it has to come after the account's last ToplamYaz.
void TMuhRaporThread::GenelToplamYaz() {
    for (int slot = 1; slot <= Slots; ++slot) tasinan_[slot] += yuruyen_[slot], yuruyen_[slot] = 0;
    satirIlerlet();
    tutarlariYaz(tasinan_, false);
    satirStili(RaporSatirStili::totals);
}

} // namespace talvoren
