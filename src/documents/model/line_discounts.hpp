#pragma once

#include "core/containers/shared_record.hpp"
#include "core/parameters/numbered.hpp"

#include <bit>
#include <cstdint>

namespace talvoren {

/// A line's six discounts, reached by number from 1 as a `Numbered` series is. Most lines have none, so they take a
/// pointer's room and read as zero until one is written, and copies of a line share them until one of them writes.
class LineDiscounts {
public:
    /// What it stands for, to whatever reads a series by number.
    using Series = Numbered<double, 6>;

    /// One discount to be read or written: writing the value that it has leaves the six shared, or not made.
    class Entry {
    public:
        operator double() const { return discounts_.values_.get()[number_]; }
        Entry& operator=(double value) {
            discounts_.set(number_, value);
            return *this;
        }
        Entry& operator=(const Entry& other) { return *this = static_cast<double>(other); }
        Entry& operator+=(double value) { return *this = *this + value; }
        Entry& operator-=(double value) { return *this = *this - value; }
        Entry& operator*=(double value) { return *this = *this * value; }
        Entry& operator/=(double value) { return *this = *this / value; }

    private:
        friend class LineDiscounts;
        Entry(LineDiscounts& discounts, int number) : discounts_{discounts}, number_{number} {}

        LineDiscounts& discounts_;
        int number_;
    };

    static constexpr int size() { return Series::size(); }
    double operator[](int number) const { return values_.get()[number]; }
    Entry operator[](int number) {
        static_cast<void>(values_.get()[number]); // A number out of the series is refused here, as the series does.
        return Entry{*this, number};
    }
    auto begin() const { return values_.get().begin(); }
    auto end() const { return values_.get().end(); }

    bool operator==(const LineDiscounts&) const = default;

private:
    // Bit for bit, so that a negative zero or a NaN is written as it was given.
    void set(int number, double value) {
        if (std::bit_cast<std::uint64_t>(values_.get()[number]) != std::bit_cast<std::uint64_t>(value))
            values_.edit()[number] = value;
    }

    SharedRecord<Series> values_;
};

} // namespace talvoren
