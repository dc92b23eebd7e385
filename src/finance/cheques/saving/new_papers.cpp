/*
 * Brings new papers into the database in two stages. AlmaKontrol or BorcEvrakVermeKontrol first
 * looks up the other party by the first paper, then checks and completes each paper in memory.
 * NumaraVerVeKaydet must follow: it gives numbers if asked to, inserts the rows and has each slip
 * posted from them. The stages share the documents of the SlipSave and fill them in place, and the
 * checks are over before the first write.
 */
#include "finance/cheques/saving/new_papers.hpp"

#include "core/parameters/company.hpp"
#include "finance/cheques/cards.hpp"
#include "finance/cheques/postings/postings.hpp"
#include "finance/cheques/saving/numbers.hpp"
#include "platform/base/clock.hpp"

#include <algorithm>

namespace talvoren {
namespace {

constexpr std::string_view unknownGiver = "Veren, CASABIT tablosunda tanımsız";

void require(TMerkez& owner, bool holds, std::string_view complaint) {
    if (!holds) owner.HataVer(ErrorCode::valueNotAllowed, complaint);
}

void requireSalesperson(TMerkez& owner, const Paper& paper) {
    require(owner, !company().PlasiyerVar || !isBlank(paper.Plasiyer_Kodu), "Plasiyer Kodu boş geçilemez");
}

// Passes at once where projects are not in use. Otherwise the project must exist and have TUR 'M';
// an empty code is looked up like any other.
void ProjeKontrol(const SlipSave& save, const std::string& project) {
    if (!session().Proje) return;
    TXQuery row;
    if (!save.run(row, sql("Select TUR from Proje where Proje_Kodu = {}", project), ErrorCode::operationFailed,
                  "Proje kodu bulunmaya çalışılırken bir hata oluştu"))
        save.slip.HataVer(ErrorCode::notDefined, "Proje Kodu PROJE tablosunda tanımsız");
    require(save.slip, row["TUR"].AsChar() == 'M', "Proje türü muavin olmalıdır");
}

bool findAccount(const SlipSave& save, TXQuery& row, const std::string& code, ErrorCode error,
                 std::string_view failure) {
    return save.run(row, sql("Select DOVIZ_TIPI,CARI_ISIM from CASABIT where Cari_Kod = {}", code), error, failure);
}

// Faults found here are raised on the document itself, while ProjeKontrol raises its own on the
// slip.
void checkReceived(const SlipSave& save, TCekSenet& document, int giverCurrency) {
    const auto& paper = document.paper;
    require(document, !isBlank(paper.SC_VERENK), "Veren boş olamaz");
    require(document, save.slip.OtoNumaraGetir || !isBlank(paper.SC_NO), "Cek/Senet numarası boş olamaz");
    // AlmaKontrol looks up only the first paper's giver, so the name and currency it found hold
    // for the other papers only because of this check.
    require(document, paper.SC_VERENK == save.first().SC_VERENK,
            "Bordroda kayıtlı tüm veren cari kodları esit olmalıdır");
    require(document, paper.Tutar > 0, "Tutar 0(Sıfır)' dan büyük olmalıdır.");
    require(document, paper.VADETRH.isSet(), "Vade tarihi boş geçilemez.");
    // An account with currency 0 takes papers of any currency; one with currency 1 takes only
    // those with DOVTIP 1.
    require(document, giverCurrency == 0 || paper.DOVTIP == giverCurrency,
            "Cari kartta ve harekette doviz tipleri aynı olmalıdır");
    require(document, paper.AS_C == "A" || paper.AS_C == "C", "Çek (A)sıl veya (C)iro olmalıdır.");
    ProjeKontrol(save, paper.Proje_Kodu);
    requireSalesperson(document, paper);
}

// Where banks are not integrated the code must name a current account in CASABIT, otherwise a bank
// account with HesapTipi 0.
void checkDrawee(const SlipSave& save, const std::string& code) {
    constexpr ErrorCode lookUpFailed{703};
    TXQuery row;
    if (!company().banksIntegrated) {
        if (!findAccount(save, row, code, lookUpFailed, "Cari bulunmaya çalışılrken bir hata oluştu"))
            save.slip.HataVer(ErrorCode::notDefined, unknownGiver);
    } else if (!row.OpenSQL(sql("Select * From BnkHesSabitOtr Where HesapTipi=0 And KavHesKodu = {}", trim(code)))) {
        save.slip.HataVer(ErrorCode::notDefined, "Tanımsız banka hesap kodu",
                          "Veren kodu geçerli bir banka hesap kodu değil");
    }
}

void checkOwn(const SlipSave& save, const Paper& paper) {
    requireSalesperson(save.slip, paper);
    // The slip is posted to a single receiver, and BorcEvrakVermeKontrol looks up that of the
    // first paper alone.
    require(save.slip, paper.SC_VERILENK == save.first().SC_VERILENK,
            "Bordroda kayıtlı tüm verilen cari kodları esit olmalıdır");
    require(save.slip, paper.Tutar > 0, "Tutar 0 dan buyuk olmalıdır");
    require(save.slip, paper.VADETRH.isSet(), "Tarih boş geçilemez");
    ProjeKontrol(save, paper.Proje_Kodu);
    if (save.parameters.drawnOnAccount) checkDrawee(save, paper.SC_VERENK);
}

void completeNew(const SlipSave& save, Paper& paper) {
    constexpr std::int16_t enteredByAutomation = 2;
    // Of the fields set in this function the client may choose only this date; what it sent in the
    // others is overwritten.
    if (auto& date = paper.*save.side.date; !date.isSet()) date = today();
    paper.SC_SONDUR = paperState::waiting;
    paper.SC_YERI = save.place();
    paper.Sube_Kodu = session().GetSubeKodu();
    paper.Update_Kodu = "X";
    paper.GIRIS_BORDRO = paper.CIKIS_BORDRO = {};
    paper.GIRILDIGIYER = enteredByAutomation;
    paper.KayitTarihi = today();
    paper.KayitYapanKul = slipAuthor;
    paper.Firmadovtip = 0;
    // This has to start at 0: a first partial collection puts the whole amount here, and
    // StoredSlip then takes a value above 0 for that amount.
    paper.Firmadovtut = 0;
}

void completeReceived(Paper& paper, const std::string& giverName) {
    constexpr int debtorLength = 30;
    // With AS_C of A the giver is the debtor, cut to 30 characters; with C the debtor that the
    // client sent stays.
    if (paper.AS_C == "A") paper.SC_ABORCLU = leftText(giverName, debtorLength);
    // checkReceived has made sure that VADETRH is set, so no payment date is left empty.
    if (!paper.SC_ODETRH.isSet()) paper.SC_ODETRH = paper.VADETRH;
    for (auto* approval : {&paper.VONAYTIPI, &paper.OnayTipi})
        if (isBlank(*approval)) *approval = "A";
    // These fields belong to the way out of the portfolio, and giveOut fills them when the paper
    // leaves it.
    paper.SC_VERB_NO = paper.SC_VERILENK = paper.SC_VERYCM = {};
    paper.SC_CIKTRH = {};
}

void completeOwn(Paper& paper) {
    paper.SC_ABORCLU = session().FirmaAdi;
    paper.SC_GIRTRH = {};
    paper.AS_C = paper.SC_ALB_NO = {};
    // On a giving slip StoredSlip looks up the receiver's currency only if this is E.
    paper.SC_VERYCM = "E";
}

// All documents get one slip number and consecutive paper numbers. The lock lasts from the read to
// the end of the transaction, so the update at the end cannot undo a number that another save took
// in between.
void giveNumbers(const SlipSave& save) {
    auto numbers = lockNumbers(save, ErrorCode::statementFailed, "Numara okunurken bir hata oluştu.");
    for (const auto& document : save.documents) {
        document->paper.*save.side.number = numbers.slip;
        // With SIRA_NO at A099, two papers get A099 and A100, and A101 is left in numbers.paper
        // for the update below.
        document->paper.SC_NO = std::exchange(numbers.paper, SonrakiNumara(numbers.paper));
    }
    TXQuery query;
    save.run(query,
             sql("UPDATE {} SET SIRA_NO = {}, {} = {}", save.kind.numberTable(), numbers.paper,
                 save.side.receiving() ? SqlText{"ALB_NO"} : "VERB_NO", SonrakiNumara(numbers.slip)),
             ErrorCode::statementFailed, "Sıra numarası değiştirilmeye çalışılırken bir hata oluştu");
}

void insertPapers(const SlipSave& save) {
    const TableMapping table{save.kind.table};
    TXQuery query;
    query.SetLog(save.slip.sirket().Log());
    for (const auto& document : save.documents)
        document->reportingAs(ErrorCode::statementFailed, "Evrak kaydedilirken bir hata oluştu", [&] {
            query.ExecSQL(table.InsertCumlesiOlustur(*document, {.branch = document->paper.Sube_Kodu}));
        });
}

/// A client that numbers its papers itself may spread them over several slips.
std::vector<std::string> slipNumbersOf(const SlipSave& save) {
    // Slip numbers B1, B2, B1 give B1 and B2, so a slip is posted once, with all its papers.
    std::vector<std::string> numbers;
    for (const auto& document : save.documents)
        if (const auto& number = document->paper.*save.side.number; std::ranges::count(numbers, number) == 0)
            numbers.push_back(number);
    return numbers;
}

} // namespace

void AlmaKontrol(const SlipSave& save) {
    TXQuery giver;
    if (!findAccount(save, giver, save.first().SC_VERENK, ErrorCode::operationFailed,
                     "Veren cari bulunmaya çalışırken bir hata oluştu."))
        save.slip.HataVer(ErrorCode::notDefined, unknownGiver);
    const auto account = partyAccountOf(giver);
    for (const auto& document : save.documents) {
        checkReceived(save, *document, account.currency);
        completeReceived(document->paper, account.name);
        completeNew(save, document->paper);
    }
}

void BorcEvrakVermeKontrol(const SlipSave& save) {
    constexpr ErrorCode lookUpFailed{702};
    TXQuery receiver;
    if (!findAccount(save, receiver, save.first().SC_VERILENK, lookUpFailed,
                     "Cari bulunmaya çalışılırken bir hata oluştu"))
        save.slip.HataVer(ErrorCode::notDefined, "Verilen, CASABIT tablosunda tanımsız");
    for (const auto& document : save.documents) {
        checkOwn(save, document->paper);
        completeOwn(document->paper);
        completeNew(save, document->paper);
    }
}

void NumaraVerVeKaydet(const SlipSave& save) {
    if (save.slip.OtoNumaraGetir) giveNumbers(save);
    insertPapers(save);
    // Comes last because posting reads the inserted rows back by their slip number.
    for (const auto& number : slipNumbersOf(save)) EvrakHareketleriniIsle(save, number);
}

} // namespace talvoren
