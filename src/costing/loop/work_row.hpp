#pragma once

#include "core/data/dataset.hpp"

#include <vector>

namespace talvoren {

/// A copy of a cost row that a step changes in memory and writes back whole.
class WorkRow {
public:
    explicit WorkRow(const TXKavSet& row);

    /// A number of the row, by its name in any case. EFieldNotFound for a column that the row lacks.
    double& operator[](std::string_view column);
    double operator[](std::string_view column) const;
    std::string text(std::string_view column) const;

    /// "COLUMN=value" for every column but the row's key, for an UPDATE.
    SqlText assignments() const;

private:
    struct Column {
        std::string name;
        TFieldType type;
        bool isNull = false; ///< Of a text or a date; a number counts as 0.
        double number = 0;
        std::string text;
        DateTime date;
    };
    const Column& find(std::string_view name) const;

    std::vector<Column> columns_;
};

} // namespace talvoren
