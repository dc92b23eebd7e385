/*
 * Checks the card of an account before it is saved and answers questions about the account's risk.
 * The tables, keys and messages in accountCard go to CardObject, which this class completes
 * through two overrides: KayitKontrol refuses values that break a rule, and keepStoredValues puts
 * the database's own totals back on the card. The two risk methods leave the card's fields alone.
 * They enter the session and hand their arguments to the readers of risk.hpp, so they can ask
 * about an account other than the one on the card.
 */
#include "masterdata/accounts/account.hpp"

#include "platform/automation/binding.hpp"

#include <fmt/core.h>

namespace talvoren {
namespace {

const CardKind accountCard{
    .program = {5, 2},
    .basic = {"CASABIT", "CARI_KOD"},
    .extra = {"CASABITEK", "CARI_KOD"},
    .lookUpFailed = "Cari sistemde kontrol edilmeye çalışılırken hata oluştu.",
    .readFailed = "Cari sistemde bulunmaya çalışılırken hata oluştu.",
    .insertFailed = "Casabit,Casabitek tablosuna kayıt yapılırken hata oluştu.",
    .updateFailed = "CASABIT/CASABITEK tabloları update edilirken hata oluştu",
    .deleteFailed = "Cari silinmeye çalışılırken veritabanı hatası oluştu",
    .notStored = R"(Cari Kodu "{}" TBLCASABIT/TBLCASABITEK tablosunda tanımsız)",
    .notThereToDelete = R"(Silinmek istenen cari, "{}", sistemde bulunamadı.)",
    .extraNotStored = "Cari Kodu CASABITEK tablosunda tanımsız",
};

// Payment types run from 0 to this value. The refusal in KayitKontrol lists them by hand, so
// another type means changing both.
constexpr int lastPaymentType = 2;

} // namespace

const Class& TCari::staticClass() {
    static const Class table =
        Class::of<TCari>("ICari")
            .inherits<TData>()
            .property(401, "TemelBilgi", &TCari::TemelBilgi, "The card's values")
            .property(402, "EkBilgi", &TCari::EkBilgi, "Its extra values, written only when their code is filled in")
            .method(403, "RiskBul", &TCari::RiskBul,
                    "OrtakGruplarKumule, RiskTipi, CariKodu, Tarih, BelgeTipi, BelgeNo, Sonuc",
                    "One risk figure of an account")
            .method(404, "RiskBilgiGetir", &TCari::RiskBilgiGetir,
                    "OrtakGruplarKumule, CariKodu, Tarih, BelgeTipi, BelgeNo, CariRiskBilgi", "All twelve of them")
            .build();
    return table;
}

// The two objects made here must have the types that TemelBilgi and EkBilgi ask for, since those
// accessors hand out the same objects.
TCari::TCari(TKernel& kernel, TSirket& sirket)
    : CardObject{kernel, sirket, accountCard, makeObject<TCariTemelBilgi>(&kernel), makeObject<TCariEkBilgi>(&kernel)} {
}

double TCari::RiskBul(bool OrtakGruplarKumule, TCariRiskTipi RiskTipi, const std::string& CariKodu, DateTime Tarih,
                      const std::string& BelgeTipi, const std::string& BelgeNo) {
    // A named local, so that it lives until the method returns; a temporary would be gone before
    // the query runs.
    const auto bracket = enterSession();
    // RiskQuestion holds views of the texts, not copies. They stay valid because the lambda yields
    // its figure while the caller's strings still exist.
    return reportingAs(ErrorCode::operationFailed, "Risk bilgileri okunurken hata oluştu",
                       [&] { return readRisk({OrtakGruplarKumule, CariKodu, Tarih, BelgeTipi, BelgeNo}, RiskTipi); });
}

Ref<TCariRiskBilgi> TCari::RiskBilgiGetir(bool OrtakGruplarKumule, const std::string& CariKodu, DateTime Tarih,
                                          const std::string& BelgeTipi, const std::string& BelgeNo) {
    const auto bracket = enterSession();
    // One statement brings all the figures, where asking RiskBul for each would send twelve.
    return reportingAs(ErrorCode::operationFailed, "Risk bilgileri okunurken hata oluştu.", [&] {
        return makeObject<TCariRiskBilgi>(RiskQuestion{OrtakGruplarKumule, CariKodu, Tarih, BelgeTipi, BelgeNo});
    });
}

void TCari::KayitKontrol(Change change) {
    // Comes first, so that a new card with an empty or used code is refused for that and not for
    // one of its values.
    if (change == Change::insert) YeniKayitKontrol();

    auto& card = basic();
    if (!isOneOf(trim(card.text("CARI_TIP")), "ASDKTM"))
        refuse(ErrorCode::valueNotAllowed, "Geçersiz cari tipi.", "Cari tip A, S, K, M, T veya D olmalıdır.");
    // Both ends are tested: -1 and 3 are refused, 0 and 2 pass.
    if (const int payment = card.integer("ODEMETIPI"); payment < 0 || payment > lastPaymentType)
        refuse(ErrorCode::valueNotAllowed, "Geçersiz ödeme tipi.", "Ödeme tipi 0, 1, 2 değerlerinden biri olmalıdır.");
    // The ledger account is optional. A blank one skips the lookup, which would otherwise refuse
    // the card.
    if (const auto& account = card.text("M_KOD"); !isBlank(account)) checkLedgerAccount(account);

    card.limitTo("HESAPTUTMASEKLI", "YK", 'Y');
    card.limitTo("DOVIZLIMI", "EH", 'H');
    // Set on insert and update alike, over whatever the caller had put there.
    card.text("Update_Kodu") = "X";
}

// The totals are the sums of the movements, and the risks those of the cheques and notes. A card that was read before a
// posting, or copied from another, must not write its own over them.
void TCari::keepStoredValues(FieldObject& stored) {
    // With a debit total of 100 on the card and 150 in `stored`, the card goes on with 150.
    for (const auto* total : {"CM_BORCT", "CM_ALACT", "CARISK", "CCRISK", "SARISK", "SCRISK"})
        basic().real(total) = stored.real(total);
}

void TCari::YeniKayitKontrol() {
    if (isBlank(code())) refuse(ErrorCode::codeEmpty, "Cari kod boş geçilemez");
    if (isStored()) refuse(ErrorCode::alreadyExists, fmt::format(R"("{}" cari kod önceden tanımlı)", code()));
}

// The account must exist in MUPLAN and also be one that takes postings (AGM is M); a main or
// intermediate account is refused.
void TCari::checkLedgerAccount(const std::string& account) {
    TXQuery row;
    if (!lookUp(row, sql("SELECT * FROM MUPLAN WHERE hesap_kodu = {}", account),
                "Carinin hesap kodu bulunmaya çalışırken bir hata oluştu"))
        refuse(ErrorCode::notDefined, account + " muhasebe kodu tanımsız");
    if (row["AGM"].AsString() != "M") refuse(ErrorCode::valueNotAllowed, "Muhasebe kodu muavin değil");
}

} // namespace talvoren
