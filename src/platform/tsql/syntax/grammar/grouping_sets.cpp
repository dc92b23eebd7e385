#include "platform/tsql/syntax/grammar/rules.hpp"

namespace talvoren::tsql::grammar {
namespace {

/// Each set holds the indexes of its keys among the Select's `groupBy`.
using Sets = std::vector<std::vector<std::size_t>>;

// As many as SQL Server takes; a CUBE doubles them with each key.
constexpr std::size_t maxSets = 4096;

void requireFewSets(const Reader& reader, std::size_t count) {
    if (count > maxSets) failUnsupported(reader.position(), "GROUP BY with more than 4096 grouping sets");
}

class Grouping {
public:
    Grouping(Reader& reader, ast::Select& select) : reader_(reader), select_(select) {}

    /// The elements of GROUP BY, each of whose sets is joined with each of the others'.
    void readElements() {
        bool plain = true;
        Sets sets{{}};
        do {
            const bool key = !(reader_.at("(") && reader_.peek(1).is(")")) && !atSetFunction();
            plain = plain && key;
            sets = crossed(sets, key ? Sets{{readKey()}} : readElement());
        } while (reader_.accept(","));
        if (reader_.at("WITH") && (reader_.peek(1).is("ROLLUP") || reader_.peek(1).is("CUBE"))) {
            if (!plain) reader_.fail();
            const bool rolls = reader_.peek(1).is("ROLLUP");
            reader_.take();
            reader_.take();
            sets = rolls ? rollup(singles()) : cube(singles());
            plain = false;
        }
        if (!plain) select_.groupingSets = std::move(sets);
    }

private:
    bool atGroupingSets() const { return reader_.at("GROUPING") && reader_.peek(1).is("SETS"); }

    /// ROLLUP and CUBE are no reserved words, and may name a column.
    bool atSetFunction() const {
        return (reader_.atAny({"ROLLUP", "CUBE"}) && reader_.peek(1).is("(")) || atGroupingSets();
    }

    std::size_t readKey() {
        select_.groupBy.push_back(readValue(reader_));
        return select_.groupBy.size() - 1;
    }

    /// (a, b) or (), as one set.
    std::vector<std::size_t> readComposite() {
        std::vector<std::size_t> keys;
        reader_.expect("(");
        if (reader_.accept(")")) return keys;
        do keys.push_back(readKey());
        while (reader_.accept(","));
        reader_.expect(")");
        return keys;
    }

    /// A key or (a, b) of ROLLUP and CUBE.
    std::vector<std::vector<std::size_t>> readParts() {
        std::vector<std::vector<std::size_t>> parts;
        reader_.expect("(");
        do parts.push_back(reader_.at("(") ? readComposite() : std::vector{readKey()});
        while (reader_.accept(","));
        reader_.expect(")");
        return parts;
    }

    Sets readElement() {
        const auto deeper = reader_.nest();
        if (reader_.at("(")) return {readComposite()};
        if (reader_.accept("ROLLUP")) return rollup(readParts());
        if (reader_.accept("CUBE")) return cube(readParts());
        reader_.expect("GROUPING");
        reader_.expect("SETS");
        reader_.expect("(");
        Sets sets;
        do {
            auto more = reader_.at("(") || atSetFunction() ? readElement() : Sets{{readKey()}};
            requireFewSets(reader_, sets.size() + more.size());
            sets.insert(sets.end(), more.begin(), more.end());
        } while (reader_.accept(","));
        reader_.expect(")");
        return sets;
    }

    /// The keys read so far, each a part of its own, for WITH ROLLUP and WITH CUBE.
    std::vector<std::vector<std::size_t>> singles() const {
        std::vector<std::vector<std::size_t>> parts;
        parts.reserve(select_.groupBy.size());
        for (std::size_t i = 0; i < select_.groupBy.size(); ++i) parts.push_back({i});
        return parts;
    }

    /// (a, b, c), (a, b), (a), ()
    Sets rollup(const std::vector<std::vector<std::size_t>>& parts) const {
        Sets sets;
        for (std::size_t count = parts.size() + 1; count-- > 0;) {
            auto& set = sets.emplace_back();
            for (std::size_t i = 0; i < count; ++i) set.insert(set.end(), parts[i].begin(), parts[i].end());
        }
        return sets;
    }

    /// Every choice of the parts, all of them first.
    Sets cube(const std::vector<std::vector<std::size_t>>& parts) const {
        constexpr std::size_t maxParts = 12;
        if (parts.size() > maxParts) requireFewSets(reader_, maxSets + 1);
        Sets sets;
        const std::size_t all = (std::size_t{1} << parts.size()) - 1;
        for (std::size_t chosen = all + 1; chosen-- > 0;) {
            auto& set = sets.emplace_back();
            for (std::size_t i = 0; i < parts.size(); ++i)
                if (chosen & (std::size_t{1} << (parts.size() - 1 - i)))
                    set.insert(set.end(), parts[i].begin(), parts[i].end());
        }
        return sets;
    }

    Sets crossed(const Sets& left, const Sets& right) const {
        requireFewSets(reader_, left.size() * right.size());
        Sets sets;
        for (const auto& first : left)
            for (const auto& second : right) {
                auto& set = sets.emplace_back(first);
                set.insert(set.end(), second.begin(), second.end());
            }
        return sets;
    }

    Reader& reader_;
    ast::Select& select_;
};

} // namespace

void readGroupBy(Reader& reader, ast::Select& select) {
    if (!reader.acceptAll({"GROUP", "BY"})) return;
    reader.refuse({"ALL"}, "GROUP BY ");
    Grouping{reader, select}.readElements();
}

} // namespace talvoren::tsql::grammar
