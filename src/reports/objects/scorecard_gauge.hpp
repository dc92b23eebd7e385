#pragma once

#include "core/data/query.hpp"

#include <string>
#include <vector>

namespace talvoren {

/// Builds the gauge pages of a scorecard model: for each measure a panel with its names, a band of its ranges in
/// their colours and two markers where the previous and the current value lie. Works in the current session.
class TGrafikObj {
public:
    TGrafikObj(std::string ModelKodu, bool IsForWin);

    /// Appends, as one entry, a page with a column of panels for each perspective.
    void ModelCiz();
    /// Appends a page of one measure: the one of that code in a goal of the perspective.
    void OlcumCiz(const std::string& PerspektifKodu, const std::string& OlcumKodu);
    /// Every entry, each followed by a carriage return and line feed.
    std::string HTML() const;
    const std::vector<std::string>& lines() const { return lines_; }

private:
    struct Scale;

    /// The panel of one measure, empty when it has no range. A failure keeps what was appended before.
    std::string gauge(const std::string& perspective, const std::string& goal, const std::string& measure, bool header);
    std::string shown(int column);
    std::string shownValue(int column);
    void addHeaderPanel(std::vector<std::string>& panel, const std::string& measure, bool header);
    void addGauge(std::vector<std::string>& panel, const Scale& scale);
    int perspectiveCount();
    std::string goalOf(const std::string& perspective, const std::string& measure);

    std::string modelKodu_;
    bool isForWin_;
    std::vector<std::string> lines_;
    TXQuery gauge_;
};

} // namespace talvoren
