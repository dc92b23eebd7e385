#pragma once

#include "platform/tsql/functions/sqlite_values.hpp"

namespace talvoren::tsql {

/// The running state of STRING_AGG: the texts, with the keys of WITHIN GROUP that they are put in order by.
class JoinedText {
public:
    /// (text, separator, type of the result, then for each key its value and whether it descends). NULL adds nothing.
    void add(const Arguments& arguments);
    /// NULL if nothing was added. Beyond 8000 bytes only a text of MAX may grow.
    db::Value finish();

private:
    struct Piece {
        std::string text;
        std::vector<db::Value> keys;
    };

    bool comesFirst(const Piece& a, const Piece& b) const;

    std::vector<Piece> pieces_;
    std::vector<bool> descending_;
    std::string separator_;
    SqlType type_;
};

} // namespace talvoren::tsql
