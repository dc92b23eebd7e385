#pragma once

// The requirements run's data set: 5,000 items in five levels, whose parts the products and the levels share, and a
// master plan of 500 products by 26 weekly demands, in the sample company.

#include "objects.hpp"
#include "platform/base/date_time.hpp"

#include <array>
#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace talvoren {

class SessionConnections;
class TSirket;

namespace bench {

constexpr int weeks = 26;

/// From the top: the products, three levels of assemblies that are made, and the parts that are bought; in tenths of
/// the data set of 5,000 items.
struct Level {
    char prefix;
    int count;
};
constexpr std::array<Level, 5> levels{{{'P', 50}, {'A', 100}, {'B', 100}, {'C', 100}, {'D', 150}}};
constexpr int bought = 4;
constexpr int tenths = 10; ///< The data set of 5,000 items.

int countOf(int level, int scale);
int itemCountOf(int scale);

/// The run from Monday 1 June 2026 to the end of the year; the demands fall on the Mondays from 6 July on.
inline const auto runStart = DateTime::of(2026, 6, 1);
inline const auto runEnd = DateTime::of(2026, 12, 31);
inline const auto firstDemand = DateTime::of(2026, 7, 6);

/// The items of one data set, named by their level's letter and their number within it.
class Shape {
public:
    explicit Shape(int scale) : scale_{scale} {}
    int scale() const { return scale_; }
    int products() const { return countOf(0, scale_); }
    int items() const { return itemCountOf(scale_); }
    std::string itemOf(int level, int index) const;
    std::string card(int level, int index) const;
    std::vector<std::pair<std::string, int>> componentsOf(int level, int index) const;

private:
    int scale_;
};

/// What the plan asks for: each product's demand and how much of it must be made.
struct Plan {
    std::int64_t demands = 0;
    std::map<std::string, std::int64_t> toMake;
};

/// The sample company with the data set, and a session opened by name; with `orderDetail` the company follows each
/// customer-order line. With `standIns` some lines of the assemblies have alternatives, or a revision of the plan
/// puts another component in their place, some assemblies are made by batches and take a fixed scrap, and some are
/// of automatic recipes.
class Plant {
public:
    explicit Plant(Shape shape, bool orderDetail = false, bool standIns = false);

    std::filesystem::path folder() const { return demo_.home() / "data"; }
    const Shape& shape() const { return shape_; }
    const Plan& plan() const { return plan_; }
    int recipeLines() const { return recipeLines_; }

    /// A run over the horizon that nets the stock of the products and of their parts, as a client sets it up.
    Late planner() const;
    /// Counts the statements that the session sends from now on.
    void countStatements(std::int64_t& count) const;
    void stopCounting() const;

    /// The passes that the same run takes: the automation object does not tell them, so the run is made again here,
    /// with the options that `planner` gives.
    std::int32_t passes() const;

    std::int64_t count(std::string_view query) { return std::stoll(demo_.row(query)); }
    std::vector<std::string> rows(std::string_view query) { return demo_.rows(query); }

private:
    static TSirket& companyOf(const Late& session);

    test::TestCompany demo_;
    Shape shape_;
    Plan plan_;
    int recipeLines_ = 0;
    Late kernel_;
    Late session_;
    SessionConnections* statements_ = nullptr;
};

} // namespace bench
} // namespace talvoren
