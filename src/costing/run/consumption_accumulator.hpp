#pragma once

#include "core/data/query.hpp"
#include "platform/base/short_text.hpp"

#include <map>
#include <vector>

namespace talvoren {

/// What a cost code consumed of an item in the month.
struct Consumption {
    ShortText<35> HAMKOD;
    ShortText<35> MAMKOD;
    ShortText<100> HAMADI;
    char CIKIS = 0; ///< 'A' for the consumption that is costed.
    double SARFMIK = 0;
    double SARFTUT = 0;
    double CURSARFTUT = 0;
};

/// Collects a step's consumption by item and cost code in memory and writes each pair once into the run's consumption
/// work table, through a procedure that the run makes for the session's branch.
class TMaliSarfEngine {
public:
    /// The pair's record, added the first time that the pair is asked for, whatever the letter case and blanks.
    Consumption& KayitAl(std::string_view consumed, std::string_view costCode);
    /// Every pair with a quantity, in the order the pairs came; without `all` only the costed consumption.
    void Yaz(DateTime date, bool all);
    /// Every pair, in the order the pairs came, for a step that spreads one over the others.
    std::vector<Consumption>& Kayitlar() { return records_; }

    /// Replaces the procedure.
    static void ProsedurOlustur(TXQuery& query);
    static void ProsedurKaldir(TXQuery& query);
    static SqlText ProsedurAdi();

private:
    std::vector<Consumption> records_;
    std::map<std::string, std::size_t, std::less<>> index_;
};

} // namespace talvoren
