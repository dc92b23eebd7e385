#pragma once

#include "invoice/bulk/selection.hpp"

namespace talvoren {

/// A dispatch note that an invoice has taken.
struct TIrsaliyeBilgi {
    std::string FatIrsNo;
    double GenelToplam = 0;
};

/// Sums over the notes of one invoice.
struct TToplamIrs {
    double gross = 0; ///< With the VAT, where the discounts were taken off prices that hold it.
    double lineDiscounts = 0;
    double freeGoods = 0;
    Numbered<double, 3> generalDiscounts;
    double FAT_ALTM1 = 0;
    double FAT_ALTM2 = 0;
    double paymentDayWeight = 0;
};

/// An invoice that is put together from dispatch notes, and not yet saved.
class TFaturaObj {
public:
    /// The criteria must outlive it.
    explicit TFaturaObj(TKisitObj& criteria);

    /// False when the run must stop; the collector says why, if there is more to say than a refused question.
    bool assemble(const NoteGroup& group);

    TKisitObj& Kisit;
    TGnlFat Fatura;
    std::vector<TIrsaliyeBilgi> Irsaliyeler;
    TToplamIrs Toplam;
    /// Nothing unless all notes have the same.
    std::optional<DateTime> commonDueDate;
    /// By the INCKEYNO of an invoice line: those of the notes' rows that it stands for, its own first.
    std::unordered_map<std::int32_t, std::vector<std::int32_t>> sourceRows;

private:
    bool beginHeader(const TIrsaliye& first);
    bool take(const TIrsaliye& selected, bool alone);
    void takeHeader(const TGnlFat& note);
    void adjustLine(TGnlKalem& line);
    bool addLine(TGnlKalem& line);
    TGnlKalem* lineToMergeInto(const TGnlKalem& line);
    void addToTotals(const TGnlUst& note);

    std::unordered_map<std::string, std::vector<TGnlKalem*>> linesOfItem_;
};

/// Tells an empty engine that it is a bulk invoice.
void markAsBulkInvoice(TGnlFat& invoice, const TKisitObj& criteria);

} // namespace talvoren
