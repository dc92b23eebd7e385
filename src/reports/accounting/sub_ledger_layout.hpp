/*
 * Turns the report settings into column numbers and defines the records the rows are written from.
 * The Kolonlar constructor numbers the columns, and the row writer looks up the optional ones
 * there, skipping a cell whose column is 0. A slot number ties the parts together: the same index
 * picks a column, a sum and a number format. Hesap and Satir carry one account and one ledger line
 * to the writer.
 */
#pragma once

#include "core/services/messages.hpp"
#include "reports/accounting/sub_ledger.hpp"

#include <array>
#include <string>

// What the sub-ledger's worker and the rows it writes share: its columns, messages and records.

namespace talvoren {

namespace sub_ledger_layout {

constexpr int accountingModule = 12;
constexpr int accountGroup = 1;

enum Nds { ndsNone = 0, ndsQuantity = 1, ndsAmount = 3, ndsCurrency = 4, ndsCompanyCurrency = 5 };

// Counts from 1, with each credit right after its debit. ToplamYaz steps by two and reads slot +
// 1, and ndsOfSlot compares ranges, so this order cannot change alone.
enum Slot { debitQuantity = 1, creditQuantity, debitAmount, creditAmount, debitCurrency, creditCurrency };

enum Message {
    preparing = 1027,
    finished = 1028,
    accountCode = 503,
    accountName = 706,
    openingDebitQuantity = 761,
    openingCreditQuantity = 762,
    openingCredit = 763,
    openingDebit = 764,
    balance = 765,
    openingDebitCurrency = 766,
    openingCreditCurrency = 767,
    currencyBalance = 768,
    quantityBalance = 1278,
    dateHeading = 533,
    voucherHeading = 532,
    itemNumberHeading = 1346,
    lineHeading = 542,
    descriptionHeading = 541,
    description2Heading = 536,
    accountTextHeading = 1813,
    unitHeading = 728,
    debitQuantityHeading = 524,
    creditQuantityHeading = 525,
    debitHeading = 522,
    creditHeading = 523,
    debitCurrencyHeading = 770,
    creditCurrencyHeading = 771,
    quantityBalanceHeading = 1279,
    balanceHeading = 772,
    currencyBalanceHeading = 769,
    currencyNumberHeading = 580,
    currencyNameHeading = 715,
    companyCurrencyNumberHeading = 717,
    companyCurrencyNameHeading = 718,
    referenceHeading = 630,
    projectHeading = 1222,
    voucherTypeHeading = 1354, // of the general module
    userHeading = 1163,
    groupTotal = 860,
    runningTotal = 774,
    closingBalance = 647,
    voucherOther = 704,
    voucherReceipt = 702,
    voucherPayment = 703,
    voucherOpening = 1353,
    voucherUnknown = 1358,
};

// Looks only in the accounting module; voucherTypeHeading belongs to the general one, so
// HesapBaslikYaz names that module for it.
inline std::string text(int number) {
    return ModuleMessageText(number, accountingModule);
}

} // namespace sub_ledger_layout

/// The columns of the layout, 0 for one the report does not show.
struct TMuhRaporThread::Kolonlar {
    // The last text column, from 4 to 6; the labels of the total rows stand here.
    int p = 4;
    int q = 4;
    int aciklama2 = 0;
    int hesapIsmi = 0;
    int birim = 0;
    // Indexed by Slot, so element 0 stays unused.
    std::array<int, Slots + 1> slot{};
    int miktarBakiye = 0;
    int tutarBakiye = 0;
    int dovizBakiye = 0;
    int dovizNo = 0;
    int dovizAdi = 0;
    int ref = 0;
    int proje = 0;
    int fisTipi = 0;
    int kullanici = 0;
    int son = 0;

    // Numbers run from left to right, so an option shifts the columns after it. With no option on,
    // the amounts are 5 and 6 and son is 6. With quantities, currency and balances on, the unit is
    // 5, the quantities 6 and 7, the amounts 8 and 9, the currency amounts 10 and 11, the balances
    // 12 to 14, and the currency number and name 15 and 16.
    explicit Kolonlar(const TMuavinAyarlari& a) {
        using namespace sub_ledger_layout;
        if (a.Aciklama2Basilsin) aciklama2 = ++p;
        if (a.Aciklama3Basilsin) hesapIsmi = ++p;
        q = p;
        if (a.MiktarYazilsin) {
            birim = p + 1;
            slot[debitQuantity] = p + 2;
            slot[creditQuantity] = p + 3;
            q = p + 3;
        }
        slot[debitAmount] = q + 1;
        slot[creditAmount] = q + 2;
        int next = q + 3;
        if (a.dovizKolonlari()) {
            slot[debitCurrency] = q + 3;
            slot[creditCurrency] = q + 4;
            next = q + 5;
        }
        if (a.BakiyeYazilsin) {
            if (a.MiktarYazilsin) miktarBakiye = next++;
            tutarBakiye = next++;
            if (a.dovizKolonlari()) dovizBakiye = next++;
        }
        if (a.dovizKolonlari()) dovizNo = next++, dovizAdi = next++;
        if (a.RefBasilsin) ref = next++;
        if (a.ProjeBasilsin) proje = next++;
        if (a.FisTipiBasilsin) fisTipi = next++;
        if (a.KullaniciNoBasilsin) kullanici = next++;
        son = next - 1;
    }
};

/// An account as the headings show it.
struct TMuhRaporThread::Hesap {
    std::string kod;
    std::string ad;
    std::string birim;
};

/// A ledger line with what the worker looked up for it.
struct TMuhRaporThread::Satir {
    DateTime tarih;
    std::string fisNo;
    int ay = 0;
    double sira = 0;
    std::string aciklama;
    std::string aciklama2;
    std::string hesapIsmi;
    bool borc = false;
    // detaySatiri does not write the quantity and amounts from here; the row gets them from
    // bekleyen_ in toplamSatiri.
    double miktar = 0;
    double tutar = 0;
    double doviz = 0;
    int dovizNo = 0;
    std::string dovizAdi;
    std::string ref;
    std::string proje;
    std::string fisTipi;
    std::string kullanici;
    /// A reflection voucher's line that carries a company-currency amount alone.
    bool yansitma = false;
};

} // namespace talvoren
