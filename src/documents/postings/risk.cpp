/*
 * Checks a sales document against the risk limit of its account and can move part of it to a later
 * due date. RiskKontrol has to run first: it resets document.work.risk, and RiskCheck fills it in.
 * DinamikRiskKontrol then builds on overLimit and typeChanged, while RisksizVadeVarMi and
 * RiskFazlasiVadeyeBol use freeDays and freeAmount. In overLimit a positive figure is an excess
 * and a negative one is room that is left.
 */
#include "documents/postings/risk.hpp"

#include "core/services/due_dates.hpp"
#include "core/session/shown_formats.hpp"
#include "core/sql/value_text.hpp"
#include "documents/model/keys.hpp"
#include "documents/totals/payment_days.hpp"
#include "platform/base/scope.hpp"

#include <fmt/core.h>

namespace talvoren {
namespace {

using enum DocumentKind;

enum Message {
    collateral = 966,
    totalRisk = 967,
    remainingLimit = 968,
    limitExceeded = 969,
    riskOverLimit = 3194,
    documentAmount = 3195,
    defineTheRisk = 3202,
    hasNoRiskRow = 3203,
};

/// A value of the behaviour columns of CARISK; any other refuses.
enum class Behaviour { unchecked = 1, longerTerm = 2, notSet = 3 };

bool isChecked(Behaviour behaviour) {
    return behaviour != Behaviour::unchecked && behaviour != Behaviour::notSet;
}

bool watchesRisk(const TGnlFat& document) {
    return document.Prm.MUSTERI_RISK_UYARISI.on() && isAnyOf(document.kind(), salesInvoice, salesDispatch, salesOrder);
}

struct RiskRules {
    Behaviour behaviour;
    double dispatchPercent; ///< How much of an open dispatch note counts.
};

// Each kind of document has its own behaviour column; whatever is neither invoice nor dispatch
// note uses that of orders. No value means that the account has no row, which callers treat
// differently from a row with an empty column.
std::optional<RiskRules> riskRulesOf(const std::string& account, DocumentKind kind) {
    TXQuery row;
    if (!row.OpenSQL(AddNoLockHint(sql(
            "SELECT SIPRISKDAVRAN, IRSRISKDAVRAN, FATRISKDAVRAN,IRSRISKO FROM CARISK WHERE CARIKOD = {}", account))))
        return std::nullopt;
    const auto stored = row[kind == salesInvoice    ? "FATRISKDAVRAN"
                            : kind == salesDispatch ? "IRSRISKDAVRAN"
                                                    : "SIPRISKDAVRAN"];
    // The enum rests on int, so a stored number without a name is still a valid value. isChecked
    // lets it count as checked, and such an account is refused when over its limit.
    return RiskRules{stored.IsNull() ? Behaviour::notSet : Behaviour{stored.AsInteger()}, row["IRSRISKO"].AsFloat()};
}

/// 0 without a row.
double figureOf(SqlText statement) {
    TXQuery query;
    return query.OpenSQL(std::move(statement)) ? query.Fields(0).AsFloat() : 0;
}

double callFunction(const SqlText& call) {
    // On Oracle the function is selected from DUAL, a table with a single row.
    return figureOf(sql("SELECT {}{}{}", SqlDboPrefix(), call, onOracle() ? SqlText{"\r\nFROM DUAL"} : SqlText{}));
}

/// The limit's heading, and a line for each figure.
std::string refusal(std::string_view gap, std::initializer_list<std::pair<Message, double>> figures) {
    auto text = documentMessage(limitExceeded) + crlf;
    for (const auto& [name, figure] : figures)
        text += fmt::format("\r\n{}{}{}", documentMessage(name), gap, shownAmount(-1, true, false, figure));
    return text;
}

// Performs one check. finding_ refers into the document, so results written to it outlast this
// object. amount_ is what the document adds to the risk, and can be replaced during the check.
class RiskCheck {
public:
    RiskCheck(TGnlFat& document, IncludeAmount includeAmount, const std::string& account)
        : document_{document},
          header_{document.Ust},
          finding_{document.work.risk},
          account_{account},
          amount_{includeAmount == IncludeAmount::yes ? header_.GENELTOPLAM : 0} {}

    bool passes() {
        std::optional<RiskRules> rules;
        try {
            rules = riskRulesOf(account_, document_.kind());
        } catch (const EDatabaseError& error) {
            // Only a missing table leads to the figures on the account's card; other database
            // errors go on to the caller.
            if (!IsDBErrorKind(error, DBErrorKind::tableMissing)) throw;
            return passesByTheCard();
        }
        if (rules) return CariRiskHesapla(*rules);
        // An account without a row is refused, whatever the amount.
        document_.HataForm.warn(account_ + documentMessage(hasNoRiskRow) + crlf + documentMessage(defineTheRisk));
        return false;
    }

private:
    bool CariRiskHesapla(RiskRules rules) {
        const auto freeDays = riskFreeDaysOfCondition();
        // Free days from the condition override the stored behaviour, even one that leaves the
        // account unchecked. The rules are passed by value for this reason.
        if (freeDays > 0) rules.behaviour = Behaviour::longerTerm;
        if (!isChecked(rules.behaviour)) return true;

        double overLimit = accountOverLimit() - riskOfBilledNotes(rules);
        // A stored document may already be part of the risk found. For an order, which the
        // function leaves out, or after a change of type, the undelivered amount takes the place
        // of amount_. Otherwise the stored total is taken out: a figure of -200 with 500 stored
        // becomes -700, and a new total of 650 still fits.
        const bool savedAgain = document_.KayitliBelgeMi() && header_.CARI_KODU == account_;
        if (savedAgain && (document_.kind() == salesOrder || finding_.typeChanged))
            amount_ = undeliveredAmount();
        else if (savedAgain)
            overLimit -= document_.EskiUst.GENELTOPLAM;
        // Stored before the decisions below, because DinamikRiskKontrol adds it to its own figure.
        finding_.overLimit = overLimit;

        if (rules.behaviour == Behaviour::longerTerm) {
            // This behaviour never refuses. With overLimit at -300, 300 may have the longer term;
            // at or above the limit, both days and amount are 0.
            finding_.freeDays = overLimit < 0 ? freeDays : 0;
            finding_.freeAmount = std::max(0.0, -overLimit);
            return true;
        }
        // Saving a stored document again without raising its total passes even when the account is
        // over its limit. After a change of type the full check applies.
        if (savedAgain && !finding_.typeChanged && header_.GENELTOPLAM <= document_.EskiUst.GENELTOPLAM) return true;

        // An amount of 500 against -300 leaves an excess of 200 and is refused; against -500 it
        // comes to exactly 0 and passes.
        const double excess = document_.Yuvarla(amount_ + overLimit);
        if (excess <= 0) return true;
        document_.HataForm.warn(
            refusal(" ", {{documentAmount, amount_}, {riskOverLimit, overLimit}, {totalRisk, excess}}));
        return false;
    }

    std::int32_t riskFreeDaysOfCondition() const {
        // Orders get no free days, which also keeps them out of the longer term unless CARISK
        // itself sets it.
        if (document_.kind() == salesOrder || header_.KOSULKODU.empty()) return 0;
        return narrow<std::int32_t>(
            truncated(figureOf(sql("SELECT RISKSIZICINVADE FROM KOSGENEL WHERE KOSUL_KOD = {}", header_.KOSULKODU))));
    }

    /// An order leaves itself out.
    double accountOverLimit() const {
        const auto excluded = document_.kind() == salesOrder ? sql("'S',{}", header_.FATIRS_NO) : "NULL,NULL";
        return callFunction(sql("CARISKBUL('E','TOP',{},{},{})", account_, sqlDate(header_.ENTEGRE_TRH), excluded));
    }

    /// The dispatch notes that a bulk invoice takes over are counted in it already.
    double riskOfBilledNotes(const RiskRules& rules) const {
        if (document_.kind() != salesInvoice || !document_.has(DocumentOption::bulkInvoice)) return 0;
        std::vector<std::string> numbers;
        std::vector<std::string> keys;
        for (const auto& note : document_.Kalemler.IrsaliyeListesi(SourceKind::dispatchNote)) {
            numbers.push_back(note.number);
            keys.push_back(EntRefKeyOlustur(salesDispatch, note.number, header_.CARI_KODU));
        }
        // An empty list would leave the IN conditions below without values, which is not valid
        // SQL.
        if (numbers.empty()) return 0;

        double risk = 0;
        if (document_.Prm.IRS_CARI.on())
            risk += figureOf(sql("SELECT SUM(BORC) FROM CAHAR WHERE ENT_REF_KEY IN ({})", keys));
        // Adds to the movements above when both apply. At 50 percent, notes totalling 800 count
        // for 400.
        if (rules.dispatchPercent != 0)
            risk +=
                rules.dispatchPercent / 100 *
                figureOf(sql(
                    "SELECT SUM(GENELTOPLAM) FROM FATUIRS WHERE FTIRSIP = '3' AND CARI_KODU = {} AND FATIRS_NO IN ({})",
                    header_.CARI_KODU, numbers));
        return risk;
    }

    double undeliveredAmount() const {
        double amount = 0;
        for (const auto& line : document_.Kalemler.EskiListe) {
            // For an order FIRMA_DOVTUT is subtracted as a quantity: 10 ordered, 4 delivered and a
            // price of 25 without VAT leave 150. For other kinds the full quantity counts.
            const double delivered = document_.kind() == salesOrder ? line.rest->FIRMA_DOVTUT : 0;
            amount += (line.rest->StHar_GCMik - delivered) * line.StHar_NF * (1 + line.StHar_KDV / 100);
        }
        return amount;
    }

    /// For a database without the table CARISK. An order is only warned of.
    bool passesByTheCard() const {
        const auto& card = header_.Cari;
        const bool stored = document_.KayitliBelgeMi();
        // The amount of a stored document is not added again; further down only the change in its
        // total counts, and only if the account has a debit balance. A new document of 300 with
        // debit 900, credit 200 and collateral 100 gives 900, before any papers.
        double risk = (stored ? 0 : amount_) + card.CM_BORCT - card.CM_ALACT - card.TEMINATI;
        if (!document_.Prm.risksLeaveOutPapers()) risk += card.CARISK + card.CCRISK + card.SARISK + card.SCRISK;
        if (stored && card.CM_BORCT > card.CM_ALACT) risk += header_.GENELTOPLAM - document_.EskiUst.GENELTOPLAM;
        if (document_.Yuvarla(risk - card.RISK_SINIRI) <= 0) return true;

        document_.HataForm.warn(
            refusal("  ", {{collateral, card.TEMINATI}, {totalRisk, risk}, {remainingLimit, card.RISK_SINIRI - risk}}));
        return document_.kind() == salesOrder;
    }

    TGnlFat& document_;
    const TGnlUst& header_;
    RiskFinding& finding_;
    const std::string& account_;
    double amount_;
};

} // namespace

bool RiskKontrol(TGnlFat& document, IncludeAmount includeAmount, const std::string& account) {
    auto& finding = document.work.risk;
    // Cleared before the early returns, so that an unchecked document does not keep a longer term
    // from a previous call.
    finding.freeDays = 0;
    finding.freeAmount = 0;

    const auto type = document.Ust.TIPI;
    if (TeklifMi(document.kind()) || type == ft_Kapali || type == ft_Muhtelif) return true;
    finding.typeChanged = document.EskiUst.TIPI == ft_Kapali && type == ft_Acik;
    return !watchesRisk(document) || RiskCheck{document, includeAmount, account}.passes();
}

bool DinamikRiskKontrol(TGnlFat& document) {
    if (!watchesRisk(document) || document.work.risk.typeChanged) return true;
    const auto& header = document.Ust;
    // Only a row that leaves the account unchecked ends the check here; an account without a row
    // goes on to the function.
    if (const auto rules = riskRulesOf(header.CARI_KODU, document.kind()); rules && !isChecked(rules->behaviour))
        return true;

    const double found = callFunction(sql("DINAMIKSIPIRSCARISKBUL('E',{},{},{},'S',{})",
                                          std::string_view{document.kind() == salesOrder ? "SIP" : "IRS"},
                                          header.CARI_KODU, sqlDate(header.ENTEGRE_TRH), header.FATIRS_NO));
    // Both figures are signed: 450 found with 300 of room left in overLimit is 150 too much. The
    // message shows the figure found, not this sum.
    if (document.Yuvarla(found + document.work.risk.overLimit) <= 0) return true;
    document.HataForm.addError(refusal(" ", {{documentAmount, header.GENELTOPLAM}, {riskOverLimit, found}}) + crlf);
    return false;
}

bool RisksizVadeVarMi(const TGnlFat& document) {
    const auto& finding = document.work.risk;
    // Splitting needs at least one free day, some room under the limit and a header without a
    // payment code.
    return isAnyOf(document.kind(), salesInvoice, salesDispatch) && finding.freeDays >= 1 && finding.freeAmount > 0 &&
           document.Ust.OdeKod.empty();
}

void RiskFazlasiVadeyeBol(TGnlFat& document) {
    const auto& header = document.Ust;
    const auto& finding = document.work.risk;
    VadePenceresiGoster(false);
    // Restores the setting on leaving, also when the due date search throws.
    const ScopeExit showAgain{[] { VadePenceresiGoster(true); }};
    const auto daysUntilDue = [&](double days) {
        // VadeBul returns a date, so the document's date is subtracted to get back to the whole
        // days that the due groups use.
        return narrow<std::int32_t>(truncated(VadeBul(header.CARI_KODU, 0, header.TARIH + days) - header.TARIH));
    };
    const auto usualDays = daysUntilDue(header.ODEMEGUNU);
    const auto longerDays = daysUntilDue(static_cast<double>(header.ODEMEGUNU) + finding.freeDays);

    // The groups built below replace whatever due dates the document had.
    document.VadeAgaci.Clear();
    // With 300 free, a total of 1000 puts 300 on the longer term and 700 on the usual one. A total
    // of 200 goes to the longer term entirely, and no second group is added.
    addToDueGroup(document, longerDays, header.Proje_Kodu, std::min(header.GENELTOPLAM, finding.freeAmount));
    if (header.GENELTOPLAM >= finding.freeAmount)
        addToDueGroup(document, usualDays, header.Proje_Kodu, header.GENELTOPLAM - finding.freeAmount);
}

} // namespace talvoren
