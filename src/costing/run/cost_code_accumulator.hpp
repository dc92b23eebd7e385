#pragma once

#include "core/data/query.hpp"
#include "platform/base/short_text.hpp"

#include <map>
#include <vector>

namespace talvoren {

/// The amounts that a step adds to a cost code's row of the month, and its twins in the second currency.
struct CostIncrement {
    ShortText<35> code;
    double HAMSTUT = 0;
    double CURHAMSTUT = 0;
    double AMBALAJ = 0;
    double CURAMBALAJ = 0;
    double YARIMSARF = 0;
    double CURYARIMSARF = 0;
    double YANURUN = 0;
    double CURYANURUN = 0;
};

/// Collects a step's many small increments of the month's cost rows in memory and writes each code once, through a
/// procedure that the run makes for the session's branch.
class TMaliyetEngine {
public:
    /// '1' to '5': the cost element that takes the by-product amounts; '0' drops them.
    explicit TMaliyetEngine(char byProductElement);

    /// The code's increments, added the first time that the code is asked for, whatever its letter case.
    CostIncrement& KayitAl(std::string_view code);
    /// Adds every code's increments to its row dated `date`, in the order the codes came.
    void Yaz(DateTime date);

    /// Replaces the procedure.
    void ProsedurOlustur(TXQuery& query) const;
    static void ProsedurKaldir(TXQuery& query);
    static SqlText ProsedurAdi();

private:
    char byProductElement_;
    std::vector<CostIncrement> records_;
    std::map<std::string, std::size_t, std::less<>> index_;
};

/// DROP PROCEDURE; a procedure that is not there is no fault.
void ProsedurSil(TXQuery& query, const SqlText& name);

} // namespace talvoren
