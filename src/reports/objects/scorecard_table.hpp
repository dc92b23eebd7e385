#pragma once

#include "core/data/query.hpp"

#include <optional>
#include <string>
#include <vector>

namespace talvoren {

/// Builds the table page of a scorecard model: a block for each perspective, one inside it for each goal, and a row
/// for each measure with its previous and current values on the colours of their ranges. Works in the current
/// session. A measure without a range is left out.
class TRaporObj {
public:
    TRaporObj(std::string ModelKodu, bool IsForWin);

    /// Appends a whole page to those built before. A failure keeps the lines appended so far.
    void RaporHazirla();
    /// Every line, each followed by a carriage return and line feed.
    std::string HTML() const;
    const std::vector<std::string>& lines() const { return lines_; }

private:
    struct Build;
    struct Ranges;

    void add(std::string line) { lines_.push_back(std::move(line)); }
    std::string shown(int column);
    std::string shownValue(int column);
    void addHead();
    void addModelHeader(const std::string& caption);
    void addPerspective(int number);
    void addGoal(int number);
    void addMeasure(const Build& build, const Ranges& ranges);
    std::optional<Ranges> matchRanges();

    std::vector<std::string> lines_;
    TXQuery olcumlar_;
    TXQuery araliklar_;
    std::string modelKodu_;
    // Of the last range that matched; read only for a row whose both values matched.
    std::string resimYolu_;
    std::string simdikiRenk_;
    std::string oncekiRenk_;
    bool isForWin_;
};

} // namespace talvoren
