#include "documents/save/account_closing.hpp"

#include "documents/storage/collections.hpp"
#include "integration/postings/current_account.hpp"

namespace talvoren {
namespace {

bool isKeptByClosing(const AccountCard& account) {
    return account.HESAPTUTMASEKLI == 'K' || account.HESAPTUTMASEKLI == 'k';
}

bool closesAgainstOpenMovements(const TGnlFat& document) {
    return document.CariListesi && !document.CariListesi->empty() && isInvoice(document.kind()) &&
           isKeptByClosing(document.Ust.Cari) && !document.has(DocumentOption::enteredByClient) &&
           document.Ust.TIPI != ft_Kapali;
}

} // namespace

void OzelHesapKapat(TGnlFat& document) {
    constexpr int noNumber = -1;
    if (closesAgainstOpenMovements(document))
        OzelHesapKapat(document.Ust.CARI_KODU, directionOf(document.kind()) == outgoing, *document.CariListesi,
                       noNumber);
    else if (document.KapaliSatisFaturasiMi())
        KapaliFaturaTahsilatEntegre(document);
    else if (document.KapaliFaturaMi())
        OzelHesapKaydiEkle(document);
}

void OzelHesapKaydiEkle(TGnlFat& document) {
    const auto& movements = document.CariListesi;
    if (!isKeptByClosing(document.Ust.Cari) || !movements || movements->size() != 2) return;
    auto debit = movements->front();
    auto credit = movements->back();
    if (document.kind() == DocumentKind::purchaseInvoice) std::swap(debit, credit);
    document.Query.ExecSQL(sql(" INSERT INTO OZELHESAP (BORCNO, ALACAKNO, TUTAR) VALUES ({}, {}, {})", debit, credit,
                               document.Ust.GENELTOPLAM));
}

} // namespace talvoren
