#include "services/crm/codes.hpp"

#include "core/data/query.hpp"
#include "platform/base/numbers.hpp"

#include <algorithm>

namespace talvoren {
namespace {

struct CodeColumn {
    SqlText column;
    SqlText table;
};

CodeColumn columnOf(CrmCodeKind kind) {
    using enum CrmCodeKind;
    switch (kind) {
    case aday: return {"ADAYKOD", "TBLCRMADAY"};
    case firsat: return {"FIRSATKOD", "TBLCRMFIRSAT"};
    case cari: return {"CARI_KOD", "TBLCASABIT"};
    case pazarlamaAktivitesi: return {"PAZAKTKOD", "TBLCRMPAZAKT"};
    case satisAktivitesi: return {"SATAKTKOD", "TBLCRMSATAKT"};
    case sikayet: return {"SIKAYET_KODU", "TBLCRMSKYSABIT"};
    case sikayetAktivitesi: return {"AKTIVITE_KODU", "TBLCRMSKYAKT"};
    }
    return {};
}

bool stemsWithAccount(CrmCodeKind kind) {
    return kind != CrmCodeKind::cari && kind != CrmCodeKind::pazarlamaAktivitesi &&
           kind != CrmCodeKind::sikayetAktivitesi;
}

struct Counter {
    std::int64_t number = 0;
    int width = 5;
};

/// The highest counter among the codes that are the stem and digits alone. A code with anything else after the stem,
/// such as that of a longer account code, is not one of them. A counter that follows an account code has five digits:
/// one of more may be another account's code and counter, and a code that is taken is passed over anyway.
Counter highestCounter(const CodeColumn& code, const std::string& stem, const SqlText& extraCondition,
                       bool keepsWidth) {
    TXQuery query;
    Counter highest;
    const auto stemBytes = stem.size();
    for (auto& row : query.rows(AddNoLockHint(sql("SELECT {} FROM {} WHERE {} LIKE {}", code.column, code.table,
                                                  code.column, likePrefix(stem))) +
                                extraCondition)) {
        const auto value = trimRight(row.Fields(0).AsString());
        if (value.size() <= stemBytes || value.compare(0, stemBytes, stem) != 0) continue;
        const std::string_view digits = std::string_view{value}.substr(stemBytes);
        if (!std::ranges::all_of(digits, [](char c) { return c >= '0' && c <= '9'; })) continue;
        if (!keepsWidth && digits.size() != 5) continue;
        const auto number = tryParseInteger(digits);
        if (!number || *number < highest.number) continue;
        if (*number > highest.number || keepsWidth)
            highest = {*number, keepsWidth ? static_cast<int>(digits.size()) : 5};
    }
    return highest;
}

bool taken(const CodeColumn& code, const std::string& candidate) {
    return TXQuery{}.OpenSQL(
        AddNoLockHint(sql("SELECT {} FROM {} WHERE {} = {}", code.column, code.table, code.column, candidate)));
}

} // namespace

std::string CRMKodUret(CrmCodeKind kind, char numbering, std::string_view prefix, std::string_view accountCode,
                       const SqlText& extraCondition) {
    if (numbering != 'E') return {};
    const auto code = columnOf(kind);
    const bool withAccount = stemsWithAccount(kind);
    const auto stem = withAccount ? leftText(std::string{prefix} + std::string{accountCode}, 10) : std::string{prefix};

    auto [number, width] = highestCounter(code, stem, extraCondition, !withAccount);
    std::string candidate;
    do {
        candidate = stem + PadLeft(std::to_string(++number), width, '0');
    } while (taken(code, candidate));
    return candidate;
}

} // namespace talvoren
