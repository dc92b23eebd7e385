#pragma once

#include "printing/bands/report_template.hpp"

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace talvoren {
class TXKavSet;
}

namespace talvoren::bands {

/// The rows of a dataset as a template reads them, by its name.
struct DataSet {
    std::string name; ///< Upper case.
    std::vector<std::string> columns;
    std::vector<std::vector<Variant>> rows;

    /// Every row of the dataset, from its first; it is left after its last.
    static DataSet of(const std::string& name, TXKavSet& rows);
};

class BandReport;

/// Runs a function of the template's expressions: the report's own three.
using ReportFunction =
    std::function<Variant(BandReport& report, std::string_view name, std::vector<Variant>& arguments)>;

/// Lays a template's bands out over its datasets into pages: the page header at the top of each page and the page
/// footer at its foot, each section in turn, a data band's row for each of its rows, carried onto a new page when it
/// does not fit, with the group and footer bands and their totals. One thread uses it.
class BandReport {
public:
    /// Pictures that the report's functions load are kept in `folder`.
    BandReport(const ReportTemplate& report, std::vector<DataSet> datasets, ReportFunction functions,
               std::filesystem::path folder);

    /// The pages, laid out anew from the datasets. Raises for a field that no dataset has, or an item that cannot be
    /// drawn.
    page::Document Hazirla();

    /// Whether the template has an item of that name, and whether it is a picture.
    const Item* item(std::string_view name) const;
    /// Shows the picture in the picture item of that name from now on.
    void loadPicture(std::string_view name, const std::vector<std::uint8_t>& bytes);

private:
    class Scope;
    struct Aggregate {
        double sum = 0;
        double least = 0;
        double most = 0;
        int count = 0;
        void add(double value);
        double result(TotalFunction function) const;
    };

    void layOut(bool drawing);
    void section(const Band& band);
    void section(const DataBand& data);
    void place(const Band& band, const DataBand* rowsOf = nullptr);
    void startPage();
    void endPage();
    void draw(const Band& band, double top);
    void drawItem(const Item& item, double top);
    void openTotals(const std::optional<Band>& band);
    void countRow(const DataBand& data);
    std::string formatted(const Item& item, const Variant& value) const;
    Variant totalOf(const Item& item) const;
    DataSet& dataset(std::string_view name);

    const ReportTemplate& template_;
    std::vector<DataSet> datasets_;
    std::map<std::string, std::size_t, std::less<>> cursors_; ///< The current row of each dataset.
    ReportFunction functions_;
    std::filesystem::path folder_;
    std::map<std::string, std::string, std::less<>> pictures_; ///< The file of each picture item that has one.
    int picturesLoaded_ = 0;

    page::Document document_;
    bool drawing_ = false;
    int pages_ = 0; ///< Of the layout before, for Pages.
    double y_ = 0;
    std::size_t line_ = 0;                ///< Of the data band being laid out, from 1.
    const DataBand* repeating_ = nullptr; ///< Whose header heads each new page.
    std::map<const Item*, Aggregate> totals_;
};

} // namespace talvoren::bands
