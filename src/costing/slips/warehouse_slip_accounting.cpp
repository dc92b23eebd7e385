/*
 * Posts the warehouse movements of a month or a day to the ledger through an accounting provider,
 * branch by branch. Calistir fixes the period first, since the rights check, the statements and
 * the record date all read it, and then sends each branch down the by-slip or the cumulative path.
 * Both paths open a transaction and a Branch, which looks for earlier postings under the branch's
 * key, hand it lines of opposite sign for the item's account and the movement's, and then finish
 * and commit. The branches share one provider, so a Branch clears the provider's records when it
 * goes.
 */
#include "costing/slips/warehouse_slip_accounting.hpp"

#include "core/data/query.hpp"
#include "core/data/record_table.hpp"
#include "core/data/transaction.hpp"
#include "core/localisation/localization_convert.hpp"
#include "core/parameters/company.hpp"
#include "core/rights/rights.hpp"
#include "core/services/message_box.hpp"
#include "core/services/messages.hpp"
#include "core/sql/dialect.hpp"
#include "integration/providers/factory.hpp"
#include "integration/services/posting_rules.hpp"
#include "platform/base/errors.hpp"
#include "platform/base/numbers.hpp"
#include "platform/base/text.hpp"
#include "stock/costs/cost_source.hpp"

#include <cmath>
#include <exception>

namespace talvoren {
namespace {

// Used both to look up the message texts and, with slipProgram, to check the user's rights.
constexpr int slipModule = 1;
constexpr int slipProgram = 21;
/// The lookup library's kind of a warehouse slip's line description.
constexpr int descriptionKind = 133;

// Numbers of texts that text() fetches for slipModule; a changed value shows another message.
enum MessageNumber : int {
    notPostedText = 175,
    slipsText = 305,
    postingFailedText = 306,
    stoppedText = 307,
    branchesDoneText = 1253,
    undoneText = 1469,
    bySlipText = 2106,
    dayOutOfRangeText = 2838,
    noDateText = 2839,
    refusedText = 2840,
};

std::string text(MessageNumber number) {
    return ModuleMessageText(number, slipModule);
}

// Shows the message and then leaves through abortAfterPrompt, so a caller needs no return after
// it.
[[noreturn]] void refuse(MessageNumber number) {
    ShowMessageBox(text(number), MessageKind::error);
    abortAfterPrompt();
}

/// The provider could not write a branch's lines.
class EPostingFailed : public EKavrinWarning {
public:
    EPostingFailed() : EKavrinWarning{text(postingFailedText)} {}
};

// The session's branch comes first and is there even when the company's list is empty.
std::vector<int> branchesOf(bool all) {
    std::vector<int> branches{session().GetSubeKodu()};
    if (all) branches.insert(branches.end(), company().SubeListesi.begin(), company().SubeListesi.end());
    return branches;
}

/// With the company's currency when costs are kept in it too.
void setCurrency(TMuhKayit& record, double amount) {
    // Without currency costs both fields stay as MuhKayitHazirla left them.
    if (!keepsCurrencyCosts()) return;
    record.FXType = static_cast<std::uint8_t>(company().FirmaDovizTipi);
    record.FXAmount = amount;
}

/// The description of a by-slip line: the slip text, the project or expense, and the group bounds.
std::string slipLineDescription(const TKavXAmbMuhFis& run, TXKavSet& row) {
    // Field 2 is the project code or the expense code, depending on the statement that
    // bySlipStatement built.
    const auto code = row.Fields(2).AsString();
    const auto bounds = run.GrupKod1 + " " + run.GrupKod2;
    std::string description = text(slipsText) + " " + code + " " + bounds;
    if (!session().Proje) {
        const auto full = text(slipsText) + " " + code + "  " + bounds;
        // The line holds 50 characters, and full already counts the two blanks that surround the
        // expense's description. If full takes 38, the description is cut to 12 and the line is
        // exactly 50; with no room left it is dropped, so that the group bounds are kept as far as
        // possible.
        const int room = 50 - textLength(full);
        description = room > 0
                          ? text(slipsText) + " " + code + " " + leftText(row.Fields(4).AsString(), room) + " " + bounds
                          : full;
    }
    // Cut after the lookup, because the text that comes back, and the longer one of a project,
    // have not been held to 50 here.
    return leftText(CariMuhAciklamaAl(descriptionKind, row, description), 50);
}

/// The code after "R:" of an expense's description, else the movement's reference, else 9011.
std::string slipReferenceCode(TXKavSet& row) {
    // With projects, field 7 is the movement's s_yedek1 and field 4 the project's ref_kod; the
    // switch picks between them. Without projects field 4 is the expense's description, which is
    // searched below.
    if (session().Proje)
        return IsSwitchOn("FATURA", "AMBARMUHSATIRREFKOD") ? row.Fields(7).AsString() : row.Fields(4).AsString();
    const auto description = row.Fields(4).AsString();
    // "Cleaning R:1234 yard" gives "1234": the four characters after the mark, or fewer when the
    // text ends sooner.
    if (const auto mark = description.find("R:"); mark != std::string::npos) return description.substr(mark + 2, 4);
    const auto reference = row.Fields(7).AsString();
    return reference.empty() ? "9011" : reference;
}

// Both bounds are inclusive, and either can stand alone.
SqlText groupBounds(const TKavXAmbMuhFis& run) {
    SqlText bounds;
    if (!run.GrupKod1.empty()) bounds += sql(" and stsabit.grup_kodu >= {}", run.GrupKod1);
    if (!run.GrupKod2.empty()) bounds += sql(" and stsabit.grup_kodu <= {}", run.GrupKod2);
    return bounds;
}

/// The exits of each slip, item accounting code and movement account, with their cost and their price.
SqlText bySlipStatement(const TKavXAmbMuhFis& run, DateTime start, DateTime end, const SqlText& slips, int branch) {
    // The item's account column is chosen by name from HesapTipi, and the same text goes into the
    // select and the group by, which have to agree.
    const auto account = sql("stmuhdetay.{}", HesapKolonu(run.HesapTipi));
    const bool projects = session().Proje;
    auto text = projects ? sql("select {}, sthar.Muh_kodu,sthar.proje_kodu, sthar.fisno, proje.ref_kod, ", account)
                         : sql("select {}, sthar.Muh_kodu, sthar.ekalan,  sthar.fisno, masraf.aciklama, ", account);
    // The columns are read by position, so both selects must keep one order: 0 the item's account,
    // 1 the movement's, 2 the project or expense code, 3 the slip, 4 the reference or description,
    // 5 the quantity, 6 and 9 the two amounts, 7 s_yedek1 and 11 the direction. A column put in
    // between would shift every one after it. Only DOVMAL and GDOVMAL are read by name.
    text += "sum(sthar_gcmik), sum(sthar_gcmik * sthar_iaf), sthar.s_yedek1 ,SUM(STHAR_GCMIK * FIRMA_DOVMAL) "
            "DOVMAL,sum(sthar_gcmik * sthar_nf), sum(sthar_gcmik * firma_dovtut) GDOVMAL, STHAR_GCKOD";
    text.addLine(projects ? SqlText{"from stsabit, sthar, proje, stmuhdetay,stsabitek "}
                          : SqlText{"from stsabit, sthar, masraf, stmuhdetay,stsabitek "});
    text.addLine(sql(" where sthar.sthar_tarih >= {} and sthar.sthar_tarih <= {}", sqlDate(start), sqlDate(end)));
    text += slips;
    text.addLine(projects ? sql(" and (sthar.SThar_HTUR = {}) And (sthar.c_yedek6 = {}) and sthar.sthar_sip_turu = {}",
                                'C', 'X', 'M')
                          : SqlText{" and sthar.SThar_HTUR IN ('C','J','D','H')"});
    // Without the switch only exits are selected; the entry side of FisBazliSatirAktar has rows
    // only when it is on.
    if (!IsSwitchOn("FATURA", "AMBARGIRIS")) text += " and sthar.sthar_gckod = 'C'";
    // Items whose code begins with HIZ are left out here; the cumulative statement has no such
    // condition.
    text += sql(" and not (sthar.stok_kodu like 'HIZ%') and stsabit.stok_kodu = sthar.stok_kodu and sthar.sube_kodu = "
                "{} and stmuhdetay.muh_detaykod = stsabit.muh_detaykodu",
                branch);
    // An inner join: a movement whose project or expense code has no card gives no row.
    text += projects ? SqlText{" and proje.proje_kodu = sthar.proje_kodu"} : SqlText{" and masraf.mkod = sthar.ekalan"};
    text += groupBounds(run);
    // Accounts are kept per branch, so the detail row must be of the movement's own branch;
    // otherwise a movement would be counted once for each branch that has the detail code.
    text += " AND (STSABIT.STOK_KODU = STSABITEK.STOK_KODU)" + stockKindCondition(run.StokTuruFiltresi) +
            " And StMuhDetay.Sube_Kodu = Sthar.Sube_Kodu";
    // Every selected column that is not a sum has to stand here. As the direction is one of them,
    // the entries and exits of one slip come as separate rows.
    text.addLine(projects ? sql(" group by {}, sthar.muh_kodu, sthar.proje_kodu, sthar.fisno, proje.ref_kod, "
                                "sthar.s_yedek1,sthar_gckod",
                                account)
                          : sql(" group by {},Sthar.Muh_kodu, sthar.ekalan, sthar.fisno, masraf.aciklama, "
                                "sthar.s_yedek1,sthar_gckod",
                                account));
    return text;
}

/// Exits count positive, entries negative.
SqlText IsaretliToplam(const SqlText& expression) {
    // The expression is put in twice, once for each sign. An exit of 5 counts 5 and an entry of 2
    // counts -2.
    return sql("Sum(CASE WHEN STHAR_GCKOD = 'C'     THEN {0} ELSE (-1) * {0} End)", expression);
}

/// The period's sums for each account of one side: the movement's account, or the item's.
SqlText KumuleSorgu(const TKavXAmbMuhFis& run, DateTime start, DateTime end, const SqlText& slips, int branch,
                    const SqlText& account) {
    // The account argument brings its own comma and is the first column, or the first of the group
    // by. The direction is grouped too, so entries do not net against exits: an entry group simply
    // has a negative sum. The join to muplan drops movements whose account is not found there.
    auto text = sql("Select {0}sthar.S_YEDEK1 REFKOD,sthar.proje_kodu PROJEKODU,{1} MIKTOPLAM, {2} TLMAL, {3} DOVMAL,  "
                    "STHAR_GCKOD  From  stsabit{4}, sthar{4}, stsabitek{4}, stmuhdetay{4}, muplan{4} where "
                    "sthar.sthar_tarih >= {5} and sthar.sthar_tarih <= {6} and sthar.SThar_HTUR IN ('A','B', 'C', 'D', "
                    "'E', 'F')  and sthar.sthar_sip_turu = 'M'  and sthar.sube_kodu = {7} and stsabit.stok_kodu = "
                    "sthar.stok_kodu and sthar.muh_kodu = muplan.hesap_kodu and stmuhdetay.muh_detaykod = "
                    "stsabit.muh_detaykodu and stmuhdetay.sube_kodu = sthar.sube_kodu",
                    account, IsaretliToplam("Sthar_GCMIK"), IsaretliToplam("STHAR_GCMIK * STHAR_NF"),
                    IsaretliToplam("STHAR_GCMIK * FIRMA_DOVMAL"), NoLockHint(), sqlDate(start), sqlDate(end), branch);
    if (!run.GrupKod1.empty()) text += sql(" And stsabit.grup_kodu >= {}", run.GrupKod1);
    if (!run.GrupKod2.empty()) text += sql(" And stsabit.grup_kodu <= {}", run.GrupKod2);
    text += " AND (STSABIT.STOK_KODU = STSABITEK.STOK_KODU)" + stockKindCondition(run.StokTuruFiltresi) + slips;
    text += sql(" Group By {} sthar.s_yedek1, sthar.proje_kodu, STHAR.STHAR_GCKOD", account);
    return text;
}

/// A summed line of the cumulative statement; its accounts come by position.
struct CumulativeLine {
    double amount = 0;
    double currencyAmount = 0;
    double quantity = 0;
    std::string direction;
    std::string referenceCode;
    std::string projectCode;
};

CumulativeLine cumulativeLineOf(const TXKavSet& row) {
    using L = CumulativeLine;
    // Static, so the table of names and members is built once and serves every row.
    static const RecordTable<L> table{
        {"TLMAL", &L::amount},          {"DOVMAL", &L::currencyAmount}, {"MIKTOPLAM", &L::quantity},
        {"STHAR_GCKOD", &L::direction}, {"REFKOD", &L::referenceCode},  {"PROJEKODU", &L::projectCode},
    };
    CumulativeLine line;
    table.load(row, line);
    return line;
}

} // namespace

/// What every line of a branch's run carries.
class TKavXAmbMuhFis::Branch {
public:
    Branch(TKavXAmbMuhFis& run, int branch) : run_{run}, branch_{branch} {
        auto& provider = *run_.provider_;
        // The old postings are looked up before anything else, as IsOldRecordFound below answers
        // for this key and decides whether the branch's lines replace or add.
        provider.ProcessOldRecord(run_.EntegrasyonAnahtari(branch));
        MuhKayitHazirla(record_);
        record_.OperationCode = operation::journal;
        record_.CashCode = noCashBox;
        record_.UserId = static_cast<std::int16_t>(session().KullaniciNo);
        record_.RecordType = provider.IsOldRecordFound() ? RecordKind::replacing : RecordKind::added;
        record_.IntegrationReferenceKey = run_.EntegrasyonAnahtari(branch);
        record_.Date = run_.BitTarih;
    }
    // A branch that failed must not leave its records to the next run of the same worker.
    ~Branch() { run_.provider_->ClearRecords(); }
    Branch(const Branch&) = delete;
    Branch& operator=(const Branch&) = delete;

    // One record serves all the lines of the branch. A field that a row does not set keeps the
    // value of the row before, so whatever can differ must be set for each row.
    TMuhKayit& record() { return record_; }
    double amount(double value) const { return RoundDecimal(run_.decimals_[TNDSTip::ndsTutar], value); }
    // The quantity loses its sign; the direction is told by the reference code and the sign of the
    // amount.
    double quantity(double value) const { return RoundDecimal(run_.decimals_[TNDSTip::ndsMiktar], std::abs(value)); }

    void hand(const std::string& account, double amount, const std::string& description) {
        record_.Code = account;
        record_.Amount = amount;
        record_.Description = description;
        // A line whose rounded amount is zero is not handed over, even if it has a quantity.
        if (amount != 0) run_.provider_->AddRecord(record_);
    }

    // Called also when no row was found, so that postings of an earlier run under the key do not
    // outlive their slips. The provider reports failure by its error text, which is turned into an
    // exception here to keep the caller from committing.
    void finish() {
        auto& provider = *run_.provider_;
        provider.ProcessNewRecord(std::to_string(branch_));
        if (!provider.GetLastError().empty()) throw EPostingFailed{};
    }

private:
    TKavXAmbMuhFis& run_;
    int branch_;
    TMuhKayit record_;
};

TKavXAmbMuhFis::TKavXAmbMuhFis(CallerMode mode)
    : mode_{mode},
      decimals_{currentNdsValues()},
      provider_{TDurvekProviderFactory::CreateProvider(
          {.InTransaction = true, .ExactSearchForIntegrationReferenceKey = true, .WithLog = true})} {}

TKavXAmbMuhFis::~TKavXAmbMuhFis() = default;

void TKavXAmbMuhFis::Calistir() {
    // Only a coarse range: 31 for a month of 30 days passes here and is left to setPeriod.
    if (Gun < 0 || Gun > 255) refuse(dayOutOfRangeText);
    setPeriod();
    // After setPeriod, because the check asks about the period's last day.
    if (mode_ == CallerMode::automation) checkRights();
    // Holds the first failure of the by-slip path while the other branches go on; later ones have
    // shown their message but are not kept. The cumulative path does not use it: its exception
    // leaves the loop at once.
    std::exception_ptr failure;
    for (const int branch : branchesOf(SubelerDahil)) {
        if (!AmbFisNoKirilimliAktar) {
            KumuleAktar(branch);
            continue;
        }
        try {
            FisBazliAktar(branch);
        } catch (const std::exception&) {
            if (!failure) failure = std::current_exception();
        }
    }
    // Ahead of the closing message, which therefore appears only when every branch was posted.
    if (failure) std::rethrow_exception(failure);
    if (SubelerDahil) ShowMessageBox(text(branchesDoneText), MessageKind::information);
}

// With Yil 2024, Ay 3, Gun 5 and branch 1 the key is the module's number, then 20240305, 00001 and
// AMBARMUH. For a whole month Yil and Ay go in as they stand, so a month must be given in the same
// text each time for a new run to find its earlier postings. A day's run and a month's run have
// different keys and do not replace each other.
std::string TKavXAmbMuhFis::EntegrasyonAnahtari(int branch) const {
    const auto period =
        Gun != 0 ? PadLeft(Yil, 4, '0') + PadLeft(Ay, 2, '0') + PadLeft(std::to_string(Gun), 2, '0') : Yil + Ay;
    return ModulNoMetni() + period + PadLeft(std::to_string(branch), 5, '0') + "AMBARMUH";
}

void TKavXAmbMuhFis::setPeriod() {
    const auto month = replaceAll(Ay, "_", "");
    const auto year = replaceAll(Yil, ".,_", "");
    if (Gun == 0) {
        BasTarih = LocalizationConvert::EncodeDateText(year, month, "1");
        // Both ends belong to the period, as the statements compare with >= and <=.
        BitTarih = LocalizationConvert::EndOfMonth(BasTarih);
        return;
    }
    // A day that the month does not have ends here and is refused with its own message.
    try {
        BasTarih = LocalizationConvert::EncodeDateText(year, month, std::to_string(Gun));
    } catch (const std::exception&) {
        refuse(noDateText);
    }
    BitTarih = BasTarih;
}

void TKavXAmbMuhFis::checkRights() const {
    if (AmbFisNoKirilimliAktar) ShowMessageBox(text(bySlipText), MessageKind::information);
    if (!KullaniciTarihKontrol(slipModule, slipProgram, RightOperation::update, BitTarih, ShowMessage::yes))
        refuse(refusedText);
}

void TKavXAmbMuhFis::FisBazliAktar(int branch) {
    TXQuery rows;
    // Opened before the transaction and outside the try, so a failing statement reaches Calistir
    // without either of the messages below.
    rows.OpenSQL(bySlipStatement(*this, BasTarih, BitTarih, FisNoFiltresi(), branch));
    try {
        Transaction transaction;
        Branch lines{*this, branch};
        for (auto& row : rows) FisBazliSatirAktar(lines, row);
        lines.finish();
        transaction.commit();
    } catch (const EPostingFailed&) {
        ShowMessageBox(text(postingFailedText), MessageKind::information);
        throw;
    } catch (const std::exception&) {
        ShowMessageBox(text(notPostedText) + " " + text(undoneText), MessageKind::information);
        throw;
    }
}

void TKavXAmbMuhFis::FisBazliSatirAktar(Branch& lines, TXKavSet& row) {
    const bool exit = row.Fields(11).AsString() == "C";
    // An exit of 100 gives -100 for the item's account and 100 for the movement's; an entry of 100
    // gives the reverse. Exits take the sum with sthar_iaf in field 6, entries the one with
    // sthar_nf in field 9, and the currency sum below is chosen in the same way.
    const double amount = exit ? -lines.amount(row.Fields(6).AsFloat()) : lines.amount(row.Fields(9).AsFloat());
    auto& record = lines.record();
    record.ReferenceCode = exit ? "AC" : "AG";
    setCurrency(record, exit ? row["DOVMAL"].AsFloat() : row["GDOVMAL"].AsFloat());
    record.AccountReferenceCode = slipReferenceCode(row);
    record.Quantity = lines.quantity(row.Fields(5).AsFloat());
    if (session().Proje) record.ProjectCode = row.Fields(2).AsString();
    record.DocumentDate = BitTarih;
    MuhKayitModulSec(record);
    // Both lines carry the same rounded amount with opposite signs, so each pair balances.
    lines.hand(row.Fields(0).AsString(), amount, slipLineDescription(*this, row));
    lines.hand(row.Fields(1).AsString(), -amount, slipLineDescription(*this, row));
}

void TKavXAmbMuhFis::KumuleAktar(int branch) {
    try {
        Transaction transaction;
        Branch lines{*this, branch};
        TXQuery rows;
        // The place in the array is the pass: 0 for the movement's account, 1 for the item's. The
        // commas belong to the text, because KumuleSorgu sets it directly before the next column.
        const SqlText accounts[]{"sthar.muh_kodu,", sql("stmuhdetay.{},", HesapKolonu(HesapTipi))};
        for (const int pass : {0, 1})
            for (auto& row : rows.rows(KumuleSorgu(*this, BasTarih, BitTarih, FisNoFiltresi(), branch, accounts[pass])))
                KumuleSatirAktar(lines, row, pass);
        lines.finish();
        transaction.commit();
    } catch (const std::exception&) {
        ShowMessageBox(text(stoppedText), MessageKind::information);
        throw;
    }
}

void TKavXAmbMuhFis::KumuleSatirAktar(Branch& lines, TXKavSet& row, int pass) {
    const auto line = cumulativeLineOf(row);
    const double amount = lines.amount(line.amount);
    auto& record = lines.record();
    record.ReferenceCode = line.direction == "C" ? "AC" : "AG";
    record.AccountReferenceCode = line.referenceCode;
    record.Quantity = lines.quantity(line.quantity);
    setCurrency(record, line.currencyAmount);
    record.ProjectCode = line.projectCode;
    MuhKayitModulSec(record);
    const auto description = Aciklama.empty() ? text(slipsText) : Aciklama;
    // Exits are positive in the statement, so exits of 100 put 100 on the movement's account in
    // pass 0 and -100 on the item's in pass 1. An entry sum of -30 puts -30 and 30, the same sides
    // as in the by-slip path.
    lines.hand(row.Fields(0).AsString(), pass == 0 ? amount : -amount,
               leftText(CariMuhAciklamaAl(descriptionKind, row, description), 50));
}

// Trimming serves only the test for blank; the bound itself goes in as it was given.
SqlText TKavXAmbMuhFis::FisNoFiltresi() const {
    SqlText filter;
    if (!trim(FisNoBas).empty()) filter += sql(" and Sthar.Fisno>={}", FisNoBas);
    if (!trim(FisNoBit).empty()) filter += sql(" and Sthar.Fisno<={}", FisNoBit);
    return filter;
}

} // namespace talvoren
