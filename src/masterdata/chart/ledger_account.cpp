/*
 * Checks a ledger account before it is saved and fills in what the caller left blank. KayitKontrol
 * leads the way: it brings the code into its stored form, looks up the parent, and then tests
 * presence, level, letters and references. The later steps write their defaults straight into the
 * card, so what is saved can hold more than what was given. CardObject does the saving with the
 * tables and messages of ledgerCard.
 */
#include "masterdata/chart/ledger_account.hpp"

#include "core/session/environment.hpp"
#include "masterdata/chart/account_codes.hpp"
#include "platform/automation/binding.hpp"

#include <fmt/core.h>

namespace talvoren {
namespace {

const CardKind ledgerCard{
    .program = {12, 2},
    .basic = {"MuPlan", "HESAP_KODU"},
    .extra = {"MuplanEk", "KOD"},
    .lookUpFailed = "Hesap sistemde kontrol edilmeye çalışılırken hata oluştu.",
    .readFailed = "Hesap sistemde bulunmaya çalışılırken hata oluştu.",
    .insertFailed = "Muplan,Muplanek tablosuna kayıt yapılırken hata oluştu.",
    .updateFailed = "MUPLAN/MUPLANEK tabloları update edilirken hata oluştu",
    .deleteFailed = "Hesap silinmeye çalışılırken veritabanı hatası oluştu",
    .notStored = R"(Hesap Kodu "{}" TBLMUPLAN/TBLMUPLANEK tablosunda tanımsız)",
    .notThereToDelete = R"(Silinmek istenen Hesap, "{}", sistemde bulunamadı.)",
    .repeatsRefusalAsDetail = true,
};

constexpr char localCurrencyOnly = 'T';

/// Assets and expenses work on the debit side; 7x1 are the accounts that offset the expenses.
char CalismaTipiVarsayilan(std::string_view code) {
    // The first digit decides, except in class 7, where the third does: 120 and 710 give B, 711
    // and 320 give A.
    switch (letterAt(code, 1)) {
    case '1':
    case '2': return 'B';
    case '7': return letterAt(code, 3) == '1' ? 'A' : 'B';
    default: return 'A';
    }
}

// A sub-account takes the class of its main account's row, or A if that row is not found. A main
// account goes by its first digit: 320 gives P, 600 gives G, 120 and 770 give A.
char HsBlkzVarsayilan(std::string_view code) {
    if (const auto main = mainAccountOf(code); main != code) {
        TXQuery row;
        return row.OpenSQL(sql("SELECT HS_BLKZ FROM MUPLAN WHERE HESAP_KODU={}", main)) ? row["HS_BLKZ"].AsChar('A')
                                                                                        : 'A';
    }
    if (isOneOf(leftText(code, 1), "345")) return 'P';
    return code.starts_with('6') ? 'G' : 'A';
}

} // namespace

const Class& TMuPlan::staticClass() {
    static const Class table =
        Class::of<TMuPlan>("IMuPlan", "{3FBB1D65-EBA9-4E43-A336-AC1C6FC423C9}")
            .inherits<TData>()
            .property(401, "TemelBilgi", &TMuPlan::TemelBilgi, "The account's values")
            .property(402, "EkBilgi", &TMuPlan::EkBilgi, "Its extra values, written only when their code is filled in")
            .build();
    return table;
}

TMuPlan::TMuPlan(TKernel& kernel, TSirket& sirket)
    : CardObject{kernel, sirket, ledgerCard, makeObject<TMuplanTemelBilgi>(&kernel),
                 makeObject<TMuplanEkBilgi>(&kernel)} {}

void TMuPlan::KayitKontrol(Change change) {
    // Must run before anything that uses the code. Without its separators, 12001 would look like a
    // main account to UstHesapKontrol, and isStored would search for a code that is stored as
    // 120-01.
    formatCode();
    const auto parent = UstHesapKontrol(code());
    require(!parent.takesPostings, "Muavin hesaptan sonra hesap tanımlanamaz");
    checkPresence(change);
    checkLevel(parent);
    checkLetters();
    checkReferences();
    // A main account has nothing to inherit from, and the currency settings matter only where the
    // session keeps more than the local currency.
    if (!parent.topLevel && session().DovizliMuhasebe != localCurrencyOnly) AnaHesaptanDevral();
}

void TMuPlan::formatCode() {
    if (isBlank(code())) refuse(ErrorCode::codeEmpty, "Hesap kodu boş geçilemez");

    // Works on a copy, so that a refused code leaves the card as the caller filled it.
    auto formatted = code();
    if (!MuhHesapKoduFormatla(formatted) || !HesapKoduUyumlu(formatted, SeviyeSablonu()))
        refuse(ErrorCode::ruleBroken, "İşlem tamamlanamadı", "Hesap kodu seviyesini kontrol ediniz");
    // The extra values follow the new code only if they carried the same one. This has to come
    // before code() changes: afterwards 12001 would no longer equal 120-01 and would stay behind.
    // A blank extra code stays blank, which keeps the extra values from being written.
    if (auto& extraCode = extra().text("Kod"); extraCode == code()) extraCode = formatted;
    code() = formatted;
}

// An update needs a stored account and an insert must not find one.
void TMuPlan::checkPresence(Change change) {
    const bool stored = isStored();
    if (change == Change::update && !stored)
        refuse(ErrorCode::statementFailed,
               fmt::format(R"("{}" değiştirilecek hesap kodu sistemde bulunamadı)", code()));
    if (change == Change::insert && stored)
        refuse(ErrorCode::alreadyExists, fmt::format(R"("{}" hesap kodu önceden tanımlı)", code()));
}

void TMuPlan::checkLevel(const ParentAccount& parent) {
    const auto& level = basic().text("Agm");
    require(!isBlank(level), "AGM değeri boş geçilemez");
    require(isOneOf(level, "AGM"), "AGM değeri 'A' , 'G' , 'M' değerlerinden biri olmalıdır");
    // Refuses 120-01-001 while 120-01 is not defined. Main accounts pass, as UstHesapKontrol
    // reports them as existing.
    require(parent.exists, "Üst hesap tanımlı değil");
    if (parent.topLevel)
        require(level == "A", "Ana hesap için AGM değeri 'A' olmalıdır");
    else
        require(level != "A", "Sedece ana hesap için AGM değeri 'A' olabilir");
}

void TMuPlan::checkLetters() {
    // A reference into the card, so the default assigned below is saved with it.
    auto& side = basic().text("Calis_Tip");
    if (isBlank(side)) side = CalismaTipiVarsayilan(code());
    require(isOneOf(side, "AB"), "Calışma tipi 'A' ya da 'B' değerlerinden biri olmalıdır");

    // Only a given letter is tested; the default is taken as it comes, even when it was read from
    // the main account's row.
    if (auto& statement = basic().text("Hs_Blkz"); isBlank(statement))
        statement = HsBlkzVarsayilan(code());
    else
        require(isOneOf(statement, "APGIN"), "Hs_Blkz alanı 'A', 'P', 'G', 'I', 'N' değerlerinden birinmi almalıdır.");

    auto& calculation = basic().text("Hesaplamaturu");
    if (isBlank(calculation)) calculation = "K";
    require(isOneOf(calculation, "KOV"), "Hesaplama türü 'K', 'O', 'V' değerlerinden biri olmalıdır");

    const auto& link = basic().text("Calis_Bag");
    // The one letter here that may stay blank; no default is put in.
    require(isBlank(link) || isOneOf(link, "EHF"), "Calis_Bag alanı 'E','H','F' değerlerinden birini almalıdır");
}

void TMuPlan::checkReferences() {
    auto& group = basic().text("Hs_Grkod");
    // 120-01 falls into group 12. The default must be defined in MUGRUP just like a given group,
    // or the account is refused.
    if (isBlank(group)) group = leftText(trim(code()), 2);
    if (!TXQuery{}.OpenSQL(sql("SELECT GRUP_ISIM FROM MUGRUP WHERE GRUP_KOD={}", group)))
        refuse(ErrorCode::notDefined, "Grup kodu tanımsız");

    // Optional, but when given it must be an account that takes postings and whose Calis_Bag is F.
    const auto& differences = basic().text("Enf_Fark_HesKod");
    if (!isBlank(differences) &&
        !TXQuery{}.OpenSQL(AddNoLockHint(
            sql("SELECT HESAP_KODU FROM MUPLAN WHERE HESAP_KODU = {} AND AGM='M' AND CALIS_BAG='F'", differences))))
        refuse(ErrorCode::notDefined, "Enflasyon fark hesap kodu tanımsız");
}

// Fills gaps and never replaces a given value. If the main account has no row, the card stays as
// it is.
void TMuPlan::AnaHesaptanDevral() {
    TXQuery main;
    if (!main.OpenSQL(sql("SELECT YEDEK5,YEDEK6,DOVIZ_TIPI,HESAPLAMATURU FROM MUPLAN WHERE HESAP_KODU={}",
                          mainAccountOf(code()))))
        return;
    // MUPLAN's switches of the currency page, 'E' or 'H'.
    constexpr std::string_view inflationAdjusted = "YEDEK5", monetary = "YEDEK6";
    for (const auto column : {inflationAdjusted, monetary})
        if (auto& value = basic().text(column); isBlank(value)) value = main[column].AsString();
    // 0 counts as not given, so a caller's explicit 0 is also replaced by the main account's
    // currency.
    if (auto& currency = basic().integer("DOVIZ_TIPI"); currency == 0) currency = main["DOVIZ_TIPI"].AsInteger();
}

void TMuPlan::require(bool rule, std::string_view message) {
    if (!rule) refuse(ErrorCode::ruleBroken, message);
}

} // namespace talvoren
