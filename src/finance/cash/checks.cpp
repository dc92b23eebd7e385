/*
 * Decides whether a movement may be written, and completes it on the way. There is one entry point
 * for ordinary movements and one for paying a cheque or note; both trim the letters, find the cash
 * box and settle the currency before the checks that depend on these. The first rule that fails
 * ends the run through the owner's error. The checks share query_, so a result has to be read
 * before the next statement is opened.
 */
#include "finance/cash/checks.hpp"

#include "core/data/record_table.hpp"
#include "core/parameters/company.hpp"
#include "core/sql/dialect.hpp"
#include "finance/cash/cheque_payment.hpp"
#include "finance/cheques/paper.hpp"

namespace talvoren {
namespace {

using enum TKasaIslem;

constexpr std::string_view currencyUnreadable = "Döviz tipi okunmaya çalışırken hata ile karşılaşıldı.";
// The short message of two refusals in checkCheque, whose detail holds the reason.
constexpr std::string_view chequeTitle = "Kasa - Cek/Senet";

bool isOneOf(std::string_view letter, auto... letters) {
    return ((letter == letters) || ...);
}

/// The rules and the key compare these exactly, so a padded "G " would pass the checks and be posted as money out.
void trimLetters(TKasaRec& movement) {
    for (auto* letter : {&movement.IO, &movement.Tip, &movement.Cari_Muh}) *letter = trim(*letter);
}

/// The bank account that a movement names.
struct CashBankAccount {
    // Above 0 it has to equal the movement's IslemDovizTipi; 0 fits any movement.
    std::int16_t currency = 0;
    bool locked = false;
    std::int16_t kind = 0; ///< 0 and 7 hold money.
};

const RecordTable<CashBankAccount>& cashBankAccountColumns() {
    using R = CashBankAccount;
    // These are the names in the result of BankaHesabiKontrol's statement, which renames DOVIZTIPI
    // to DOVIZ_TIPI. Change both together.
    static const RecordTable<R> table{
        {"DOVIZ_TIPI", &R::currency},
        {"KILIT", &R::locked},
        {"HESAPTIPI", &R::kind},
    };
    return table;
}

} // namespace

// The order matters: checkLetters needs the party that completeParty fills in, and the amount and
// currency checks need the IslemDovizTipi that DovizTipiBelirle sets.
void CashChecks::IslemKontrol(TKasaIslem kind) {
    // The range test rests on the order of the enumerators, so a new one has to stand between
    // these two to be accepted.
    require(kind >= tkCariOdeme && kind <= tkBankaHareket, "Geçersiz kasa işlem tipi.");
    trimLetters(movement_);
    completeParty();

    // For tkKasaTransfer the other box, transferBox, decides the currency; for the remaining kinds
    // it is the movement's own box.
    const auto box =
        lookUpBox(kind == tkKasaTransfer ? movement_.transferBox : movement_.KsMas_Kod, currencyUnreadable);
    if (!box) refuse(ErrorCode::notDefined, movement_.KsMas_Kod + " kodlu kasa tanımsız.");
    DovizTipiBelirle(*box);

    checkLetters();
    checkAmount();
    // With IslemDovizTipi 1, a DovizTut of 0 is refused. With IslemDovizTipi 0 the currency amount
    // is not looked at.
    require(movement_.IslemDovizTipi <= 0 || movement_.DovizTut > 0, "Döviz tutarı sıfırdan büyük olmalıdır");
    checkProject();
    if (movement_.Tip != cashType::bank) checkSalesman();
    // After checkLetters, a bank account as the party is possible only for the types B and T.
    if (movement_.Cari_Muh == cashParty::bank) BankaHesabiKontrol();
    if (movement_.Tip == cashType::transfer) checkTransfer(kind);
    checkPartyCurrency();
    if (kind == tkFaturaKayit || kind == tkMuhtelif || kind == tkBankaHareket) checkReferenceCode();
}

// Unlike IslemKontrol, this does not fill in an empty Cari_Muh: the client has to give it, or
// checkChequeParty refuses. The letters are checked before the paper is read, because the
// direction decides where the paper must be.
void CashChecks::CekSenetOdemeKontrol(TCekSenType kind) {
    require(kind >= TCekSenType::csMCEK && kind <= TCekSenType::csBSEN, "Geçersiz tablo kodu girdiniz");
    trimLetters(movement_);
    const auto box = lookUpBox(movement_.KsMas_Kod, "Kasa kodu bulunurken hata oluştu");
    if (!box) refuse(ErrorCode::notDefined, "Kasa kodu tanımsız.");
    DovizTipiBelirle(*box);

    checkChequeLetters(kind);
    checkAmount();
    checkCheque(kind);
    checkChequeParty();
    checkProject();
    checkSalesman();
}

// Callers go on as if the refused case could not occur, for example by dereferencing a box they
// just tested. That holds because HataVer does not return.
void CashChecks::refuse(ErrorCode code, std::string_view message, std::string_view detail) {
    owner_.HataVer(code, message, detail.empty() ? message : detail);
}

// The texts are built before the condition is tested, so they must not depend on its being false.
// A text joined from temporaries stays alive until the call ends.
void CashChecks::require(bool holds, std::string_view message, std::string_view detail) {
    if (!holds) refuse(ErrorCode::valueNotAllowed, message, detail);
}

// False means that no row was found; a statement that fails is reported with failureText instead.
// The row stays in query_ for the caller to read. Checks that call OpenSQL directly do without
// that text.
bool CashChecks::lookUp(SqlText statement, std::string_view failureText) {
    return owner_.reportingAs(ErrorCode::statementFailed, failureText,
                              [&] { return query_.OpenSQL(std::move(statement)); });
}

// findCashBox has a query of its own, so the contents of query_ survive this call.
std::optional<CashBox> CashChecks::lookUpBox(const std::string& code, std::string_view failureText) {
    return owner_.reportingAs(ErrorCode::statementFailed, failureText, [&] { return findCashBox(code); });
}

// A box kept in currency 2 overrides a DovizTipi of 1. With currency tracking on, IslemDovizTipi
// is then 2 and DovizliIslem true; with it off they are 0 and false, though DovizTipi still
// becomes 2. A box in local currency leaves the client's DovizTipi, and a value above 0 makes the
// movement one in currency.
void CashChecks::DovizTipiBelirle(const CashBox& box) {
    if (box.inCurrency) movement_.DovizTipi = box.currency;
    const bool tracked = company().DovizTakibi;
    movement_.IslemDovizTipi = tracked ? movement_.DovizTipi : 0;
    movement_.DovizliIslem = tracked && (box.inCurrency || movement_.DovizTipi > 0);
}

// A party that was given is kept. An empty one follows the first letter of Tip, so F gives M, a
// ledger account. T stays empty, which checkLetters accepts for transfers.
void CashChecks::completeParty() {
    if (!movement_.Cari_Muh.empty()) return;
    const auto type = leftText(movement_.Tip, 1);
    if (type == cashType::bank) movement_.Cari_Muh = cashParty::bank;
    if (type == cashType::account) movement_.Cari_Muh = cashParty::account;
    if (isOneOf(type, cashType::invoice, cashType::miscellaneous)) movement_.Cari_Muh = cashParty::ledger;
}

// The party's letter depends on the type: B demands a bank account, C, F and M demand an account
// or a ledger account, and T leaves it open. Cheques and notes are refused here, as they have
// their own entry point.
void CashChecks::checkLetters() {
    using namespace cashType;
    require(isOneOf(movement_.Tip, account, miscellaneous, invoice, transfer, bank),
            "Tip (C)ari, (F)atura, (M)uhtelif,(T)ransfer veya (B)anka olmalıdır.",
            "Tip (C)ari, (F)atura,(T)ransfer,(M)uhtelif, veya (B)anka olmalıdır.");
    checkDirection();
    if (movement_.Tip == bank)
        require(movement_.Cari_Muh == cashParty::bank,
                "Banka hareket kaydı işleminde Cari_Muh sahasındaki değer (B)anka olmalıdır.",
                "Cari_Muh sahasındaki değer (B)anka olmalıdır.");
    else if (movement_.Tip != transfer)
        require(isOneOf(movement_.Cari_Muh, cashParty::account, cashParty::ledger),
                "Cari_Muh sahasındaki değer (C)ari veya (M)uhasebe olmalıdır.");
}

void CashChecks::checkDirection() {
    require(isOneOf(movement_.IO, moneyIn, moneyOut), "(G)iriş - (C)ıkış kodu geçersiz.");
}

// The direction is in IO alone, so the amount has to be positive both for money in and for money
// out.
void CashChecks::checkAmount() {
    require(movement_.Tutar > 0, "Tutar sıfırdan büyük olmalıdır");
}

// With projects switched off, a code that was given is not looked up. Otherwise it must exist and
// be of type M.
void CashChecks::checkProject() {
    if (!session().Proje) return;
    require(!isBlank(movement_.Proje_Kodu), "Proje Kodu boş geçilemez");
    if (!lookUp(sql("SELECT TUR FROM PROJE WHERE PROJE_KODU = {}", movement_.Proje_Kodu),
                "Proje kodu okunmaya çalışırken hata ile karşılaşıldı."))
        refuse(ErrorCode::notDefined, "Proje Kodu PROJE tablosunda tanımsız");
    require(query_["TUR"].AsChar() == 'M', "Proje türü muavin olmalıdır");
}

// Only the presence of a code is demanded; whether it exists is not asked.
void CashChecks::checkSalesman() {
    require(!company().PlasiyerVar || !isBlank(movement_.Plasiyer_Kodu), "Plasiyer Kodu boş geçilemez");
}

void CashChecks::BankaHesabiKontrol() {
    if (!query_.OpenSQL(sql("SELECT DOVIZTIPI DOVIZ_TIPI,KILIT,HESAPTIPI FROM BnkHesSabitOtr WHERE  KAVHESKODU = {}",
                            movement_.Kod)))
        refuse(ErrorCode::notDefined, "İlgili banka kodu tanımsız.");
    CashBankAccount account;
    cashBankAccountColumns().load(query_, account);
    if (account.locked) refuse(ErrorCode::ruleBroken, "Banka hesap kodu kilitli.");

    const bool holdsMoney = account.kind == 0 || account.kind == 7;
    if (!holdsMoney) refuse(ErrorCode::ruleBroken, "Hesap tipi uyumsuz.");

    // An account in currency 2 refuses a movement in currency 1, and also one whose IslemDovizTipi
    // is 0, as it is when currencies are not tracked.
    const auto currency = account.currency;
    require(currency <= 0 || currency == movement_.IslemDovizTipi, "Banka hesabı ile kasa doviz tipleri uyumsuz.",
            "Banka hesabı kodu ile kasa doviz tipleri uyumsuz.");
}

void CashChecks::checkTransfer(TKasaIslem kind) {
    // Either of its rows cancels a transfer.
    require(kind == tkKasaIptal || movement_.IO == moneyOut, "Transfer Kaydı - IO Kod (C)ikis olmalidir. ");
    // IslemKontrol has already found this box for tkKasaTransfer. The test counts for the other
    // kinds that arrive with type T, such as a cancellation, where the movement's own box was
    // looked up.
    if (!lookUpBox(movement_.transferBox, currencyUnreadable))
        refuse(ErrorCode::notDefined, "Transfer Kasa kodu tanımsız. (Yedek1 Sahasına Giris Kasa Kodu Girilmelidir.)");
}

// The party is read when the movement is in currency, or when an invoice or miscellaneous movement
// will be posted to the ledger. Reading it also proves that it exists. Bank movements are compared
// in BankaHesabiKontrol instead, and a payment in local currency of type C skips this check.
void CashChecks::checkPartyCurrency() {
    const bool inCurrency = movement_.DovizliIslem && !isOneOf(movement_.Tip, cashType::bank, cashType::transfer);
    const bool posted = company().MuhHesEnt && isOneOf(movement_.Tip, cashType::invoice, cashType::miscellaneous);
    if (!inCurrency && !posted) return;

    const bool ofAccount = movement_.Cari_Muh == cashParty::account;
    if (!lookUp(ofAccount ? sql("SELECT DOVIZ_TIPI,DOVIZLIMI FROM CASABIT WHERE CARI_KOD ={}", movement_.Kod)
                          : sql("SELECT DOVIZ_TIPI FROM MUPLAN WHERE HESAP_KODU ={}", movement_.Kod),
                currencyUnreadable))
        refuse(ErrorCode::notDefined, ofAccount ? "İlgili cari tanımsız." : "İlgili muhasebe kodu tanımsız.");
    // As with bank accounts, a party without a currency fits any movement, and one with a currency
    // fits only its own.
    const auto currency = query_["DOVIZ_TIPI"].AsInteger();
    require(currency <= 0 || currency == movement_.IslemDovizTipi,
            ofAccount ? "Cari ile kasa doviz tipleri uyumsuz." : "Muhasebe kodu ile kasa doviz tipleri uyumsuz.");
}

// A reference code is demanded only if the ledger account's HS_BLKZ occurs in the joined cref
// values. If these held 1 and 7, the joined text would be "17", and an account with block 7 would
// need a code while one with block 3 would not.
void CashChecks::checkReferenceCode() {
    if (!company().MuhRef || movement_.Cari_Muh == cashParty::account) return;
    if (!query_.OpenSQL("SELECT cref1,cref2,cref3,cref4,cref5 FROM MUHAPRM"))
        refuse(ErrorCode::ruleBroken, "Muhasebe Parametreleri Okunamadı");
    std::string blocksWithReference;
    for (int index = 0; index < query_.InternalFieldCount(); ++index)
        blocksWithReference += query_.Fields(index).AsString();

    // An account that is not in muplan ends the check as well, without a refusal.
    if (!query_.OpenSQL(AddNoLockHint(sql("select hs_blkz from muplan where hesap_kodu = {}", movement_.Kod))) ||
        positionOf(query_["HS_BLKZ"].AsString(), blocksWithReference) == 0)
        return;
    // The code may belong to the session's branch or be entered under branch -1.
    if (!query_.OpenSQL(
            sql("select GRUP_KOD from MUHAREF WHERE  ((Sube_Kodu = -1) or (Sube_Kodu = {})) And Grup_kod = {}",
                session().GetSubeKodu(), movement_.ReferansKodu)))
        refuse(ErrorCode::notDefined, "Referans Kodu Tanımsız");
}

void CashChecks::checkChequeLetters(TCekSenType kind) {
    checkDirection();
    // Our own paper is paid with money out, a customer's is cashed with money in. For own paper
    // with IO G both sides are true, and the movement is refused.
    require(movement_.isIncoming() != paperKind(kind).own, "Hareket - İşlem uyumsuzluğu.");
    require(isOneOf(movement_.Tip, cashType::cheque, cashType::note), "Sadece Ç(E)k ve (S)enet tipi geçerlidir.");
    // Tip is E or S by now, so a Tip that is not a note is a cheque, and it has to agree with the
    // kind the client named.
    require((movement_.Tip == cashType::note) == paperKind(kind).note, "Tablo - İşlem uyumsuzluğu.");
}

void CashChecks::checkCheque(TCekSenType kind) {
    if (!query_.OpenSQL(sql("SELECT * FROM {} WHERE SC_NO = {}", paperKind(kind).table, movement_.Fisno)))
        refuse(ErrorCode::notDefined, chequeTitle, movement_.Fisno + " fişnolu evrak bulunamadı.");

    const auto paper = EvrakSatiriYukle(query_);
    const bool incoming = movement_.isIncoming();
    require(paper.SC_YERI == CekSenetYeriKodu(incoming) && paper.SC_SONDUR == paperState::waiting,
            incoming ? "Sadece portföyde ve beklemede olan evraklar kasadan ödenebilir."
                     : "Sadece ciroda ve beklemede olan evraklar kasadan ödenebilir.");
    // Only one amount is compared, exactly: the currency amount for a movement in currency, else
    // the local one. A paper of 100 is refused for a payment of 99.99.
    require(movement_.DovizliIslem ? paper.DOVTUT == movement_.DovizTut : paper.Tutar == movement_.Tutar, chequeTitle,
            "Parçalı kapatma yapılamaz, bu nedenle evrak ve kasa tutarı uyumlu olmalıdır.");
}

// Proves that the party exists in the table its letter points to. Its currency is not compared
// here, as checkPartyCurrency does for other movements.
void CashChecks::checkChequeParty() {
    const auto& code = movement_.Kod;
    require(isOneOf(movement_.Cari_Muh, cashParty::account, cashParty::ledger),
            movement_.Cari_Muh + " kodu sadece (C)ari ve (M)uhasebe olabilir.");
    if (movement_.Cari_Muh == cashParty::account) {
        if (!lookUp(sql("SELECT CARI_KOD FROM CASABIT WHERE CARI_KOD = {}", code),
                    "Cari bulunmaya çalışılırken hata oluştu"))
            refuse(ErrorCode::notDefined, code + " kodlu cari tanımsız");
    } else if (!lookUp(sql("SELECT HESAP_KODU FROM MUPLAN WHERE HESAP_KODU = {}", code),
                       "Muhasebe kodu bulunmaya çalışılırken hata oluştu.")) {
        refuse(ErrorCode::notDefined, "İlgili muhasebe kodu tanımsız");
    }
}

} // namespace talvoren
