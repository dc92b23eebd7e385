#pragma once

#include "finance/vouchers/line/record.hpp"
#include "root/objects/data.hpp"

namespace talvoren {

inline constexpr ModuleProgram voucherProgram{11, 2};
inline constexpr ErrorCode postingFailed{-1};

/// The statements of a voucher object. Their failures are reported as that object's.
class VoucherRows {
public:
    explicit VoucherRows(TData& owner) : owner_{owner} {}

    TData& owner() const { return owner_; }
    /// Whether there is a row. A database error is error 500 with the given text.
    bool open(TXQuery& query, SqlText statement, std::string_view failure) const;
    void execute(SqlText statement) const;
    void execute(SqlText statement, std::string_view failure, ErrorCode code = ErrorCode::statementFailed) const;

    void openVoucherParameters(TXQuery& query) const;
    void openLedgerParameters(TXQuery& query) const;
    /// Brings the keys of older vouchers to their present form, once in a database's life.
    void upgradeKeys() const;

    /// Error 203 for a series whose keys could be taken for those of another.
    void checkSeries(std::string_view series) const;
    /// The next number of the series that no voucher has.
    std::int32_t takeNumber(const std::string& series) const;
    std::int32_t nextLineNumber(const VoucherNumber& voucher) const;
    bool hasLines(const VoucherNumber& voucher) const;

    /// By line number.
    std::vector<VoucherLine> linesOf(const VoucherNumber& voucher) const;
    /// Error 401 when there is no such line.
    VoucherLine SatiriOku(const VoucherNumber& voucher, std::int32_t lineNumber) const;
    [[noreturn]] void lineNotFound(const VoucherNumber& voucher, std::int32_t lineNumber) const;

    /// Stamps the line with its user, the given time and its key, and stores it in the session's branch.
    void insert(VoucherLine& line, DateTime time) const;
    /// Stamps it likewise, and writes the columns in which it differs from the stored line.
    void SatiriGuncelle(VoucherLine& line, const VoucherLine& stored) const;
    void remove(const VoucherLine& stored) const;

private:
    TData& owner_;
};

} // namespace talvoren
