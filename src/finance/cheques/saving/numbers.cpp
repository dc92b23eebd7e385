/*
 * Reads the next paper and slip numbers of a kind under a lock, and counts a number up; a caller
 * that uses a number writes the raised one back itself.
 */
#include "finance/cheques/saving/numbers.hpp"

#include "platform/base/text.hpp"

namespace talvoren {

SlipNumbers lockNumbers(const SlipSave& save, ErrorCode code, std::string_view failure) {
    const auto table = save.kind.numberTable();
    TXQuery row;
    try {
        row.OpenSQL(sql("Select * from {}", table), "Tbl" + table);
    } catch (const EDatabaseError&) {
        save.slip.SorguHatasiVer(code, failure, row);
    }
    if (!row.Found()) save.slip.HataVer(ErrorCode::valueNotAllowed, "son sc_no okunamadı.", "sc_no kayıdı bulunamadı");
    // Received and given slips are numbered apart, in ALB_NO and VERB_NO.
    return {row["SIRA_NO"].AsString(), row[save.side.receiving() ? "ALB_NO" : "VERB_NO"].AsString()};
}

std::string SonrakiNumara(std::string_view number) {
    return nextNumber(number);
}

} // namespace talvoren
