/*
 * Settles a cheque or note that is paid through the cash box: the ledger posting comes first, if
 * the company posts to the ledger, then the paper's state changes. An exception in the second step
 * comes after the posting was made, so undoing that rests with the caller.
 */
#include "finance/cash/cheque_payment.hpp"

#include "core/data/query.hpp"
#include "core/parameters/company.hpp"
#include "finance/cash/postings.hpp"
#include "root/objects/merkez.hpp"

namespace talvoren {
namespace {

/// The statement's one column is the switch PARAM.YEDEK13, 'E' when currency accounts end in their currency.
bool keepsAccountsByCurrency() {
    // The parameter is read only when currencies are tracked; a missing row counts as off.
    TXQuery parameters;
    return company().DovizTakibi &&
           parameters.OpenSQL(sql("Select Yedek13 From Param Where {}", session().KapsamKosulu())) &&
           parameters.Fields(0).AsChar() == 'E';
}

/// The account of a currency ends in that currency's number.
std::string accountInCurrency(const std::string& account, int currency) {
    constexpr int lastCurrency = 99;
    if (currency < 1 || currency > lastCurrency || !keepsAccountsByCurrency()) return account;
    // The digits replace as many characters at the end, so the length stays: 120.01.000 becomes
    // 120.01.005 for currency 5 and 120.01.012 for currency 12. Currency 0 leaves the account
    // alone and costs no query.
    const auto digits = std::to_string(currency);
    return leftText(account, textLength(account) - textLength(digits)) + digits;
}

void postPayment(TMerkez& owner, const CashMovement& movement, TCekSenType kind) {
    constexpr std::string_view notPosted = "Entegrasyon kodu bulunamadı";
    const auto& integration = paperKind(kind).integration();
    if (!integration.Entegre) owner.HataVer(ErrorCode::notDefined, notPosted, notPosted);
    if (integration.HesKod.empty()) throw Exception{"Entegrasyon kayıdı başarısız."};

    // The account is looked up after its ending was replaced, since the currency's own account may
    // be missing even where the base account exists.
    const auto account = accountInCurrency(integration.HesKod, movement.IslemDovizTipi);
    if (!TXQuery{}.OpenSQL(sql("SELECT HESAP_KODU FROM MUPLAN WHERE HESAP_KODU = {}", account)))
        RaiseWarning(account + " muhasebe kodu tanımsız.");
    CashPostings{owner, movement}.CekSenetMuhasebeKaydi(account);
}

/// The row is locked before its state is read again, so that of two payments only one finds it.
void CekSenetDurumGuncelle(const CashMovement& movement, TCekSenType kind) {
    const auto& table = paperKind(kind).table;
    // One condition serves the lock, the read and the update, so the row that is changed is the
    // one that was locked. A paper that has been paid no longer matches it, nor does one of
    // another branch.
    const auto payable =
        sql("SUBE_KODU = {} AND SC_NO = {} AND SC_SONDUR = {} AND SC_YERI = {}", session().GetSubeKodu(),
            movement.Fisno, paperState::waiting, CekSenetYeriKodu(movement.isIncoming()));
    TXQuery document;
    if (!document.OpenSQL(sql("SELECT SC_NO FROM {} WHERE {}", table, payable), table, payable))
        throw Exception{"Çek/Senet kayıdı bulunamadı. (no : " + movement.Fisno + ", durum : B  )"};
    document.ExecSQL(sql("UPDATE {} SET SC_SONDUR = {}, SC_ODETRH = {} WHERE {}", table, paperState::paid,
                         sqlDate(movement.Tarih), payable));
}

} // namespace

void CekSenetOdemeIsle(TMerkez& owner, const CashMovement& movement, TCekSenType kind) {
    if (company().MuhHesEnt) postPayment(owner, movement, kind);
    CekSenetDurumGuncelle(movement, kind);
}

} // namespace talvoren
