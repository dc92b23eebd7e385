/*
 * Posts one voucher line in either of two ways. Alone, the line first has its earlier movements
 * deleted, is written anew and goes to the ledger through a provider of its own. As part of a
 * document it only writes its movement and adds records to the caller's provider. Both ways run
 * inside reportingFailure, which checks the datasets and records the cause of a failure, and the
 * deletions find their rows through removalKey.
 */
#include "finance/vouchers/posting/general_voucher.hpp"

#include "core/parameters/company.hpp"
#include "core/services/message_box.hpp"
#include "finance/cheques/cards.hpp"
#include "finance/vouchers/posting/common.hpp"
#include "finance/vouchers/posting/posted_line.hpp"

namespace talvoren {
namespace {

bool vatAccountsEndWithMonth() {
    TXQuery query;
    return query.OpenSQL(AddNoLockHint(sql("select C_Yedek10 from SFatuPrm\r\nWhere {}", session().KapsamKosulu()))) &&
           query.Fields(0).AsChar() == 'E';
}

RecordKind recordKind(bool isNew, const TBaseARProvider& provider) {
    // IsOldRecordFound is asked only for a line that is not new, so ProcessOldRecord has to run on
    // the provider before this.
    if (isNew) return RecordKind::added;
    return provider.IsOldRecordFound() ? RecordKind::replacing : RecordKind::forTheRecord;
}

} // namespace

bool SubeSecimiVarMi() {
    return company().VarsayilanIsletmeMi() || (company().MerkezSubeMi && company().SubeSayisi() > 0);
}

TGenelDekont::TGenelDekont() : NdsDegerleri{voucherDecimals()}, KdvKoduAyli{vatAccountsEndWithMonth()} {}

void TGenelDekont::SatirIsle() {
    reportingFailure([this] {
        const PostedLine line{*this};
        // The deletions come before writeMovement because the old and new keys may be equal; in
        // the reverse order they would remove the movement just written.
        CariHareketleriniSil();
        BankaHareketleriniSil();
        StokHareketleriniSil();
        writeMovement(line);
        if (!company().MuhHesEnt) return;

        const auto provider = newVoucherProvider();
        // A line alone, which the voucher's other lines balance.
        provider->LeavesVoucherOpen = true;
        if (!YeniKayit) provider->ProcessOldRecord(removalKey());
        addLedgerRecords(line, recordKind(YeniKayit, *provider), *provider);
        provider->ProcessNewRecord(session().GetSubeKoduMetni());
    });
}

void TGenelDekont::SatirIsle(TBaseARProvider& Saglayici) {
    try {
        reportingFailure([&] {
            const PostedLine line{*this};
            writeMovement(line);
            if (company().MuhHesEnt) addLedgerRecords(line, recordKind(YeniKayit, Saglayici), Saglayici);
        });
    } catch (...) {
        // The provider may already hold records of earlier lines. They are dropped as well, so
        // that a document with a failed line is not posted in part.
        Saglayici.ClearRecords();
        throw;
    }
}

void TGenelDekont::reportingFailure(const std::function<void()>& work) {
    // One engine may serve several lines, so the message of an earlier failure must not outlast
    // it.
    HataMesaji.clear();
    if (!SatirVerisi || !DekontParametreleri || !MuhasebeParametreleri) {
        ShowMessageBox(postingMessage(PostingMessage::missingData), MessageKind::error);
        abortAfterPrompt();
    }

    try {
        // A refusal keeps its own words, while another failure gets the general message with its
        // cause on the next line. Both are raised again, so the caller still has to handle them.
        work();
    } catch (const EPostingRefused& refusal) {
        HataMesaji = refusal.what();
        throw;
    } catch (const std::exception& failure) {
        HataMesaji = postingMessage(PostingMessage::unexplainedFailure) + crlf + failure.what();
        throw;
    }
}

bool TGenelDekont::namesOwnBranch() const {
    return trim(voucherLineOf(*SatirVerisi).SubeGirilecek) == "E" && SubeSecimiVarMi();
}

int TGenelDekont::HareketSubesi() const {
    return namesOwnBranch() ? voucherLineOf(*SatirVerisi).entryBranch : session().GetSubeKodu();
}

EntegRefKey TGenelDekont::removalKey() const {
    // With Islem changed, an old key A1 and a new key A2, the result is A1, under which the
    // earlier postings stand. An added line, or one without an old key, uses EntegRefKey.
    return trim(Islem != LinePosting::added && !EskiEntegRefKey.empty() ? EskiEntegRefKey : EntegRefKey);
}

void TGenelDekont::CariHareketleriniSil() {
    TCariHareketKaydi removal;
    removal.ENT_REF_KEY = removalKey();
    removal.SUBE_KODU = HareketSubesi();
    removal.INC_KEY_NUMBER = -1;
    removal.operation = MovementOperation::remove;
    writeOrRefuse(removal);
}

void TGenelDekont::BankaHareketleriniSil() {
    if (!company().banksIntegrated) return;
    const auto movements = keyCondition(removalKey(), KeyMatch::prefix);
    TXQuery query;
    if (!query.OpenSQL(sql("Select * From BnkHesTra Where {}", movements))) return;

    // Taken out before query is opened again for the account card, which replaces the movement
    // row.
    const auto account = query["KAVHESKODU"].AsString();
    if (!query.OpenSQL(sql("Select * From BnkHesSabitOtr Where KavhesKodu={}", account)))
        throw EAbort{account + postingMessage(PostingMessage::bankAccountUnknown)};
    if (bankAccountCardOf(query).locked)
        throw EPostingRefused{account + postingMessage(PostingMessage::bankAccountLocked)};
    query.ExecSQL(sql("Delete From BnkHesTra Where {}", movements));
}

void TGenelDekont::StokHareketleriniSil() {
    // Only a key that contains $ leads to a deletion of item movements; for others the method ends
    // here.
    if (!contains(removalKey(), "$")) return;
    const auto line = voucherLineOf(*SatirVerisi);
    TXQuery{}.ExecSQL(sql("DELETE FROM STHAR WHERE SUBE_KODU={} AND STHAR_FTIRSIP='Z' AND FISNO = {} AND SIRA = {}",
                          stockBranch(*this), stockSlipNumber(line.Seri_No, std::to_string(line.Dekont_No)),
                          line.Sira_No));
}

} // namespace talvoren
