#pragma once

#include "finance/vouchers/line/rows.hpp"

namespace talvoren {

class TBaseARProvider;
enum class LinePosting : std::uint8_t;

/// Posts all lines of a voucher in one run, in the caller's transaction. Make it before the lines are changed: it
/// remembers what there is to undo.
class DocumentPostings {
public:
    DocumentPostings(const VoucherRows& rows, VoucherNumber voucher);
    /// Nothing for a voucher that was never completed as a document.
    static std::optional<DocumentPostings> ifPosted(const VoucherRows& rows, const VoucherNumber& voucher);

    /// As they were stored then, by line number.
    const std::vector<VoucherLine>& earlierLines() const { return earlierLines_; }
    /// Replaces the earlier postings by those of the lines that are stored now. Without any, the header goes too. For
    /// a line changed or removed alone the voucher stays open: what it closes on the rounding account is left to the
    /// changes that follow.
    void EntegrasyonYap(bool byOneLine = false) const;

private:
    void undo(TBaseARProvider& provider) const;
    void removeBankMovements() const;
    void post(TBaseARProvider& provider) const;
    void postLines(TBaseARProvider& provider, LinePosting posting, bool newInLedger) const;

    const VoucherRows& rows_;
    VoucherNumber voucher_;
    std::vector<VoucherLine> earlierLines_;
};

} // namespace talvoren
