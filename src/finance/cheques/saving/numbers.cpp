#include "finance/cheques/saving/numbers.hpp"

#include "platform/base/letter_case.hpp"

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
    return {row["SIRA_NO"].AsString(), row[save.side.receiving() ? "ALB_NO" : "VERB_NO"].AsString()};
}

std::string SonrakiNumara(std::string number) {
    auto at = number.size();
    while (at > 0 && number[at - 1] == '9') number[--at] = '0';
    if (at > 0 && isDigit(number[at - 1]))
        ++number[at - 1];
    else if (at < number.size())
        number.insert(at, 1, '1');
    return number;
}

} // namespace talvoren
