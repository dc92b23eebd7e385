/*
 * Reads the cheque or note row that a voucher names and guards the change of its state. The
 * constructor takes the first copy, requirePayable judges it, and lock reads the row again so that
 * updateState does not write over somebody else's change. Whether a payment is made or taken back
 * follows from that first copy throughout.
 */
#include "finance/vouchers/payments/paid_paper.hpp"

namespace talvoren {

void refusePayment(TDekCekSen& voucher, ErrorCode code, const std::string& text) {
    voucher.HataVer(code, text, text);
}

PaidPaper::PaidPaper(TDekCekSen& voucher, TCekSenType type, std::string_view readFailure)
    : voucher_{voucher}, kind_{paperKind(type)} {
    if (!voucher.reportingAs(ErrorCode::statementFailed, readFailure, [&] { return row_.OpenSQL(statement()); }))
        refusePayment(voucher, ErrorCode::notDefined, SqlQuote(voucher.SC_NO).str() + " numaralı evrak bulunamadı");
    paper_ = EvrakSatiriYukle(row_);
}

void PaidPaper::requirePayable() const {
    if (!TersIslem() && paper_.SC_SONDUR != paperState::waiting)
        refusePayment(voucher_, ErrorCode::valueNotAllowed, "Protestolu / Karşılıksız çek - senetler ödenemez.");
}

void PaidPaper::lock() {
    TXQuery current;
    // A row that has vanished leaves unchanged false, and the && then skips the column lookups.
    bool unchanged = current.OpenSQL(statement(), "TBL" + kind_.table, condition());
    for (const auto* column : {"SC_SONDUR", "SC_YERI", "SC_VERILENK", "TUTAR", "KURFARKI"})
        unchanged = unchanged && current[column].AsString() == row_[column].AsString();
    if (!unchanged) throw Exception{"Evrak bu sırada başka bir işlemle değiştirildi."};
}

void PaidPaper::updateState(DateTime date, const SqlText& further) {
    voucher_.reportingAs(ErrorCode::statementFailed, "Evrak son durumları update edilirken hata oluştu.", [&] {
        // A waiting paper becomes paid and a paid one waiting again. The further text follows the
        // state directly, so it must bring its own leading comma.
        TXQuery{}.ExecSQL(sql("Update {} Set SC_SONDUR = {}{}, SC_ODETRH = {} where {}", kind_.table,
                              TersIslem() ? paperState::waiting : paperState::paid, further, sqlDate(date),
                              condition()));
    });
}

SqlText PaidPaper::condition() const {
    return sql("SC_NO = {}", voucher_.SC_NO);
}

SqlText PaidPaper::statement() const {
    return sql("Select * From {} where {}", kind_.table, condition());
}

} // namespace talvoren
