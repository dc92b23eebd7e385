#pragma once

#include "mrp/records/result_rows.hpp"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

// A run writes its rows of MRP and MRP_DETAIL at its end, numbered in the order of their keys. Rows that are final long
// before then need not stay in memory: they wait on an unnamed file in runs, each in the order of its keys, and are
// given back merged, in the order in which one tree of them all would have been walked.

namespace talvoren {

/// Bytes appended to an unnamed file, which goes when it is closed, and read back by their place.
class SpillFile {
public:
    /// Where the bytes begin.
    std::int64_t append(std::string_view bytes);
    std::string read(std::int64_t offset, std::size_t size);
    /// Closes the file and forgets its bytes.
    void clear();

private:
    struct CloseFile {
        void operator()(std::FILE* file) const { std::fclose(file); }
    };
    std::unique_ptr<std::FILE, CloseFile> file_;
    std::int64_t size_ = 0;
};

/// A row of the order-detail run as bytes and back. Its rows hold no supplier shares or subcontracting entries.
void putRow(std::string& bytes, const TMRPRec& row);
void putRow(std::string& bytes, const TMRPDetayRec& row);
/// Reads the row at the start of the bytes, which then begin after it.
void takeRow(std::string_view& bytes, TMRPRec& row);
void takeRow(std::string_view& bytes, TMRPDetayRec& row);

inline std::string keyOf(const TMRPRec& row) {
    return MRPAnahtari(row);
}
inline std::string keyOf(const TMRPDetayRec& row) {
    return DetayAnahtari(row);
}

/// Rows set aside in runs of key order. The runs may interleave: an item's rows in two configurations do, as a way's
/// key names the configuration after the dates.
template <typename Record>
class FinalRows {
public:
    /// Sets the tree's rows aside as one run, in the tree's order, which is that of their keys; the caller empties it.
    void keep(const auto& tree) {
        std::string bytes, first;
        std::size_t rows = 0;
        tree.Walk([&](const std::string&, const Record& row) {
            if (rows++ == 0) first = keyOf(row);
            putRow(bytes, row);
        });
        if (rows == 0) return;
        runs_.push_back({file_.append(bytes), bytes.size(), rows, std::move(first)});
        rows_ += rows;
    }

    /// Gives every row set aside to visit(row), in the order of their keys; equal keys come in the order of their
    /// runs. The rows are then gone. A run is read when its first row is due, and freed when its last is given.
    void walk(auto&& visit) {
        std::vector<Cursor> cursors(runs_.size());
        std::vector<std::size_t> due;
        for (std::size_t run = 0; run < runs_.size(); ++run) {
            cursors[run].key = runs_[run].first;
            due.push_back(run);
        }
        const auto later = [&](std::size_t left, std::size_t right) {
            return std::tie(cursors[left].key, left) > std::tie(cursors[right].key, right);
        };
        std::ranges::make_heap(due, later);
        while (!due.empty()) {
            std::ranges::pop_heap(due, later);
            const auto run = due.back();
            due.pop_back();
            auto& cursor = cursors[run];
            if (cursor.left == 0) {
                cursor.bytes = file_.read(runs_[run].offset, runs_[run].bytes);
                cursor.rest = cursor.bytes;
                cursor.left = runs_[run].rows;
                takeRow(cursor.rest, cursor.row);
            }
            visit(std::as_const(cursor.row));
            if (--cursor.left == 0) {
                cursor = {};
                continue;
            }
            takeRow(cursor.rest, cursor.row);
            cursor.key = keyOf(cursor.row);
            due.push_back(run);
            std::ranges::push_heap(due, later);
        }
        clear();
    }

    std::size_t size() const { return rows_; }

    void clear() {
        runs_.clear();
        file_.clear();
        rows_ = 0;
    }

private:
    struct Run {
        std::int64_t offset;
        std::size_t bytes;
        std::size_t rows;
        std::string first; ///< The key of its first row.
    };
    /// A run being given back: its next row, and what is left of its bytes.
    struct Cursor {
        std::string key;
        std::string bytes;
        std::string_view rest;
        std::size_t left = 0;
        Record row;
    };

    SpillFile file_;
    std::vector<Run> runs_;
    std::size_t rows_ = 0;
};

} // namespace talvoren
