/*
 * Posts a whole slip, or one collected part of a note, to accounts, banks and the ledger, working
 * from rows read back from the database. Both entry points stop at once when CariMuhKayitYapilsin
 * is off and otherwise load a StoredSlip through readSlip, so the papers must be written before
 * either is called. The switches of the company and of the kind of paper decide which postings
 * follow.
 */
#include "finance/cheques/postings/postings.hpp"

#include "core/parameters/company.hpp"
#include "finance/cheques/postings/account_movements.hpp"
#include "finance/cheques/postings/bank_movements.hpp"
#include "finance/cheques/postings/exchange_differences.hpp"
#include "finance/cheques/postings/ledger_lines.hpp"
#include "platform/base/letter_case.hpp"

namespace talvoren {
namespace {

// The order by sc_no fixes which paper comes first, and StoredSlip takes number, party, date and
// rate from that one. The check for no rows keeps its constructor from calling front() on an empty
// vector.
StoredSlip readSlip(const SlipSave& save, const SqlText& condition, const std::string& notFound) {
    std::vector<Paper> papers;
    TXQuery query;
    for (const auto& row : query.rows(sql("select * from {} where {} order by sc_no", save.kind.table, condition)))
        papers.push_back(EvrakSatiriYukle(row));
    if (papers.empty()) save.slip.HataVer(ErrorCode::notDefined, notFound);
    return {save, std::move(papers)};
}

/// Papers may be added to a slip that exists, but all of it is posted to one account and one branch.
void refuseForeignPapers(const StoredSlip& slip) {
    for (const auto& paper : slip.papers)
        if (!sameText(paper.*slip.side.party, slip.party()) || paper.Sube_Kodu != session().GetSubeKodu())
            slip.slip.HataVer(ErrorCode::valueNotAllowed,
                              SqlQuote(slip.number()).str() + " numaralı bordro başka bir cariye veya şubeye ait.");
}

void postToParty(const StoredSlip& slip) {
    if (slip.AliciTuru() == Receiver::currentAccount) CariHareketleriYaz(slip);
    // The two movements do not exclude each other: own cheques drawn on accounts get both when
    // banks are integrated, since their receiver is a current account.
    if (slip.BankaTahsilPozisyonuMu() || (slip.drawsOnAccounts() && company().banksIntegrated))
        BankaHareketleriYaz(slip);
}

void refuseSeveral(const SlipSave& save, std::string_view complaint) {
    if (save.documents.size() > 1) save.slip.HataVer(ErrorCode::ruleBroken, complaint, complaint);
}

} // namespace

void EvrakHareketleriniIsle(const SlipSave& save, const std::string& number) {
    if (!save.slip.CariMuhKayitYapilsin) return;
    const auto ofSlip = sql("{} = {}", save.side.numberColumn, number);
    const auto slip = readSlip(save, ofSlip, SqlQuote(number).str() + " numaralı evrak bulunamadı.");
    refuseForeignPapers(slip);

    postToParty(slip);
    if (company().MuhHesEnt) {
        MuhasebeKaydiYap(slip);
        TXQuery query;
        // The rows are marked as posted only after MuhasebeKaydiYap has returned; without the
        // ledger the column is left alone.
        save.run(query, sql("update {} set {} = 'E' where {}", save.kind.table, save.side.postedColumn, ofSlip),
                 ErrorCode::operationFailed, {});
    }
    if (company().DovizTakibi && !save.parameters.localCurrencyOnly && !save.side.receiving() && !save.kind.own)
        KurFarklariniIsle(slip);
}

void postCollectedPart(const SlipSave& save, const Paper& part) {
    if (!save.slip.CariMuhKayitYapilsin) return;
    // collectPart has already changed the stored row, so the collected amount has to come from
    // `part` and not from slip.papers.
    const auto slip = readSlip(save, sql("sc_no = {}", part.SC_NO), "ilgili evrak bulunamadı");

    if (save.parameters.banksAreAccounts && save.parameters.partsAreCredited) {
        // With movementsByPaper off, a save of one part passes and a save of two is refused;
        // ledgerByPaper decides the same for the ledger below.
        if (!save.parameters.movementsByPaper)
            refuseSeveral(save, "Cari hareketler toplu aktarılıcaksa, evrak sayisi 1''den büyük olamaz.");
        creditCollectedPart(slip, part);
    }
    if (company().MuhHesEnt) {
        if (!save.parameters.ledgerByPaper)
            refuseSeveral(save, "Muhasebeye toplu aktarım yapılacaksa evraksayisi 1''den büyük olamaz.");
        enterCollectedPart(slip, part);
    }
}

} // namespace talvoren
