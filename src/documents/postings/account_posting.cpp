/*
 * Turns a document header into calls that write current account movements. AccountPoster builds
 * one complete movement on construction, then asks shareOut whether to split it. Each part is a
 * copy of that movement with its own amount and its own due date or project. Both paths end in
 * CariHareketCagir, which adds a reverse movement for invoices paid at once. The first refusal
 * ends the posting with false.
 */
#include "documents/postings/account_posting.hpp"

#include "core/parameters/company.hpp"
#include "core/sql/value_text.hpp"
#include "documents/postings/account_description.hpp"
#include "documents/postings/account_shares.hpp"
#include "documents/save/instalments.hpp"
#include "integration/postings/current_account.hpp"
#include "integration/services/posting_rules.hpp"
#include "platform/base/numbers.hpp"

#include <algorithm>
#include <cmath>

namespace talvoren {
namespace {

// HKA and HAREKET_TURU
constexpr char fromDocuments = 'A';
constexpr char invoiceMovement = 'B';
constexpr char returnMovement = 'C';
constexpr char cashMovement = 'D';

/// VAT falls due in the next month.
DateTime vatDueDate(const TGnlUst& header) {
    constexpr int usualDay = 25;
    // A setting below 1 gives day 25, and the payment date is then not consulted. A valid setting
    // is lowered to the day of a payment date that is set: 25 with a payment on the 10th gives 10.
    int day = SafeStrToInt(faturaSetting("KDVVADEGUN"));
    if (day < 1)
        day = usualDay;
    else if (header.ODEMETARIHI.isSet())
        day = std::min(day, header.ODEMETARIHI.day());
    const auto month = header.TARIH.plusMonths(1).civil();
    // The day is limited to the length of the month: 31 for a document of January gives the last
    // day of February.
    return DateTime::of(month.year, month.month, std::min(day, daysInMonth(month.year, month.month)));
}

/// The program of the invoice that a conversion or a bulk run is making, in place of that of its dispatch notes.
int invoiceProgram(const TGnlFat& document) {
    constexpr int salesNotes = 3;
    constexpr int bulkSales = 5;
    const int program = session().GetProgramNo();
    const int first = document.has(DocumentOption::convertingDispatchNote) ? salesNotes
                      : document.has(DocumentOption::bulkInvoice)          ? bulkSales
                                                                           : 1;
    // Maps the pair of programs that starts at first to 1 and 2: in a conversion 3 becomes 1 and 4
    // becomes 2, in a bulk run 5 and 6 do. Other numbers pass unchanged.
    return program == first || program == first + 1 ? program - first + 1 : program;
}

// Lives for one posting and keeps references to the document, header and posting, which must
// outlive it.
class AccountPoster {
public:
    AccountPoster(TGnlFat& document, const TGnlUst& header, const AccountPosting& posting)
        : document_{document},
          header_{header},
          posting_{posting},
          postsFreight_{IrsaliyeParametresiAcikMi(document.Prm, header.Tip)},
          vatFallsDueApart_{document.Prm.kdv_vade_tar.on() && document.Prm.KDV_AYRILSIN.on() &&
                            isVatOnly(document, header)},
          whole_{wholeMovement()} {}

    bool post() {
        // setAmount leaves one of the two sides at 0, so the sum is the size of the movement
        // without its sign.
        const double amount = whole_.BORC + whole_.ALACAK;
        const auto shares = shareOut(document_, header_, posting_, amount, vatFallsDueApart_);
        // A total of 0 that the switch keeps out of the account counts as success, not as a
        // refusal.
        if (shares.split == AccountShares::Split::none)
            return !TutarliCariHareketMi(header_) || CariHareketCagir(whole_);

        const bool byDueDate = shares.split == AccountShares::Split::byDueDate;
        std::int32_t number = 0;
        for (const auto& part : shares.parts) {
            if (!CariHareketCagir(partMovement(part, byDueDate))) return false;
            // Plan rows belong to a split by due date; a split by project writes none.
            if (!byDueDate || !posting_.writeInstalments) continue;
            // Rows are numbered from 1 and carry their share of the whole: 300 of 1000 gives 0.3.
            // The division cannot meet 0, because shareOut does not split an amount of 0.
            const PlanRow row{++number, part, part.amount / amount, KaydetPayHesapla(document_, part.amount)};
            if (!VadeSatiriYaz(document_, document_.Query2, row)) return false;
        }
        return true;
    }

private:
    TCariHareketKaydi wholeMovement() const {
        TCariHareketKaydi movement{.CARI_KOD = account(),
                                   .TARIH = header_.TARIH,
                                   .VADE_TARIHI = vatFallsDueApart_ ? vatDueDate(header_) : header_.ODEMETARIHI,
                                   .BELGE_NO = header_.FATIRS_NO,
                                   .ACIKLAMA = description(),
                                   .HKA = fromDocuments,
                                   .RAPOR_KODU = company().CrapKod ? header_.KOD2 : '\0',
                                   .HAREKET_TURU = isReturn(header_.TIPI) ? returnMovement : invoiceMovement,
                                   .SUBE_KODU = narrow<std::int16_t>(document_.Sube),
                                   .PLASIYER_KODU = header_.Pla_kodu,
                                   .ENT_REF_KEY = posting_.key,
                                   .RAPOR_KODU2 = header_.KOSULKODU,
                                   .operation = MovementOperation::insert,
                                   .ONAYTIPI = header_.OnayTipi,
                                   .ONAYNUM = header_.OnayNum};
        setAmount(movement, debitAmount());
        if (session().Proje) movement.PROJE_KODU = header_.Proje_Kodu;

        const auto& lines = document_.Kalemler.Liste;
        if (!lines.empty() && faturaSwitch("RAPORKODU2")) movement.RAPOR_KODU2 = lines[0].rest->referenceCode;
        // The currency is that of the first line. When the total consists of VAT alone, it is
        // filled in only if the account has no tracking currency.
        if (!lines.empty() && document_.Prm.DOVIZ_TAKIP.on() &&
            (header_.GENELTOPLAM != header_.KDV || header_.Cari.trackingCurrency == 0)) {
            movement.DOVIZ_TURU = narrow<std::uint8_t>(lines[0].rest->StHar_DovTip);
            movement.DOVIZ_TUTAR = header_.DovizTut;
        }
        return movement;
    }

    TCariHareketKaydi partMovement(const Instalment& part, bool byDueDate) const {
        auto movement = whole_;
        // Parts are shares of an unsigned amount, so the side is restored here: 250 of a credit
        // goes in as -250 and lands in ALACAK. A negative part of a project moves to the opposite
        // side, which keeps the balance right.
        setAmount(movement, whole_.BORC != 0 ? part.amount : -part.amount);
        // The currency amount follows the share: 500 in currency on a whole of 1000 gives 150 for
        // a part of 300.
        movement.DOVIZ_TUTAR = whole_.DOVIZ_TUTAR * std::abs(part.amount) / (whole_.BORC + whole_.ALACAK);
        if (session().Proje) movement.PROJE_KODU = part.projectCode;
        if (byDueDate) {
            movement.VADE_TARIHI = header_.TARIH + part.days;
            movement.RAPOR_KODU = FirstCharOf(part.reportCode, '\0');
        }
        return movement;
    }

    // The delivery account wins for freight, then the account of the posting, then that of the
    // header.
    std::string account() const {
        if (postsFreight_ && !header_.TeslimCari.CARI_KOD.empty()) return header_.TeslimCari.CARI_KOD;
        return posting_.account.empty() ? header_.CARI_KODU.str() : posting_.account;
    }

    /// Negative for a credit.
    double debitAmount() const {
        // Freight replaces the document total and is posted with its VAT: 200 at 20 percent gives
        // a debit of 240.
        if (postsFreight_)
            return document_.Yuvarla(header_.NakliyeTutari * (1 + document_.Prm.NAKLIYE_KDV_ORANI / 100.0));
        const bool credited =
            directionOf(header_.Tip) == incoming ||
            (header_.Tip == DocumentKind::transfer && header_.GelSube_Kodu == 0 && faturaSwitch("DEPOCARIALACAK"));
        return document_.Yuvarla(credited ? -header_.GENELTOPLAM : header_.GENELTOPLAM);
    }

    // Splits a signed amount over two columns that are never negative: -120 gives BORC 0 and
    // ALACAK 120.
    static void setAmount(TCariHareketKaydi& movement, double debit) {
        movement.BORC = std::max(0.0, debit);
        movement.ALACAK = std::max(0.0, -debit);
    }

    std::string description() const {
        constexpr int invoiceText = 9;
        constexpr int returnText = 10;
        if (document_.has(DocumentOption::exportClosing) && document_.Tip6SatisFaturasiMi())
            return document_.work.movementText;
        // The scope object lives until the return, so it covers the call that fetches the text.
        const NPSScope program{session().GetModulNo(), invoiceProgram(document_)};
        return CariMuhAciklamaAl(isReturn(header_.TIPI) ? returnText : invoiceText, document_.Query,
                                 movementDescription(document_, header_, posting_.linkedDocument));
    }

    // Takes a copy, because the payment below changes the movement. The currency amount is rounded
    // here, once for whole movements and parts alike.
    bool CariHareketCagir(TCariHareketKaydi movement) {
        movement.DOVIZ_TUTAR = RoundDecimal(document_.Nds[TNDSTip::ndsDovtutar], movement.DOVIZ_TUTAR);
        auto& call = *document_.SpCaller;
        try {
            run(call, movement);
            if (isPaidAtOnce()) {
                // The payment is the same movement with its sides exchanged: a debit of 500 is
                // followed by a credit of 500, leaving the balance as it was. In a split this
                // happens for each part.
                std::swap(movement.BORC, movement.ALACAK);
                movement.HAREKET_TURU = cashMovement;
                run(call, movement);
            }
            return true;
        } catch (const EDatabaseError&) {
            return document_.HataForm.SorguHatasiEkle(false, call);
        }
    }

    void run(TKVPCall& call, const TCariHareketKaydi& movement) {
        prepareMovementCall(call, movement);
        // With a list present, the call is queued in it instead of being executed, so true from
        // post does not then mean that the database has accepted the movement.
        if (document_.CariListesi)
            document_.CariListesi->push_back(CariHareketSiraAl(call));
        else
            call.ExecProc();
    }

    /// A cash invoice that passes through the account, and whose payment no collection posts.
    bool isPaidAtOnce() const {
        return !document_.KasayaIslenmesinMi() && document_.KapaliFaturaMi() && !document_.KapaliSatisFaturasiMi();
    }

    TGnlFat& document_;
    const TGnlUst& header_;
    const AccountPosting& posting_;
    const bool postsFreight_;
    const bool vatFallsDueApart_;
    // Must stay declared after the two flags: members are initialised in this order, and
    // wholeMovement reads both flags.
    const TCariHareketKaydi whole_;
};

} // namespace

bool CariHareketleriniYaz(TGnlFat& document, const TGnlUst& header, const AccountPosting& posting) {
    // Documents that post nothing count as success. The test for SpCaller has to come first, since
    // the poster dereferences it unchecked.
    if (!document.SpCaller || document.has(DocumentOption::noAccountPosting) || TeklifMi(header.Tip)) return true;
    return AccountPoster{document, header, posting}.post();
}

} // namespace talvoren
