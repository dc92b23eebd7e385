/*
 * Posts a month's transfers between warehouses to the ledger, with a balancing line for the
 * difference between entries and exits. Calistir reads the grouped movements in branch order and
 * passes each to a Month, which writes its lines, adds up the difference and closes a branch when
 * the next one begins. When postings are made at the head office, the difference runs over all
 * branches and is closed once at the end. The whole run is one transaction, so an exception in any
 * branch leaves nothing committed.
 */
#include "costing/slips/warehouse_transfer_accounting.hpp"

#include "core/data/query.hpp"
#include "core/data/transaction.hpp"
#include "core/parameters/company.hpp"
#include "core/sql/dialect.hpp"
#include "integration/providers/factory.hpp"
#include "platform/base/errors.hpp"
#include "platform/base/numbers.hpp"
#include "stock/costs/cost_source.hpp"

#include <fmt/core.h>

#include <cmath>

namespace talvoren {
namespace {

/// A group of the month's transfers, by the statement's columns.
struct TransferGroup {
    int branch = 0;
    int detailCode = 0;
    double entry = 0;
    double exit = 0;
    double currencyEntry = 0;
    double currencyExit = 0;
    std::string reference;
    std::string slip;
    std::string project;
};

// The columns are read by position and must follow the select in transfers(). The slip and the
// project are optional at its end: with both, the slip is column 8 and the project 9; without the
// slip the project moves up to 8.
TransferGroup groupOf(const TXKavSet& row, TMuhasebelesTipi type) {
    const bool bySlip = type == TMuhasebelesTipi::mhDetayli;
    TransferGroup group{.branch = row.Fields(0).AsInteger(),
                        .detailCode = row.Fields(2).AsInteger(),
                        .entry = row.Fields(3).AsFloat(),
                        .exit = row.Fields(4).AsFloat(),
                        .currencyEntry = row.Fields(5).AsFloat(),
                        .currencyExit = row.Fields(6).AsFloat(),
                        .reference = row.Fields(7).AsString()};
    if (bySlip) group.slip = row.Fields(8).AsString();
    if (session().Proje) group.project = row.Fields(bySlip ? 9 : 8).AsString();
    return group;
}

void setCurrency(TMuhKayit& record, double amount) {
    if (!keepsCurrencyCosts()) return;
    record.FXType = static_cast<std::uint8_t>(company().FirmaDovizTipi);
    // Unsigned: a group with only exits has a negative difference, and the sign is left to the
    // amount.
    record.FXAmount = std::abs(amount);
}

} // namespace

/// The month's run: its provider, its key, and the differences of the branch that is being posted.
class TKavXDepTransMuh::Month {
public:
    explicit Month(const TKavXDepTransMuh& run, DateTime lastDay)
        : run_{run},
          lastDay_{lastDay},
          provider_{TDurvekProviderFactory::CreateProvider(
              {.InTransaction = true, .ExactSearchForIntegrationReferenceKey = true, .WithLog = true})} {
        // One key covers all branches of the run, so old postings are looked up once, and the
        // answer sets the kind of every record.
        provider_->ProcessOldRecord(run_.EntegrasyonAnahtari());
        kind_ = provider_->IsOldRecordFound() ? RecordKind::replacing : RecordKind::added;
    }

    void post(const TransferGroup& group) {
        // Relies on the rows being sorted by branch; a branch that came back later would be closed
        // twice. The first group closes nothing, because current_ is still empty.
        if (current_ && *current_ != group.branch && !run_.EntBilMerkezdeOlus) closeBranch();
        current_ = group.branch;
        // The rounded values are added, the same ones that the lines carry, so the closing line
        // matches what was posted.
        difference_ += amount(group.entry) - amount(group.exit);
        currencyDifference_ += group.currencyEntry - group.currencyExit;
        SatirAktar(group);
    }

    /// The last branch, or the head office for all; a month without transfers still retires its postings.
    void finish() { closeBranch(); }

private:
    void SatirAktar(const TransferGroup& group) {
        // A query of its own, as the rows of the month are still being read by the caller.
        TXQuery accounts;
        accounts.OpenSQL(AddNoLockHint(sql("Select {},{} From StMuhDetay Where Sube_Kodu = {}\r\nAnd Muh_DetayKod = {}",
                                           HesapKolonu(run_.GirisHesapTipi), HesapKolonu(run_.CikisHesapTipi),
                                           group.branch, group.detailCode)));
        auto record = base();
        record.AccountReferenceCode = group.reference;
        record.Description = std::to_string(group.branch) + " Kodlu Şube " +
                             (group.slip.empty() ? std::string{} : group.slip + " Nolu Fiş");
        if (session().Proje) record.ProjectCode = group.project;
        setCurrency(record, group.currencyEntry - group.currencyExit);
        if (run_.EntBilMerkezdeOlus) {
            // The posting goes under the head office here, so the record itself keeps the number
            // of the branch it came from.
            record.Reserved5 = 'E';
            record.Reserved9 = group.branch;
        }
        // Entries are positive on one account and exits negative on the other. As a row has one
        // side only, at most one of these two calls adds a record.
        hand(record, accounts.Fields(0).AsString(), amount(group.entry));
        hand(record, accounts.Fields(1).AsString(), -amount(group.exit));
    }

    // Entries of 100 and exits of 98.50 leave a difference of 1.50, and the line of -1.50 on
    // FarkTransferMuhKodu brings the sum to zero.
    void closeBranch() {
        if (difference_ != 0) {
            auto record = base();
            record.Description = "DEP.TRANS FARKI";
            setCurrency(record, currencyDifference_);
            hand(record, run_.FarkTransferMuhKodu, -difference_);
        }
        // The head office also stands in when the month had no transfers and there is no current
        // branch.
        const int branch = run_.EntBilMerkezdeOlus || !current_ ? company().MerkezSubeKodu : *current_;
        provider_->ProcessNewRecord(std::to_string(branch));
        if (!provider_->GetLastError().empty()) RaiseWarning(provider_->GetLastError());
        // The next branch starts from zero; without this it would carry the difference already
        // posted.
        difference_ = 0;
        currencyDifference_ = 0;
    }

    // A fresh record for each group, so no project, slip or currency is left over from the one
    // before.
    TMuhKayit base() const {
        TMuhKayit record;
        MuhKayitHazirla(record);
        record.OperationCode = operation::journal;
        record.CashCode = noCashBox;
        record.UserId = static_cast<std::int16_t>(session().KullaniciNo);
        record.RecordType = kind_;
        record.IntegrationReferenceKey = run_.EntegrasyonAnahtari();
        record.Date = lastDay_;
        MuhKayitModulSec(record);
        return record;
    }

    void hand(TMuhKayit& record, const std::string& account, double value) {
        record.Code = account;
        record.Amount = value;
        // Drops the empty side of a group as well as amounts that round to zero.
        if (value != 0) provider_->AddRecord(record);
    }

    double amount(double value) const { return RoundDecimal(run_.decimals_[TNDSTip::ndsTutar], value); }

    const TKavXDepTransMuh& run_;
    DateTime lastDay_;
    std::unique_ptr<TBaseARProvider> provider_;
    RecordKind kind_ = RecordKind::added;
    std::optional<int> current_;
    double difference_ = 0;
    double currencyDifference_ = 0;
};

TKavXDepTransMuh::TKavXDepTransMuh(CallerMode mode) : mode_{mode}, decimals_{currentNdsValues()} {}

void TKavXDepTransMuh::Calistir() {
    const int year = parseInteger(YilKodu);
    const int month = parseInteger(AyKodu);
    // The first of the next month less one day: for February 2024, 1 March gives 29 February.
    const auto lastDay = DateTime::of(year, month, 1).plusMonths(1) - 1;
    TXQuery rows;
    Transaction transaction;
    // Declared after the transaction and so destroyed before it.
    Month posting{*this, lastDay};
    for (const auto& row : rows.rows(transfers(year, month))) posting.post(groupOf(row, MuhTipi));
    posting.finish();
    transaction.commit();
}

// The suffix keeps the runs of the three stock kinds apart: for 2024 and 03 the key is the
// module's number, 202403, then 0, 1 or 2, and DEPTRANSMUH. A run for produced items therefore
// does not replace the postings of the others.
std::string TKavXDepTransMuh::EntegrasyonAnahtari() const {
    const char suffix = StokTuruFiltresi == StockKindFilter::withoutProduced ? '0'
                        : StokTuruFiltresi == StockKindFilter::producedOnly  ? '1'
                                                                             : '2';
    return ModulNoMetni() + YilKodu + AyKodu + suffix + "DEPTRANSMUH";
}

SqlText TKavXDepTransMuh::transfers(int year, int month) const {
    // The direction is tested outside the sum, which is valid because sthar_gckod is among the
    // grouped columns.
    const auto movementSum = [](char direction, std::string_view value) {
        return sql("(case when sthar_gckod = {} then sum(sthar_gcmik*{}) else 0 end)", direction, sqlName(value));
    };
    const bool bySlip = MuhTipi == TMuhasebelesTipi::mhDetayli;
    // Added alike to the select, the group by and the order by, which must name the same columns.
    SqlText extra;
    if (bySlip) extra += ",fisno";
    if (session().Proje) extra += ",Proje_Kodu";
    // A null compared with <> is not true, so rows without a mark would be lost if the null were
    // not replaced first.
    const auto warehouseMark = SqlIsNull("sthar.c_yedek6", TFieldType::ftString);

    auto text = sql("Select sthar.sube_kodu,sthar_gckod,stmuhdetay.muh_detaykod,{},{},{},{},Sthar.S_Yedek1{}",
                    movementSum('G', "sthar_nf"), movementSum('C', "sthar_nf"), movementSum('G', "firma_dovtut"),
                    movementSum('C', "firma_dovtut"), extra);
    text.addLine("From STHAR ,stsabit ,stmuhdetay ,StSabitEk where sthar.stok_kodu = stsabit.stok_kodu And "
                 "StSabitEk.stok_kodu = stsabit.stok_kodu and stmuhdetay.sube_kodu = sthar.sube_kodu and "
                 "stmuhdetay.muh_detaykod = stsabit.muh_detaykodu");
    text.addLine(sql("and sthar_ftirsip in ({},{}) and {} <> {}", '8', '9', warehouseMark, 'D'));
    // Transfers made by warehouse slips are the warehouse-slip run's, unless the company posts them here.
    if (!IsSwitchOn("FATURA", "DEPTRANSAMBFISDAHIL")) text.addLine(sql("and {} <> {}", warehouseMark, 'X'));
    // TO_CHAR gives text with leading zeros, so March has to be compared as 03; the other
    // databases compare numbers.
    if (onOracle())
        text.addLine(sql("And TO_CHAR(Sthar_Tarih, 'MM') = {} And TO_CHAR(Sthar_Tarih, 'YYYY') = {}",
                         fmt::format("{:02}", month), fmt::format("{:04}", year)));
    else
        text.addLine(sql("and month(sthar_tarih) = {} and year(sthar_tarih) = {}", month, year));
    text.addLine(MuhtelifTipHarDahEt ? sql("and sthar_htur in ({},{})", 'B', 'D') : sql("and sthar_htur =  {}", 'B'));
    text.addLine(stockKindCondition(StokTuruFiltresi));
    text.addLine("group by sthar.sube_kodu,sthar_gckod,stmuhdetay.muh_detaykod,Sthar.s_yedek1" + extra);
    // The branch has to come first for Month::post. The descending direction puts G before C,
    // entries ahead of exits.
    text.addLine("order by sthar.sube_kodu,sthar_gckod desc,stmuhdetay.muh_detaykod,Sthar.s_yedek1" + extra);
    return text;
}

} // namespace talvoren
