/*
 * Writes and withdraws the account, ledger, bank and stock records of one voucher line. postLine
 * chooses the route by C_M: account and ledger lines build their records here, while bank lines,
 * and whatever is left over as stock, go through the TGenelDekont engine. New records carry the
 * line's present Entegrefkey, and those of the earlier line are found by its own key. The line
 * must therefore be stored, with its key renewed, before it is posted.
 */
#include "finance/vouchers/line/postings.hpp"

#include "core/parameters/company.hpp"
#include "core/sql/value_text.hpp"
#include "finance/vouchers/line/parameters.hpp"
#include "finance/vouchers/posting/common.hpp"
#include "finance/vouchers/posting/posted_line.hpp"
#include "integration/providers/factory.hpp"
#include "platform/base/checked.hpp"

#include <fmt/core.h>

namespace talvoren {
namespace {

constexpr ErrorCode providerFailed{703};

// A result that is false is reported with the account that was locked. For an account's line the
// number returned ends up as its IncKeyNo.
std::int32_t writeOrReport(TMerkez& reporter, const TCariHareketKaydi& movement) {
    const auto result = CariHareketYaz(movement);
    if (!result) reporter.HataVer(postingFailed, "Cari kayıt kilitli.", result.lockedAccount);
    return result.number;
}

/// Those in the bank's or the item's books.
void removeOtherMovements(const VoucherRows& rows, const VoucherLine& stored) {
    // Goes by the side of the stored line, since the present line may have moved to another side.
    if (stored.C_M == lineSide::stock) StokHareketiSil(rows, stored, "Stok hareket kaydı silinirken hata oluştu");
    if (stored.C_M == lineSide::bank && company().banksIntegrated)
        rows.execute(sql("DELETE FROM BnkHesTra WHERE {}", keyCondition(stored.Entegrefkey, KeyMatch::exact)),
                     "Banka hareket kayıdı silinirken hata oluştu.", ErrorCode::deleteFailed);
}

class LinePostings {
public:
    LinePostings(const VoucherRows& rows, const VoucherLine& line) : rows_{rows}, line_{line} {}

    /// The number of the movement.
    std::int32_t CariDekontIsle(const VoucherLine* previous) const {
        // The earlier movement goes before the new one is written, so that a changed line does not
        // count twice on the account.
        removeEarlierMovements(previous);
        const auto number = writeOrReport(rows_.owner(), accountMovement());
        // Without ledger integration the account needs no ledger code, so this return must stay
        // ahead of the lookup.
        if (!company().MuhHesEnt) return number;

        auto record = ownRecord();
        record.Code = CariMuhasebeKoduBul(line_.Kod);
        // The account movement is already written here; it is undone only when the caller rolls
        // its transaction back.
        if (record.Code.empty()) throw Exception{"Cari Muhasebe Kodu ve Entegrasyon kodu bulunamadı "};
        postToLedger(record, previous);
        return number;
    }

    // Earlier movements are removed even when ledger integration is off: the line may have been an
    // account, bank or item line before the change.
    void MuhasebeDekontIsle(const VoucherLine* previous) const {
        removeEarlierMovements(previous);
        if (!company().MuhHesEnt) return;

        auto record = ownRecord();
        record.Code = line_.Kod;
        record.AccountReferenceCode = line_.Referans;
        postToLedger(record, previous);
    }

    /// For a bank account or an item.
    void postThroughEngine(const VoucherLine* previous, std::string_view failure) const {
        // The engine gets pointers to these three queries, so they have to live until SatirIsle
        // returns. It works on the row read back from DEKOTRA, not on the line in memory.
        TXQuery ledgerParameters;
        TXQuery voucherParameters;
        TXQuery row;
        rows_.openLedgerParameters(ledgerParameters);
        rows_.openVoucherParameters(voucherParameters);
        rows_.open(row,
                   sql("SELECT * FROM DEKOTRA WHERE {} AND SIRA_NO = {}", line_.voucher().condition(), line_.Sira_No),
                   "Dekont kayıdı okunurken hata oluştu");

        TGenelDekont engine;
        engine.SatirVerisi = &row;
        engine.DekontParametreleri = &voucherParameters;
        engine.MuhasebeParametreleri = &ledgerParameters;
        engine.MuhRefKullan = company().MuhRef;
        engine.DepoKodu = line_.DEPO_KODU;
        engine.EntegRefKey = line_.Entegrefkey;
        engine.YeniKayit = !previous;
        // The key contains the side and the code, so a change from code 120 to 121 gives the line
        // a new key. The engine needs the old one to reach the earlier postings.
        if (previous) {
            engine.Islem = LinePosting::changed;
            engine.EskiEntegRefKey = previous->Entegrefkey;
            // The engine looks in the branch that the line names now.
            if (previous->C_M == lineSide::stock) removeOtherMovements(rows_, *previous);
        }
        try {
            engine.SatirIsle();
        } catch (const Exception&) {
            // The reason comes from the engine's HataMesaji, on a second line below the failure
            // text; the text of the caught exception is not passed on.
            const auto text = std::string{failure} + crlf + engine.HataMesaji;
            rows_.owner().HataVer(ErrorCode::ruleBroken, text, text);
        }
    }

    /// Records that cannot be found are left to the accountants, with a notice.
    void retireLedgerRecords() const {
        // IsOldRecordFound answers for the key just given to ProcessOldRecord, so it is asked
        // afterwards. For series A, voucher 42 and receipt 17 the notice reads "DK:F A 42 17
        // silindi."
        const auto provider = createProvider();
        provider->ProcessOldRecord(line_.Entegrefkey);
        if (!provider->IsOldRecordFound()) {
            auto notice = commonRecord();
            notice.RecordType = RecordKind::notice;
            notice.Description = fmt::format("DK:F {} {} {} silindi.", line_.Seri_No, line_.Dekont_No, line_.Fisno);
            provider->AddRecord(notice);
        }
        run(*provider);
    }

private:
    /// A line alone closes on the rounding account, where the voucher's other lines cancel it out.
    static std::unique_ptr<TBaseARProvider> createProvider() {
        // InTransaction is set because the caller has the transaction open.
        auto provider = TDurvekProviderFactory::CreateProvider(
            {.InTransaction = true, .ExactSearchForIntegrationReferenceKey = true, .WithLog = true});
        provider->LeavesVoucherOpen = true;
        return provider;
    }

    // Comes last: records have to be added to the provider before ProcessNewRecord is called.
    void run(TBaseARProvider& provider) const {
        rows_.owner().reportingAs(providerFailed, "Entegrasyon kaydı başarısız.",
                                  [&] { provider.ProcessNewRecord(session().GetSubeKoduMetni()); });
    }

    void removeEarlierMovements(const VoucherLine* previous) const {
        if (!previous) return;
        removeAccountMovements(rows_.owner(), previous->Entegrefkey);
        removeOtherMovements(rows_, *previous);
    }

    std::string project() const { return session().Proje ? line_.Proje_Kodu : ""; }
    // Ledger amounts carry their side as a sign: 100 stays 100 on a debit line and becomes -100 on
    // any other.
    double onItsSide(double amount) const { return line_.isDebit() ? amount : -amount; }

    TCariHareketKaydi accountMovement() const {
        auto movement = newVoucherMovement(line_.Kod, line_.Tarih);
        // Without a value date the days count from the line's own date: 1 March with ValorGun 30
        // is due on 31 March.
        movement.VADE_TARIHI = (line_.ValorTrh.isSet() ? line_.ValorTrh : line_.Tarih) + line_.ValorGun;
        movement.BELGE_NO = line_.voucher().documentNumber();
        const bool withReceipt = !line_.Fisno.empty() && !IsSwitchOn("DEKONT", "ACIKLAMA");
        movement.ACIKLAMA = withReceipt ? line_.Fisno + " " + line_.Aciklama1 : line_.Aciklama1;
        // The account takes the gross amount in one movement: 100 with 20 VAT gives 120. The
        // ledger gets the same sum as two records, 100 and 20.
        setSide(movement, line_.isDebit(), line_.Tutar + line_.vatAmount);
        // The movement holds the currency in 8 bits, the line in 16, so only 0 to 255 fits.
        movement.DOVIZ_TURU = narrow<std::uint8_t>(line_.DOVTIP);
        movement.DOVIZ_TUTAR = line_.DOVTUT;
        movement.RAPOR_KODU = company().CrapKod ? FirstCharOf(line_.CRapKod, ' ') : ' ';
        movement.RAPOR_KODU2 = company().CrapKod ? line_.Rapor_Kodu2 : " ";
        movement.MIKTAR = line_.Miktar;
        if (company().PlasiyerVar) movement.PLASIYER_KODU = line_.Plasiyer;
        // removeAccountMovements and unpostLine find the movement by this key alone.
        movement.ENT_REF_KEY = line_.Entegrefkey;
        movement.PROJE_KODU = project();
        return movement;
    }

    TMuhKayit commonRecord() const {
        TMuhKayit record;
        MuhKayitHazirla(record);
        record.OperationCode = operation::journal;
        record.Date = line_.Tarih;
        record.IntegrationReferenceKey = line_.Entegrefkey;
        record.ModulChoice = "PELVANTIS";
        record.ProjectCode = project();
        record.Reserved1 = line_.voucher().documentNumber();
        return record;
    }

    // Leaves Code and Description to the callers. Amount is without VAT, which gets a record of
    // its own.
    TMuhKayit ownRecord() const {
        auto record = commonRecord();
        record.RecordType = RecordKind::added;
        record.DocumentDate = line_.Tarih;
        record.Quantity = line_.Miktar;
        record.Amount = onItsSide(line_.Tutar);
        record.FXType = narrow<std::uint8_t>(line_.DOVTIP);
        record.FXAmount = line_.DOVTUT;
        return record;
    }

    void postToLedger(TMuhKayit record, const VoucherLine* previous) const {
        TXQuery parameters;
        rows_.openVoucherParameters(parameters);
        record.Description = description(parameters, "");

        const auto provider = createProvider();
        if (previous) {
            // The old records are looked up before the new one is added, because the answer
            // decides its kind: replacing when there were some, forTheRecord when there were none.
            provider->ProcessOldRecord(previous->Entegrefkey);
            record.RecordType = provider->IsOldRecordFound() ? RecordKind::replacing : RecordKind::forTheRecord;
        }
        provider->AddRecord(record);
        // The rate decides, not the VAT amount. The VAT record is a copy of this one, so
        // RecordType and Description have to be settled first.
        if (line_.Kdv_Oran > 0) KdvKaydiEkle(record, parameters, *provider);
        run(*provider);
    }

    void KdvKaydiEkle(TMuhKayit record, const TXKavSet& parameters, TBaseARProvider& provider) const {
        // With no VAT account for this rate and side, the copy keeps the code of the main record
        // and the VAT is booked there.
        if (const auto account = vatAccountOf(line_.Kdv_Oran, line_.isDebit()); !isBlank(account))
            record.Code = account;
        record.Description = description(parameters, " KDV.");
        record.Amount = onItsSide(line_.vatAmount);
        // Currency amount and quantity already stand in the main record; repeating them here would
        // count them twice.
        record.FXType = 0;
        record.FXAmount = record.Quantity = 0;
        record.AccountReferenceCode = line_.Referans;
        provider.AddRecord(record);
    }

    // With "Rent", series A and voucher 42, the VAT record reads "Rent SN:A DN:42 KDV."; with
    // slipNumberShown and receipt 17 it has FN:17 in place of DN:42.
    std::string description(const TXKavSet& parameters, const std::string& tag) const {
        const auto switches = voucherSwitchesOf(parameters);
        if (!switches.numbersInDescription) return line_.Aciklama1 + tag;
        const auto shown = switches.slipNumberShown ? "FN:" + line_.Fisno : fmt::format("DN:{}", line_.Dekont_No);
        const auto suffix = " SN:" + line_.Seri_No + " " + shown + tag;
        // Only the free text is shortened, so the numbers and the tag survive. If the field held
        // 50 characters, the 16 of " SN:A DN:42 KDV." would leave 34 for the text.
        return leftText(line_.Aciklama1, decltype(TMuhKayit::Description)::capacity - textLength(suffix)) + suffix;
    }

    // References only: the rows and the line must outlive this object.
    const VoucherRows& rows_;
    const VoucherLine& line_;
};

} // namespace

void postLine(const VoucherRows& rows, VoucherLine& line, const VoucherLine* previous) {
    const LinePostings postings{rows, line};
    // From here on IncKeyNo of the line in memory is the movement's number and no longer
    // identifies its row in DEKOTRA.
    if (line.C_M == lineSide::account)
        line.IncKeyNo = postings.CariDekontIsle(previous);
    else if (line.C_M == lineSide::ledger)
        postings.MuhasebeDekontIsle(previous);
    else if (line.C_M == lineSide::bank)
        postings.postThroughEngine(previous, "Banka kaydı yapılırken hata olustu.");
    else
        postings.postThroughEngine(previous, "Stok kayıdı yapılırken hata olustu.");
}

void unpostLine(const VoucherRows& rows, const VoucherLine& stored) {
    // Whatever its side: the engine posts to an account what it cannot post elsewhere. The key names its branch.
    rows.execute(sql("DELETE FROM TBLCAHAR WHERE {}", keyCondition(stored.Entegrefkey, KeyMatch::exact, "ENT_REF_KEY")),
                 "Cari hareket kaydı silinmeye çalşılırken hata oluştu");
    removeOtherMovements(rows, stored);
    // Uses the stored line, whose key is the one its ledger records were posted under.
    if (company().MuhHesEnt) LinePostings{rows, stored}.retireLedgerRecords();
}

// Finds the movement by branch, slip number and line number, not by key, so it needs the values
// the line was posted with. The entry branch counts only if the line says E and both settings
// allow it: with entryBranch 3 and either setting off, Sube_Kodu is searched.
void StokHareketiSil(const VoucherRows& rows, const VoucherLine& stored, std::string_view failure) {
    const bool elsewhere =
        trim(stored.SubeGirilecek) == "E" && SubeSecimiVarMi() && IsSwitchOn("DEKONT", "STOKSUBEGIRILECEK");
    rows.execute(sql("DELETE FROM TBLSTHAR WHERE SUBE_KODU={} AND STHAR_FTIRSIP='Z' AND FISNO = {} AND SIRA = {}",
                     elsewhere ? stored.entryBranch : stored.Sube_Kodu,
                     stockSlipNumber(stored.Seri_No, std::to_string(stored.Dekont_No)), stored.Sira_No),
                 failure);
}

// Sends a removal through the same writer as a posting, with nothing but the key filled in. Given
// a voucher's key instead of a line's, it reaches the movements of all its lines.
void removeAccountMovements(TMerkez& reporter, const std::string& key) {
    TCariHareketKaydi removal;
    removal.operation = MovementOperation::remove;
    removal.ENT_REF_KEY = key;
    writeOrReport(reporter, removal);
}

} // namespace talvoren
