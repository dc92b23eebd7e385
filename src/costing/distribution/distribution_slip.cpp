/*
 * Shares the month's account balances out over their targets and posts the result as a ledger
 * voucher. The constructor reads the accounting switches; Calistir then sets the decimals, the
 * project switch and the month, which the later steps rely on. Inside one transaction the
 * definitions are read in source order, shareOut turns each group's balance into amounts gathered
 * in shares_, and writeVoucher stores these in TMPDAGIT and as pairs of ledger lines. SIRA carries
 * the next line number through the run and also decides whether a voucher header is written.
 */
#include "costing/distribution/distribution_slip.hpp"

#include "core/data/internal_log.hpp"
#include "core/data/procedure_call.hpp"
#include "core/data/query.hpp"
#include "core/data/record_table.hpp"
#include "core/data/transaction.hpp"
#include "core/localisation/localization_convert.hpp"
#include "core/parameters/company.hpp"
#include "core/rights/rights.hpp"
#include "core/services/message_box.hpp"
#include "core/services/messages.hpp"
#include "core/sql/dialect.hpp"
#include "costing/slips/slip_accounts.hpp"
#include "integration/records/reference_key.hpp"
#include "platform/base/errors.hpp"
#include "platform/base/letter_case.hpp"
#include "platform/base/numbers.hpp"
#include "platform/base/text.hpp"

#include <cmath>

namespace talvoren {
namespace {

constexpr int ledgerModule = 12;
constexpr int distributionProgram = 23;
constexpr std::string_view logName = "Muhasebe";
constexpr std::string_view headerText = "Yardimci Servis Dağıtım Fişi";
/// The project of every line when the company uses projects but the run does not follow them.
constexpr std::string_view noProject = "99999999";

enum MessageNumber : int {
    hasLinesText = 435,
    logSlipText = 454,
    logNumberText = 456,
    logDateText = 475,
    logFromText = 476,
    logToText = 477,
    doneText = 657,
    failedText = 668,
    logFromSlipText = 1261,
    logToSlipText = 1262,
    branchNumberText = 1720,
    dateRefusedText = 1721,
    noNumberText = 1722,
};

std::string text(MessageNumber number) {
    return ModuleMessageText(number, ledgerModule);
}

/// A definition number as the client gave it: digits, or else the bound that stands for "any".
int rangeBound(const std::string& digits, int empty, int otherwise) {
    // The digit test comes first, so parseInteger is reached only with a non-empty string of
    // digits.
    if (!TumKarakterlerIcinde("0123456789", digits)) return otherwise;
    return digits.empty() ? empty : parseInteger(digits);
}

DistributionDefinition definitionOf(const TXKavSet& row) {
    using D = DistributionDefinition;
    // The nine account columns use functions because they fill members of the nested accounts,
    // which a plain member pointer of the definition does not reach.
    static const RecordTable<D> table{
        {"KAYNAKKODU", [](auto& definition) -> auto& { return definition.source.code; }},
        {"KAYNAKREFKOD", [](auto& definition) -> auto& { return definition.source.reference; }},
        {"KAYNAKPROJE", [](auto& definition) -> auto& { return definition.source.project; }},
        {"DAGITIMKODU", [](auto& definition) -> auto& { return definition.target.code; }},
        {"DAGITIMREFKOD", [](auto& definition) -> auto& { return definition.target.reference; }},
        {"DAGITIMPROJE", [](auto& definition) -> auto& { return definition.target.project; }},
        {"ALACAKKODU", [](auto& definition) -> auto& { return definition.credit.code; }},
        {"ALACAKREFKOD", [](auto& definition) -> auto& { return definition.credit.reference; }},
        {"ALACAKPROJE", [](auto& definition) -> auto& { return definition.credit.project; }},
        {"ORAN", &D::ORAN},
        {"MIKTAR", &D::MIKTAR},
        {"ACIKLAMA", &D::ACIKLAMA},
    };
    DistributionDefinition definition;
    table.load(row, definition);
    return definition;
}

/// The letters of MUHAPRM that a distribution slip takes.
struct LedgerSwitches {
    std::string references;    ///< REF: 'E' when accounts are kept by reference code too.
    std::string branchNumbers; ///< Yedek3: 'E' when a voucher's number begins with its branch.
};

const RecordTable<LedgerSwitches>& ledgerSwitchColumns() {
    static const RecordTable<LedgerSwitches> table{
        {"REF", &LedgerSwitches::references},
        {"Yedek3", &LedgerSwitches::branchNumbers},
    };
    return table;
}

SqlText branchCondition() {
    // The text begins with And and is meant to be appended to a WHERE clause. When vouchers are
    // not kept by branch it is empty and the query covers all branches.
    return company().vouchersByBranch ? sql(" And {}", session().KapsamKosulu()) : SqlText{};
}

} // namespace

TKavXDagFis::TKavXDagFis(CallerMode mode) : mode_{mode} {
    TXQuery parameters;
    // Without a parameter row the defaults stay: no reference codes, and 'H' as the voucher number
    // letter.
    if (!parameters.OpenSQL("select * from muhaprm")) return;
    LedgerSwitches read;
    ledgerSwitchColumns().load(parameters, read);
    // Trimmed and put in upper case first, so "e " counts as 'E'.
    parts_.references = upperAscii(trim(read.references)) == "E";
    const auto letter = upperAscii(trim(read.branchNumbers));
    voucherNumberLetter_ = letter.empty() ? 'H' : letter[0];
}

void TKavXDagFis::Calistir() {
    // These three are set at each run and not in the constructor, because the date is filled in
    // afterwards. month_ must be known before takeNextLine, which looks for lines of that month.
    decimals_ = programNdsValues(ledgerModule, distributionProgram);
    parts_.projects = session().Proje;
    month_ = std::stoi(LocalizationConvert::MonthStr(FisTarih));
    if (mode_ == CallerMode::automation) checkInputs();
    // Outside the try block, so a user who declines to extend a voucher does not get the failure
    // message.
    takeNextLine();
    try {
        distribute();
    } catch (const std::exception&) {
        WriteInternalLog(logName, text(failedText));
        ShowMessageBox(text(failedText), MessageKind::information);
        // Rethrown after the message, so the caller also learns that nothing was posted.
        throw;
    }
    WriteInternalLog(logName, text(doneText));
    ShowMessageBox(text(doneText), MessageKind::information);
}

void TKavXDagFis::checkInputs() const {
    if (company().vouchersByBranch && !SubeKoduAnahtarUyumlu(Fisno, std::string(1, voucherNumberLetter_)))
        RaiseWarning(text(branchNumberText));
    if (!KullaniciTarihKontrol(ledgerModule, distributionProgram, RightOperation::insert, FisTarih, ShowMessage::no))
        RaiseWarning(text(dateRefusedText));
    if (Fisno.empty()) RaiseWarning(text(noNumberText));
}

// A voucher that has lines already goes on from its last one, once the user agrees.
void TKavXDagFis::takeNextLine() {
    TXQuery lines;
    lines.OpenSQL(
        sql("SELECT MAX(SIRA) FROM MUHFIS WHERE (FISNO={}) AND (AY_KODU={}){}", Fisno, month_, branchCondition()));
    const int last = lines.Fields(0).AsInteger();
    // With a last line of 7 the run goes on at 8 and writes no header. A last line of 0 means that
    // the voucher is new: SIRA becomes 1, no question is asked and the first posted line brings
    // the header with it.
    SIRA = last + 1;
    if (last != 0 && !askUser(Fisno + text(hasLinesText), MessageKind::question)) abortAfterPrompt();
}

void TKavXDagFis::distribute() {
    Transaction transaction;
    TXQuery work;
    // TmpDagit holds the shares of the latest run in the session's scope. Clearing it inside the
    // transaction ties the removal of the old rows to the success of the new voucher.
    work.ExecSQL(sql("Delete from TmpDagit Where {}", session().KapsamKosulu()));
    WriteInternalLog(logName, text(logSlipText) + text(logDateText) + LocalizationConvert::DateToStr(FisTarih) +
                                  text(logNumberText) + Fisno + text(logFromText) + BasIslemSiraNo + text(logToText) +
                                  BitIslemSiraNo + text(logFromSlipText) + BasDagFisNo + text(logToSlipText) +
                                  BitDagFisNo);
    // The shares are a member, so a second run on the same object would otherwise add to the
    // amounts of the first.
    shares_.clear();
    shareOut(definitions());
    writeVoucher();
    transaction.commit();
}

std::vector<DistributionDefinition> TKavXDagFis::definitions() const {
    int start = rangeBound(BasIslemSiraNo, 0, 0);
    int end = rangeBound(BitIslemSiraNo, 65565, 65535);
    // Bounds given in reverse are accepted: 20 to 10 reads the definitions 10 to 20.
    if (end < start) std::swap(start, end);
    auto text = sql("SELECT * FROM DAGITIM WHERE (ISLEMSIRANO BETWEEN {} AND {})", start, end);
    if (!BasDagFisNo.empty()) text.addLine(sql("AND (FISNO >= {})", BasDagFisNo));
    if (!BitDagFisNo.empty()) text.addLine(sql("AND (FISNO <= {})", BitDagFisNo));
    // shareOut starts a new group whenever the source changes from one row to the next. Without
    // this order a source could come up as several groups, and its balance would be shared out
    // more than once.
    text.addLine("ORDER BY KAYNAKKODU,KAYNAKREFKOD,KAYNAKPROJE");
    TXQuery query;
    std::vector<DistributionDefinition> rows;
    for (const auto& row : query.rows(text)) rows.push_back(definitionOf(row));
    return rows;
}

// Each source group shares its balance out over its rows; the last row of a group whose percentages come to 100
// takes the rest, so that the rounded shares add up to the balance.
void TKavXDagFis::shareOut(std::span<const DistributionDefinition> rows) {
    const int amountDecimals = decimals_[TNDSTip::ndsTutar];
    const bool byPercentage = DagitimTuru == TDagFisTip::dftOransal;
    const bool textFromTable = IsSwitchOn("MUHASEBE", "FISACKTABLO");
    // Empty until the first row, which therefore always opens a group.
    std::optional<DistributionAccount> group;
    double balance = 0, givenOut = 0, percentages = 0, percentagesGivenOut = 0, quantities = 0;
    int groupRows = 0, rowsHandled = 0;
    for (std::size_t index = 0; index < rows.size(); ++index) {
        const auto& row = rows[index];
        if (!group || AyniKaynakMi(row, *group, parts_)) {
            group = row.source;
            const bool byProject = parts_.projects && ProjeKoduKontYapilsin;
            groupRows = 0, quantities = 0, percentages = 0, rowsHandled = 0, percentagesGivenOut = 0, givenOut = 0;
            // The group's totals are needed before its first share can be worked out, so they are
            // gathered from the whole list when the group opens. The balance is likewise asked for
            // once per group and not once per row.
            for (const auto& other : rows)
                if (other.source.code == group->code &&
                    (!parts_.references || other.source.reference == group->reference) &&
                    (!byProject || other.source.project == group->project))
                    ++groupRows, quantities += other.MIKTAR, percentages += other.ORAN;
            balance = balanceOf(*group);
        }
        // A source without a balance produces no shares and so no ledger lines.
        if (balance == 0) continue;
        if (byPercentage && row.ORAN > 0) {
            double share = 0;
            // With a balance of 0.10, two decimals and percentages of 33.3, 33.3 and 33.4, the
            // first two rows get 0.03 each and the closing row gets 0.10 - 0.06 = 0.04. Its own
            // percentage would give 0.03 and lose 0.01.
            if (GrupSonuMu(rows, index, percentages, parts_)) {
                share = RoundDecimal(amountDecimals, balance - givenOut);
                givenOut = 0;
            } else {
                share = RoundDecimal(amountDecimals, balance * row.ORAN / 100);
                // The rounded share is added, not the exact one, because the closing row has to
                // make up for what rounding took.
                givenOut += share;
            }
            collect(row, share, textFromTable ? row.ACIKLAMA : "ORAN : " + floatToText(row.ORAN));
        } else if (!byPercentage && row.MIKTAR > 0) {
            double percentage = 0;
            // Here the percentages are rounded and the last row completes them to 100. Three
            // quantities of 1 with two decimals give 33.33, 33.33 and 33.34.
            if (++rowsHandled == groupRows) {
                percentage = 100 - percentagesGivenOut;
            } else {
                percentage = RoundDecimal(decimals_[TNDSTip::ndsMiktar], row.MIKTAR / quantities * 100);
                percentagesGivenOut += percentage;
            }
            // This amount is not rounded yet; that happens when the ledger line is written, after
            // equal targets have been added up.
            collect(row, balance * percentage / 100,
                    textFromTable ? row.ACIKLAMA : "MIKTAR : " + floatToText(row.MIKTAR));
        }
    }
}

// The result is debit less credit, so a debit balance is positive and a credit balance negative.
// The sign later decides which side each voucher line goes to.
double TKavXDagFis::balanceOf(const DistributionAccount& source) const {
    TXQuery query;
    const auto accounts = likePrefix(source.code);
    // The monthly totals serve when only the account code matters. Once references or projects are
    // in use, the ledger lines themselves are summed.
    if (!parts_.references && !parts_.projects) {
        // The month is part of the column name: month 3 reads BOAY_TUT3 and ALAY_TUT3.
        const auto debit = sqlName("BOAY_TUT" + std::to_string(month_));
        const auto credit = sqlName("ALAY_TUT" + std::to_string(month_));
        if (company().vouchersByBranch)
            query.OpenSQL(
                sql("SELECT SUM( {} ),SUM( {} ) FROM MUPLANSUBEMIZANOTR WHERE HESAP_KODU LIKE {} And AGM = {} "
                    "And {}",
                    debit, credit, accounts, 'M', session().KapsamKosulu()));
        else
            query.OpenSQL(
                sql("SELECT SUM( {} ),SUM( {} ) FROM MUPLANSUBEMIZANTOPLAM WHERE HESAP_KODU LIKE {} AND AGM={}", debit,
                    credit, accounts, 'M'));
        return query.Found() ? query.Fields(0).AsFloat() - query.Fields(1).AsFloat() : 0;
    }
    auto text = sql("SELECT BA,SUM(TUTAR) FROM MUHFIS WHERE (AY_KODU = {}) AND (HES_KOD LIKE {})", month_, accounts);
    if (parts_.references)
        text.addLine(sql(" AND ({} ={})", SqlIsNull("REF_KOD", TFieldType::ftString), source.reference));
    if (parts_.projects && ProjeKoduKontYapilsin) text.addLine(sql("AND (PROJE_KODU = {})", source.project));
    text.addLine(branchCondition());
    text.addLine("GROUP BY BA");
    double balance = 0;
    // BA is "1" on debit lines, the same mark that MuhFisSatiriYaz writes. Debits of 500 and
    // credits of 200 give 300.
    for (const auto& row : query.rows(text))
        balance += row.Fields(0).AsString() == "1" ? row.Fields(1).AsFloat() : -row.Fields(1).AsFloat();
    return balance;
}

// Definitions with the same target and credit accounts add up in one row.
void TKavXDagFis::collect(const DistributionDefinition& row, double amount, std::string text) {
    // Parts that are not in use are blanked in the key, so definitions that differ only in them
    // fall into the same share.
    const auto reference = [&](const DistributionAccount& account) {
        return parts_.references ? account.reference : std::string{};
    };
    const auto project = [&](const DistributionAccount& account) {
        return parts_.projects ? account.project : std::string{};
    };
    ShareKey key{row.target.code, reference(row.target), project(row.target),
                 row.credit.code, reference(row.credit), project(row.credit)};
    // The first definition with a key is kept and later ones add only their amount and replace the
    // text: 40 and then 25 leave one share of 65 with the second text.
    auto& share = shares_.try_emplace(std::move(key), Share{row, 0, {}}).first->second;
    share.amount += amount;
    share.text = std::move(text);
}

void TKavXDagFis::writeVoucher() {
    TXQuery work;
    const int branch = session().GetSubeKodu();
    for (const auto& [key, share] : shares_) {
        const auto& [target, targetReference, targetProject, credit, creditReference, creditProject] = key;
        work.ExecSQL(
            sql("INSERT INTO TMPDAGIT (SUBE_KODU,DAGITIMKODU,ALACAKKODU,DAGITIMREFKOD,ALACAKREFKOD,DAGITIMPROJE,"
                "ALACAKPROJE,TUTAR,ACIKLAMA2) VALUES ({},{},{},{},{},{},{},{},{})",
                branch, target, credit, targetReference, creditReference, targetProject, creditProject, share.amount,
                share.text));
    }
    // The map is ordered by its key, so the lines are numbered by target code first.
    for (const auto& [key, share] : shares_) {
        // Copies, because the projects may be replaced for the ledger while the share keeps its
        // own.
        auto target = share.definition.target;
        auto credit = share.definition.credit;
        if (!ProjeKoduKontYapilsin) target.project = credit.project = parts_.projects ? noProject : "";
        // Both lines carry the same amount on opposite sides, which keeps the voucher balanced
        // pair by pair.
        MuhFisSatiriYaz(target, false, share.text, share.amount);
        MuhFisSatiriYaz(credit, true, share.text, share.amount);
    }
}

// A line of an account that the chart does not have would leave the voucher unbalanced: the run fails instead.
void TKavXDagFis::MuhFisSatiriYaz(const DistributionAccount& account, bool reverse, const std::string& description,
                                  double amount) {
    // A zero amount uses up no line number, and because this comes before the header, a voucher
    // with no amounts gets no header either.
    if (amount == 0) return;
    TXQuery chart;
    if (!chart.OpenSQL(sql("SELECT HS_ADI FROM MUPLAN WHERE HESAP_KODU = {}", account.code)))
        RaiseWarning("Dağıtım fişinin hesabı hesap planında yok: " + account.code);
    if (SIRA == 1) MuhMasBaslikYaz();
    // For 300 the target is debited and the credit account credited; for -300 the two change
    // sides. The amount is therefore written without its sign.
    const bool debit = (amount > 0) != reverse;
    const auto date = DateToDbStr(FisTarih);
    TKVPCall line{"kvp_muhfisinsert"};
    line.add(Fisno, SIRA, account.code, date, std::string{debit ? "1" : "2"}, leftText(FisAciklama, 35),
             std::abs(RoundDecimal(decimals_[TNDSTip::ndsTutar], amount)), 0, account.reference,
             leftText(description, 35), 0, 0, 0, 0, std::string{}, date, std::string{}, std::string{}, std::string{},
             month_, account.project, session().GetSubeKodu(), std::string{"H"})
        .ExecProc();
    // Raised only after the line is stored, which also keeps the header from being written again
    // for the next line.
    ++SIRA;
}

void TKavXDagFis::MuhMasBaslikYaz() {
    // Only when both bounds are given does the first text name the definition range, with the
    // fixed title moving to the second. Otherwise the title comes first and the second text is
    // empty.
    const bool range = !BasIslemSiraNo.empty() && !BitIslemSiraNo.empty();
    const auto first = range ? BasIslemSiraNo + "-" + BitIslemSiraNo + "işlem sıra nolu" : std::string{headerText};
    TKVPCall header{"kvp_muhmasinsert"};
    header
        .add(Fisno, first, range ? std::string{headerText} : std::string{}, 0, std::string{"M"}, std::string{},
             std::string{}, std::string{}, month_, session().GetSubeKodu())
        .ExecProc();
}

} // namespace talvoren
