/*
 * Checks the collation rules and the LIKE matching that rests on them. Texts are compared both
 * ways round, so a wrong sign in either direction shows. The weights of single characters are
 * checked against the order of whole texts, because patterns and index ranges must agree with it.
 * Where no collation is given, the Turkish one that ignores case and heeds accents applies.
 */
#include "platform/base/collation.hpp"
#include "platform/base/text.hpp"
#include "platform/tsql/values/like.hpp"

#include <gtest/gtest.h>

#include <random>

namespace talvoren::tsql {
namespace {

TEST(Collation, OrdersAsTheTurkishAlphabetDoes) {
    // Each entry sorts strictly below all later ones. A blank sorts below letters, so \"A b\"
    // precedes \"ab\"; é is no Turkish letter and follows z; bytes that are not valid UTF-8 still
    // have a fixed place, at the end.
    const std::vector<std::string> rising{"",  " a", "_", "~", "0", "9",  "a", "A b",  "ab",  "c",
                                          "Ç", "d",  "g", "ğ", "h", "ı",  "j", "o",    "Öz",  "p",
                                          "s", "ş",  "t", "u", "ü", "zz", "é", "\xC3", "\xFF"};
    for (std::size_t low = 0; low < rising.size(); ++low) {
        // Every pair is compared, not only neighbours, so an order that is not transitive fails
        // too.
        for (auto high = low + 1; high < rising.size(); ++high) {
            EXPECT_LT(collate(rising[low], rising[high]), 0) << rising[low] << " " << rising[high];
            EXPECT_GT(collate(rising[high], rising[low]), 0) << rising[low] << " " << rising[high];
        }
    }
}

TEST(Collation, IgnoresCaseAndTrailingBlanks) {
    EXPECT_EQ(collate("çğöşü", "ÇĞÖŞÜ  "), 0);
    // Turkish has two pairs, i with İ and ı with I; the four positions cover both in both
    // directions.
    EXPECT_EQ(collate("iIıİ", "İıIi"), 0);
    EXPECT_EQ(collate("", "   "), 0);
    // The explicit lengths keep the zero byte inside the text, which must not end the comparison
    // before b and c.
    EXPECT_NE(collate(std::string_view{"a\0b", 3}, std::string_view{"a\0c", 3}), 0);
}

// Long keys share their first words, which are passed over whole.
TEST(Collation, ComparesLongKeysByEveryCharacter) {
    // The differences sit just past a long common start. In ABCDEFGçK the ç takes the eighth and
    // ninth bytes, so it straddles an eight-byte boundary, and İ against i makes equal texts
    // differ in byte length.
    const struct {
        std::string_view a;
        std::string_view b;
        int sign;
    } cases[] = {
        {"000000000000001-0", "000000000000001-0   ", 0},
        {"000000000000001-0", "000000000000001-1", -1},
        {"U0000000a", "U0000000B", -1},
        {"ABCDEFGHİJ", "abcdefghij", 0},
        {"ABCDEFGHIJ", "abcdefghıj", 0},
        {"ABCDEFGçK", "ABCDEFGCK", 1},
        {"ABCDEFGHIJKLMNOPş", "ABCDEFGHIJKLMNOPt", -1},
        {"ABCDEFGHIJKLMNOP", "ABCDEFGHIJKLMNOPQ", -1},
    };
    for (const auto& [a, b, sign] : cases) {
        const int forth = collate(a, b);
        const int back = collate(b, a);
        // Only the sign of a comparison counts, so it is reduced to -1, 0 or 1 before it is
        // checked.
        EXPECT_EQ((forth > 0) - (forth < 0), sign) << a << " " << b;
        EXPECT_EQ((back > 0) - (back < 0), -sign) << a << " " << b;
    }
}

// Indexes on disk are sorted by these weights: a change to the case rules needs a new indexLayout, so that the files
// of earlier builds are re-indexed before they are read.
TEST(Collation, NeverChanges) {
    // Multiplying by 31 at each step makes the sum depend on which character has which weight, and
    // unsigned overflow simply wraps.
    std::uint32_t checksum = 0;
    for (char32_t character = 0; character < 0x3000; ++character) checksum = checksum * 31 + collationWeight(character);
    EXPECT_EQ(checksum, 1624149267U);
}

TEST(Collation, EachKindComparesByItsOwnRules) {
    using enum Collation::Alphabet;
    // The fields are the alphabet, then whether case counts, whether accents count and whether
    // characters compare by their codes.
    constexpr Collation turkishCs{turkish, true};
    constexpr Collation turkishAi{turkish, false, false};
    constexpr Collation latinCi{latin};
    constexpr Collation latinCsAi{latin, true, false};
    constexpr Collation binary{latin, true, true, true};
    // Case only breaks ties: with turkishCs \"ab\" follows \"Aa\" because b against a decides
    // first. Ignoring accents makes é equal to E, but ç stays apart from c in Turkish, where it is
    // a letter of its own. Trailing blanks are ignored even by the binary order.
    const struct {
        std::string_view a;
        std::string_view b;
        Collation how;
        int sign;
    } cases[] = {
        {"istanbul", "İSTANBUL", {}, 0},
        {"ırmak", "IRMAK", {}, 0},
        {"KIR", "KİR", {}, -1},
        {"kir", "KIR", {}, 1},
        {"ıb", "ia", {}, -1},
        {"kir", "KIR", latinCi, 0},
        {"ia", "Ib", latinCi, -1},
        {"İ", "I", latinCi, 1},
        {"ça", "cz", latinCi, -1},
        {"ça", "ca", latinCi, 1},
        {"ça", "cz", {}, 1},
        {"a", "A", turkishCs, -1},
        {"ab", "Aa", turkishCs, 1},
        {"şeker ", "şeker", turkishCs, 0},
        {"é", "E", turkishAi, 0},
        {"ç", "c", turkishAi, 1},
        {"Çé", "ce", latinCsAi, 1},
        {"çé", "ce", latinCsAi, 0},
        {"a", "A", binary, 1},
        {"B", "a", binary, -1},
        {"a  ", "a", binary, 0},
        {"İ", "Z", binary, 1},
    };
    for (const auto& [a, b, how, sign] : cases) {
        const int forth = collate(a, b, how);
        const int back = collate(b, a, how);
        EXPECT_EQ((forth > 0) - (forth < 0), sign) << a << " " << b;
        EXPECT_EQ((back > 0) - (back < 0), -sign) << a << " " << b;
        // A search by the loose order finds what any collation takes as equal.
        if (sign == 0) {
            EXPECT_EQ(collateLoosely(a, b), 0) << a << " " << b;
        }
        // Equal texts have equal weights, which LIKE, CHARINDEX and REPLACE compare.
        if (sign == 0 && textLength(withoutTrailingBlanks(a)) == textLength(b)) {
            // Each text has its own index because nextWeight steps over a whole character, and
            // equal ones such as i and İ differ in bytes. The length check above ensures that a
            // does not run out before b.
            std::size_t inA = 0;
            std::size_t inB = 0;
            while (inB < b.size()) EXPECT_EQ(nextWeight(a, inA, how), nextWeight(b, inB, how)) << a << " " << b;
        }
    }
    EXPECT_EQ(upperCase("istanbul", {}), "İSTANBUL");
    EXPECT_EQ(lowerCase("IĞDIR", {}), "ığdır");
    EXPECT_EQ(upperCase("istanbul", latinCi), "ISTANBUL");
    EXPECT_EQ(lowerCase("IĞDIR", latinCi), "iğdir");
}

TEST(Like, Matches) {
    // Trailing blanks are forgiven in the text but count in the pattern. A hyphen at the end of a
    // set stands for itself, while an unclosed set or an escape character with nothing after it
    // matches nothing here.
    const struct {
        const char* text;
        const char* pattern;
        bool matches;
    } cases[] = {
        {"Şeker", "şE%", true}, {"Şeker", "_eker", true}, {"Şeker", "__eker", false}, {"abc  ", "abc", true},
        {"abc", "abc ", false}, {"", "%", true},          {"", "_", false},           {"abcabd", "%ab_", true},
        {"abab", "%a", false},  {"ç", "[a-d]", true},     {"e", "[a-d]", false},      {"e", "[^a-d]", true},
        {"-", "[a-]", true},    {"5%", "5[%]", true},     {"55", "5[%]", false},      {"[", "[[]", true},
        {"a", "[a", false},     {"5%", "5!%", true},      {"55", "5!%", false},       {"!", "!!", true},
        {"a", "a!", false},     {"ISPARTA", "ıs%", true},
    };
    for (const auto& [text, pattern, matches] : cases)
        EXPECT_EQ(matchesLike(text, pattern, "!"), matches) << text << " LIKE " << pattern;
    // Positions count characters from 1, not bytes: ç takes two bytes, yet the first digit is at
    // 5. Zero means no match.
    EXPECT_EQ(patternPosition("çay 12 kg", "%[0-9]%g"), 5);
    EXPECT_EQ(patternPosition("çay", "ç%y"), 1);
    EXPECT_EQ(patternPosition("çay", "%x%"), 0);

    // By the collation: Turkish pairs i with İ, Latin with I; one that heeds case or accents tells them apart.
    using enum Collation::Alphabet;
    EXPECT_TRUE(matchesLike("KİRAZ", "kir%"));
    EXPECT_FALSE(matchesLike("KIRAZ", "kir%"));
    EXPECT_TRUE(matchesLike("KIRAZ", "kir%", {}, {latin}));
    EXPECT_FALSE(matchesLike("Kiraz", "k%", {}, {turkish, true}));
    EXPECT_TRUE(matchesLike("kiraz", "k_r%", {}, {turkish, true}));
    EXPECT_TRUE(matchesLike("çerez", "cer%", {}, {latin, false, false}));
    EXPECT_EQ(patternPosition("kIRAZ", "%ir%", {latin}), 2);
    EXPECT_EQ(patternPosition("kIRAZ", "%ir%"), 0);
}

TEST(Like, ManyWildcardsDoNotBlowUp) {
    // A hundred wildcards against 2000 equal letters with no final b would take a plain
    // backtracking matcher practically for ever, so finishing is part of the check.
    std::string pattern;
    for (int count = 0; count < 100; ++count) pattern += "%a";
    EXPECT_FALSE(matchesLike(std::string(2000, 'a'), pattern + "b"));
}

TEST(Like, RangeHoldsEveryMatch) {
    // Wildcards are among the pieces, so a prefix may itself hold a pattern, and the control
    // character, the stray byte and the highest code point try the ends of the order.
    const std::vector<std::string> pieces{"a",    "A", "z", "Z", "c",    "ç",          "ı", "İ", " ",
                                          "\x1F", "9", "é", "ÿ", "\xFF", "\U0010FFFF", "%", "_"};
    // The fixed seed makes a failure repeatable.
    std::mt19937 random{1};
    const auto someText = [&] {
        std::string text;
        for (auto count = random() % 4; count > 0; --count) text += pieces[random() % pieces.size()];
        return text;
    };
    for (int round = 0; round < 20'000; ++round) {
        const auto prefix = someText();
        // Every second text starts with the prefix, so that enough rounds reach the assertion.
        const auto text = (round % 2 == 0 ? prefix : someText()) + someText();
        const auto range = likeRange(prefix + "%");
        // A range may also hold texts that do not match; what must not happen is a match outside
        // it. The low end is included and the high end is not.
        if (!range || !matchesLike(text, prefix + "%")) continue;
        ASSERT_TRUE(collate(range->low, text) <= 0 && collate(text, range->high) < 0) << text << " LIKE " << prefix;
    }
    // The upper bound raises the last character of the prefix to the next weight, which after c is
    // that of ç.
    EXPECT_EQ(likeRange("ac%")->high, "aÇ");
    // With a leading wildcard there is no fixed prefix to bound a search.
    EXPECT_FALSE(likeRange("%a"));
}

} // namespace
} // namespace talvoren::tsql
