/*
 * Decides whether one voucher line may be stored as a given kind, and completes it before it is
 * written. checkAndComplete builds a LineRules for a single call and picks its Side; apply tests
 * the fields common to the four kinds, fills defaults, then hands over to the routine of that
 * kind, which opens the card named by Kod and holds the line against it. The first broken rule
 * leaves through HataVer, so later ones go untested, and fields already trimmed or filled in stay
 * changed on the caller's line.
 */
#include "finance/vouchers/line/rules.hpp"

#include "core/parameters/company.hpp"
#include "core/services/numeric_display.hpp"
#include "finance/cheques/cards.hpp"
#include "platform/base/clock.hpp"
#include "platform/base/numbers.hpp"

#include <fmt/core.h>

#include <algorithm>

namespace talvoren {
namespace {

using enum TDekontTip;
using enum ErrorCode;

// What sets a kind apart before its card is read: the letter C_M must hold, and the texts for a
// wrong letter and for a blank code.
struct Side {
    TDekontTip kind;
    std::string_view letter;
    std::string_view wrongLetter;
    std::string_view noCode;
};

// The entries stand in the order of TDekontTip, because checkAndComplete uses the enumerator as
// index: dekMuhasebe is 2 and must find the ledger entry third. Reordering one without the other
// would test lines under another kind's rules.
constexpr std::array sides{
    Side{dekCari, lineSide::account, "Cari dekont kaydı yapılırken C_M sahası C değerini almalıdır.",
         "Kod boş olamaz ve geçerli bir cari hesap kodu içermelidir."},
    Side{dekStok, lineSide::stock, "Stok dekont kaydı yapılırken C_M sahası S değerini almalıdır.",
         "Kod boş olamaz ve geçerli bir stok kodu içermelidir."},
    Side{dekMuhasebe, lineSide::ledger, "Muhasebe dekont kaydı yapılırken C_M sahası M değerini almalıdır.",
         "Kod boş olamaz ve geçerli bir muhasebe hesap kodu içermelidir."},
    Side{dekBanka, lineSide::bank, "Banka dekont kaydı yapılırken C_M sahası B değerini almalıdır.",
         "Kod boş olamaz ve geçerli bir banka hesap kodu içermelidir."},
};

bool isEither(std::string_view text, std::string_view one, std::string_view other) {
    return text == one || text == other;
}

// Works directly on the caller's line and holds it by reference, so it must not outlive the call.
// The card opened by a kind's routine stays in card_ for the checks that follow.
class LineRules {
public:
    LineRules(const VoucherRows& rows, VoucherLine& line, LineCompletion completion)
        : rows_{rows}, line_{line}, completion_{completion} {}

    void apply(const Side& side) {
        if (side.kind == dekBanka && !company().banksIntegrated) refuse(valueNotAllowed, "Banka entegre degil.");
        check(side);
        fillDefaults();
        switch (side.kind) {
        case dekCari: return CariTamamla();
        case dekStok: return StokTamamla();
        case dekMuhasebe: return MuhasebeTamamla();
        case dekBanka: return BankaTamamla();
        }
    }

private:
    [[noreturn]] void refuse(ErrorCode code, std::string_view text, std::string_view detail = {}) const {
        rows_.owner().HataVer(code, text, detail);
    }
    // Puts the line's code before the complaint, so the texts passed in start in mid-sentence:
    // code 120 gives "<120> kodlu stok kilitli."
    [[noreturn]] void refuseCode(ErrorCode code, std::string_view complaint) const {
        refuse(code, fmt::format("<{}> {}", line_.Kod, complaint));
    }

    // An exact comparison, so it is dependable only after check has trimmed DovTL.
    bool inCurrency() const { return line_.DovTL == "D"; }

    // B_A and DovTL are trimmed in place, since the later comparisons and the stored row use the
    // same fields. Only a zero amount is refused here; a negative one passes.
    void check(const Side& side) {
        if (line_.C_M != side.letter) refuse(valueNotAllowed, side.wrongLetter);
        if (isBlank(line_.Kod)) refuse(codeEmpty, side.noCode);
        line_.B_A = trim(line_.B_A);
        if (!isEither(line_.B_A, "B", "A"))
            refuse(valueNotAllowed, "B_A sahası B(orç) veya A(lacak) değerlerinden birini almalıdır.");
        if (line_.Tutar == 0) refuse(valueNotAllowed, "Tutar sahası 0 (sıfır) olamaz.");
        line_.DovTL = trim(line_.DovTL);
        if (!isEither(line_.DovTL, "D", "T"))
            refuse(valueNotAllowed, "DovTL sahası sadece D(öviz) ve T(ürk Lirası) değerlerini alabilir.");
    }

    void fillDefaults() {
        // A reference of blanks must become truly empty, because ReferansKoduVarMi tests empty()
        // and would otherwise look the blanks up.
        if (isBlank(line_.Referans)) line_.Referans.clear();
        if (!line_.Tarih.isSet()) line_.Tarih = today();
        // The postings add the value days.
        if (!line_.ValorTrh.isSet()) line_.ValorTrh = today();
        // An amount of 250 at a rate of 18 gives 250 * 18 / 100 = 45, rounded to the amount
        // decimals. Without a positive rate vatAmount keeps what it had.
        if (line_.Kdv_Oran > 0)
            line_.vatAmount = RoundDecimal(currentNdsValues()[TNDSTip::ndsTutar], line_.Tutar * line_.Kdv_Oran / 100);
    }

    void CariTamamla() {
        if (!rows_.open(card_, sql("SELECT VADE_GUNU,DOVIZLIMI,DOVIZ_TIPI FROM CASABIT WHERE CARI_KOD={}", line_.Kod),
                        "Cari kodu okunurken hata oluştu"))
            refuseCode(notDefined, "kodlu cari CASABIT üzerinde tanımsız.");
        // A change takes the days from the card even when OtoVadeGunuGetir is off; a new line
        // keeps its own ValorGun in that case.
        if (completion_.OtoVadeGunuGetir || completion_.change) line_.ValorGun = partyAccountOf(card_).dueDays;
        DovizKontrol();
        ProjeKontrol();
        checkReportCodes();
        if (!completion_.change) checkReference(false);
    }

    // Reads the card that CariTamamla has opened, so it cannot run before it. An account kept in
    // currency 2 refuses a D line of type 1 but accepts a T line, whose type must not be positive.
    // An account not kept in currency counts as 0 and sets no condition.
    void DovizKontrol() const {
        const auto refuseCurrency = [this](std::string_view detail) {
            refuse(valueNotAllowed, "Dekont kayıt işleminde hata oluştu.", detail);
        };
        if (inCurrency() && line_.DOVTIP == 0) refuseCurrency("Dövizli işlemlerde döviz tipi girilmelidir.");
        if (!inCurrency() && line_.DOVTIP > 0) refuseCurrency("TL işlemlerinde döviz tipi girilmemelidir.");
        const auto account = partyAccountOf(card_);
        const auto ofAccount = account.inCurrency ? account.currency : 0;
        if (ofAccount > 0 && inCurrency() && line_.DOVTIP != ofAccount)
            refuseCurrency("Cari ile dekont doviz tipleri uyumsuz.");
    }

    void MuhasebeTamamla() {
        line_.CRapKod.clear();
        if (!rows_.open(card_, sql("SELECT AGM,CALIS_BAG,HS_BLKZ FROM MUPLAN WHERE HESAP_KODU={}", line_.Kod),
                        "Muplan tablosundan hesap kodu okunurken hata oluştu"))
            refuseCode(notDefined, "adlı hesap planı MUPLAN tablosunda bulunamadı.");
        const auto account = chartAccountOf(card_);
        if (!account.takesPostings()) refuseCode(valueNotAllowed, "adlı hesap planı muavin olmalıdır.");
        if (account.isLinked()) refuseCode(valueNotAllowed, "adlı hesap kodunun cari bağlantısı var. Kullanılamaz.");

        // An account whose block is not among the parameter blocks loses its reference; one whose
        // block is among them must have one, though on a change that demand is not made.
        const bool referenced = positionOf(account.block, blocksWithReferences()) > 0;
        if (!referenced) line_.Referans.clear();
        if (inCurrency() && line_.DOVTUT <= 0)
            refuse(valueNotAllowed, "Dövizli işlem tipi seçilmiş (DovTL = D) fakat döviz kuru (DovKur) girilmemiş.");
        ProjeKontrol();
        if (!completion_.change) checkReference(referenced);
    }

    // Joins the five columns into one text to be searched for an account's block; an empty column
    // adds nothing.
    std::string blocksWithReferences() const {
        TXQuery parameters;
        rows_.openLedgerParameters(parameters);
        std::string blocks;
        for (const auto* column : {"CREF1", "CREF2", "CREF3", "CREF4", "CREF5"})
            blocks += parameters[column].AsString();
        return blocks;
    }

    // Unlike the account and ledger routines, this one checks the reference on a change as well.
    void BankaTamamla() {
        line_.CRapKod.clear();
        if (!rows_.open(card_, sql("SELECT KAVHESKODU,KILIT,DOVIZTIPI FROM BNKHESSABIT WHERE KAVHESKODU={}", line_.Kod),
                        "Hesap kodu okunurken hata oluştu"))
            refuseCode(notDefined, "kodlu hesap BNKHESSABIT üzerinde tanımsız.");
        const auto account = bankAccountCardOf(card_);
        if (account.locked) refuseCode(valueNotAllowed, "kodlu hesap kilitli.");
        // An account with currency 0 puts no condition on the line's currency. One with currency 1
        // takes only D lines of type 1.
        if (const auto currency = account.currency; currency > 0) {
            if (!inCurrency()) refuse(valueNotAllowed, "Dövizli banka hesap koduna dövizsiz tutar girilemez.");
            if (line_.DOVTIP != currency)
                refuse(valueNotAllowed, "Banka hesap kodunun doviz tipinden farklı döviz tipi girilemez.");
        }
        ProjeKontrol();
        checkReportCodes();
        checkReference(false);
    }

    void StokTamamla() {
        if (!rows_.open(card_, sql("SELECT KILIT FROM STSABIT WHERE STOK_KODU={}", line_.Kod),
                        "Stok kodu okunurken hata oluştu"))
            refuseCode(notDefined, "kodlu stok STSABIT üzerinde tanımsız.");
        if (card_["KILIT"].AsChar() == 'E') refuseCode(valueNotAllowed, "kodlu stok kilitli.");
        ProjeKontrol();
        DekontDepoKontrol();
        checkReportCodes();
        checkReference(false);
    }

    // Applies only where the company keeps local depots; otherwise DEPO_KODU goes through
    // unchecked, even when it is 0.
    void DekontDepoKontrol() const {
        if (!company().LocalDepo) return;
        if (line_.DEPO_KODU == 0) refuse(valueNotAllowed, "Depo Kodu boş geçilemez.");
        if (!TXQuery{}.OpenSQL(AddNoLockHint(sql("SELECT DEPO_KODU,DEPO_ISMI FROM STOKDP WHERE {} AND DEPO_KODU={}",
                                                 session().KapsamKosulu(), line_.DEPO_KODU))))
            refuse(notDefined, "Depo Kodu STOKDP tablosunda tanımsız.");
    }

    // Needed only in sessions that work with projects. The project must exist and be of type M, so
    // other types are refused even though they are defined.
    void ProjeKontrol() const {
        if (!session().Proje) return;
        if (isBlank(line_.Proje_Kodu)) refuse(valueNotAllowed, "Proje Kodu boş geçilemez");
        TXQuery project;
        if (!rows_.open(project, sql("SELECT TUR FROM PROJE WHERE Proje_Kodu={}", line_.Proje_Kodu),
                        "Proje kodu bulunmaya çalışılırken hata oluştu."))
            refuse(notDefined, "Proje Kodu PROJE tablosunda tanımsız");
        if (project["TUR"].AsChar() != 'M') refuse(valueNotAllowed, "Proje türü muavin olmalıdır");
    }

    void checkReportCodes() {
        if (!company().CrapKod) line_.CRapKod.clear();
        if (company().PlasiyerVar && isBlank(line_.Plasiyer)) refuse(codeEmpty, "Plasiyer kodu boş olamaz.");
    }

    void checkReference(bool required) const {
        if (company().MuhHesEnt && company().MuhRef && !ReferansKoduVarMi(required))
            refuse(ruleBroken, "Referans kodu tanımsız.");
    }

    // An empty reference is settled without a query: it passes unless one is required. Any other
    // text must be found in MUHAREF.
    bool ReferansKoduVarMi(bool required) const {
        if (line_.Referans.empty()) return !required;
        return TXQuery{}.OpenSQL(sql("SELECT GRUP_KOD FROM MUHAREF WHERE GRUP_KOD={}", line_.Referans));
    }

    const VoucherRows& rows_;
    VoucherLine& line_;
    LineCompletion completion_;
    TXQuery card_; ///< Of what the line's code names.
};

} // namespace

// Searches by kind instead of indexing, so a number outside the enumeration gives an empty text
// and no exception.
std::string_view sideLetterOf(TDekontTip side) {
    const auto found = std::ranges::find(sides, side, &Side::kind);
    return found == sides.end() ? "" : found->letter;
}

// The letter must match exactly; a small letter or a blank C_M gives no kind.
std::optional<TDekontTip> sideOf(const VoucherLine& line) {
    const auto found = std::ranges::find(sides, line.C_M, &Side::letter);
    return found == sides.end() ? std::nullopt : std::optional{found->kind};
}

// The checked at() throws std::out_of_range for a side that has no entry.
void checkAndComplete(const VoucherRows& rows, VoucherLine& line, TDekontTip side, LineCompletion completion) {
    LineRules{rows, line, completion}.apply(sides.at(static_cast<std::size_t>(side)));
}

} // namespace talvoren
