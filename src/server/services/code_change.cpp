/*
 * Gives an item or a current account another code by calling a stored procedure, after checking
 * both codes. CodeChange holds what the two services share: the session, the heading of its errors
 * and the look-up statement. A service enters the session, calls check and then run; run itself
 * tests nothing, so check must come first.
 */
#include "server/services/code_change.hpp"

#include "core/data/procedure_call.hpp"
#include "core/data/transaction.hpp"
#include "core/session/environment.hpp"

namespace talvoren {
namespace {

class CodeChange {
public:
    /// `lookUp` wants the code behind it.
    CodeChange(TSirket& sirket, std::string_view cancelled, SqlText lookUp)
        : sirket_{sirket}, cancelled_{cancelled}, lookUp_{std::move(lookUp)} {}

    /// Whether the new code exists.
    bool check(const std::string& oldCode, const std::string& newCode, bool mayMerge) const {
        // The cheap tests come before the database is asked. Codes are compared trimmed, so "A1"
        // and "A1 " count as the same and are refused.
        if (isBlank(oldCode)) refuse("Eski kod boş geçilemez");
        if (isBlank(newCode)) refuse("Yeni kod boş geçilemez");
        if (trim(oldCode) == trim(newCode)) refuse("Eski kod ve yeni kod aynı olamaz");
        if (!exists(oldCode)) sirket_.HataVer(ErrorCode::notDefined, cancelled_, "Eski kod sistemde tanımlı değil");

        const bool merges = exists(newCode);
        // An existing new code is refused unless the caller allows a merge; allowing it when the
        // new code is free does no harm and returns false.
        if (merges && !mayMerge)
            refuse("Girilen yeni kod değeri sistemi kayıtlı ise VirmanYapilsin değeri True atanmalıdır.");
        return merges;
    }

    void run(TKVPCall& call) const {
        sirket_.reportingAs(ErrorCode::statementFailed, cancelled_, [&] {
            // The commit is reached only when ExecProc returns. An exception skips it and is
            // reported as statementFailed under the heading.
            auto transaction = Transaction::unlessOpen();
            call.ExecProc();
            transaction.commit();
        });
    }

private:
    // The look-up text ends in "= ", so the code completes it; the answer is whether a row came
    // back.
    bool exists(const std::string& code) const { return TXQuery{}.OpenSQL(sql("{}{}", lookUp_, code)); }
    [[noreturn]] void refuse(std::string_view why) const { sirket_.HataVer(ErrorCode::ruleBroken, cancelled_, why); }

    TSirket& sirket_;
    // A view, not a copy: the text must outlive the object, as the literals passed below do.
    std::string_view cancelled_;
    SqlText lookUp_;
};

} // namespace

void StokKoduDegistir(TSirket& sirket, const std::string& EskiKod, const std::string& YeniKod, bool VirmanYapilsin,
                      bool VirmanSonrasiEskiKodSilinsin, bool YapKodGuncelle) {
    const auto bracket = sirket.enter();
    const CodeChange change{sirket, "Stok kodu değiştirme işlemi iptal edildi",
                            "SELECT STOK_ADI FROM STSABIT WHERE STOK_KODU = "};
    const bool merges = change.check(EskiKod, YeniKod, VirmanYapilsin);
    // The procedure gets the merge that check found, not the caller's VirmanYapilsin: with that
    // True and a free new code, it is told of no merge.
    change.run(TKVPCall{"KVP_STOKKODU_CHANGE"}.add(EskiKod, YeniKod, switchLetter(merges),
                                                   switchLetter(VirmanSonrasiEskiKodSilinsin),
                                                   switchLetter(YapKodGuncelle), session().KullaniciAdi));
}

void CariKoduDegistir(TSirket& sirket, const std::string& EskiKod, const std::string& YeniKod, bool VirmanYapilsin,
                      bool VirmanSonrasiEskiKodSilinsin) {
    const auto bracket = sirket.enter();
    const CodeChange change{sirket, "Cari kodu değiştirme işlemi iptal edildi",
                            "SELECT CARI_ISIM FROM CASABIT WHERE CARI_KOD = "};
    // The result is dropped because this procedure takes no merge argument; the call is still
    // needed for its refusals.
    change.check(EskiKod, YeniKod, VirmanYapilsin);
    change.run(TKVPCall{"KVP_CARIKODU_CHANGE"}.add(EskiKod, YeniKod, switchLetter(VirmanSonrasiEskiKodSilinsin)));
}

} // namespace talvoren
