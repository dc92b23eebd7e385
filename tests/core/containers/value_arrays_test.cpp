/*
 * Exercises the two array classes, mostly through their common base so that both must give the
 * same answers. Values go in under an array id and one or more indexes, and out again directly or
 * through a saved buffer. Besides the round trip, the tests fix the exact error texts, the stored
 * bytes and what remains after a buffer that cannot be read.
 */
#include "core/containers/value_arrays.hpp"

#include <gmock/gmock.h>

namespace talvoren {
namespace {

using testing::ElementsAre;

auto fails(const char* text) {
    return testing::ThrowsMessage<Exception>(testing::StrEq(text));
}

std::vector<Variant> valuesOfEachType() {
    return {Variant::null(),
            true,
            std::uint8_t{200},
            std::int16_t{-2},
            -3,
            std::int64_t{1} << 40,
            1.5F,
            0.1,
            Currency{12'345},
            DateTime{45'352.5},
            "",
            "Şirket ünvanı, 16 bayttan uzun",
            Bytes{0, 255}};
}

TEST(ValueArrays, AddressElementsByTheTextOfTheirIndexes) {
    TKavArray typed;
    TKavHashArray loose;
    typed.AddArray(5, -1);
    loose.AddArray(5, -1);

    for (TKavBaseArray* arrays : std::initializer_list<TKavBaseArray*>{&typed, &loose}) {
        // Run together, the indexes 1, 23 and 12, 3 would both read "123", so the following lines
        // prove that they are kept apart. A third index, even an empty one, also makes a different
        // element.
        arrays->Put2(5, 1, 23, 7);
        EXPECT_EQ(arrays->Get2("5", "1", "23"), 7);
        EXPECT_EQ(arrays->Get2(5, 12, 3), -1);
        EXPECT_EQ(arrays->Get3(5, 1, 23, ""), -1);

        arrays->ClearAll();
        EXPECT_EQ(arrays->Get2(5, 1, 23), -1);
        EXPECT_THAT([&] { arrays->Get1(6, 0); }, fails("No array found"));
    }
    // The number 5 and the text "5" are the same id, so this is a duplicate.
    EXPECT_THAT([&] { typed.AddArray("5", 0); }, fails("This array id already added"));
    EXPECT_THAT([&] { loose.AddArray("5", 0); }, fails("This array id already added"));
}

TEST(ValueArrays, HoldTypedArraysToTheirTypeAndSize) {
    TKavArray arrays;
    EXPECT_THAT([&] { arrays.AddArray(1, ""); }, fails("String size must be set for string data type"));
    arrays.AddArray(1, "", 5);
    // Six letters go into a size of five and the last is cut. The size counts letters here, not
    // UTF-8 bytes, of which these five take ten.
    arrays.Put1(1, 0, "ÇĞİÖŞÜ");
    EXPECT_EQ(arrays.Get1(1, 0), "ÇĞİÖŞ");

    arrays.AddArray(2, 0);
    EXPECT_THAT([&] { arrays.Put1(2, 0, "x"); }, fails("OleVariant value must be identical with initial"));
    // Only with strictness off may an element take another type than the array's initial value.
    arrays.SetStrictType(2, false);
    arrays.Put1(2, 0, "x");
    EXPECT_EQ(arrays.Get1(2, 0), "x");
}

TEST(ValueArrays, SaveWhatDiffersFromTheDefaultInTheStoredFormat) {
    TKavArray arrays;
    arrays.AddArray(1, 0);
    // Writing the default value itself stores nothing worth saving: index 6 does not appear in the
    // buffer, only index 7 does.
    arrays.Put1(1, 6, 0);
    arrays.Put1(1, 7, 258);
    EXPECT_THAT(arrays.SaveToBuffer(1),
                ElementsAre(2, 0, 0, 0, 2, 0, 0, 0, '7', 27, 16, 0, 3, 0, 0, 0, 0, 0, 0, 0, 2, 1, 0, 0, 0, 0, 0, 0));

    arrays.AddArray(2, "", 3);
    arrays.Put1(2, 7, "Ş");
    const auto texts = arrays.SaveToBuffer(2);
    EXPECT_THAT(texts, ElementsAre(1, 0, 0, 0, 2, 0, 0, 0, '7', 27, 3, 0, 0xDE, 0, 0));
    arrays.AddArray(3, "", 8);
    // The buffer was saved from texts of size 3 and is loaded into an array of size 8, so the two
    // sizes need not agree.
    arrays.LoadFromBuffer(3, texts);
    EXPECT_EQ(arrays.Get1(3, 7), "Ş");
}

TEST(ValueArrays, LoadEveryTypeAsItWasSaved) {
    TKavArray typed;
    TKavHashArray loose;
    typed.AddArray(1, {});
    // The array starts with an empty value, so strict typing would refuse the values of other
    // types put below.
    typed.SetStrictType(1, false);
    loose.AddArray(1, {});

    for (TKavBaseArray* arrays : std::initializer_list<TKavBaseArray*>{&typed, &loose}) {
        for (int index = 0; const auto& value : valuesOfEachType()) arrays->Put1(1, index++, value);
        const auto saved = arrays->SaveToBuffer(1);
        // Emptied first, so that what is read afterwards can only come from the buffer.
        arrays->ClearArray(1);
        arrays->LoadFromBuffer(1, saved);

        for (int index = 0; const auto& value : valuesOfEachType()) {
            const auto loaded = arrays->Get1(1, index++);
            // The type is compared as well as the value, so a number that returned in another
            // numeric type would fail.
            EXPECT_TRUE(loaded.type() == value.type() && loaded == value) << index;
        }
    }
}

TEST(ValueArrays, TrustNoBuffer) {
    TKavArray typed;
    TKavHashArray loose;
    typed.AddArray(1, 0);
    loose.AddArray(1, 0);
    typed.Put1(1, 1, 5);
    loose.Put1(1, 1, 6);
    const auto plain = typed.SaveToBuffer(1);
    const auto tagged = loose.SaveToBuffer(1);

    loose.LoadFromBuffer(1, plain);
    EXPECT_THROW(loose.LoadFromBuffer(1, std::span{tagged}.first(tagged.size() - 1)), Exception);
    // Neither the other class's buffer nor the one cut short has touched the old value: it is
    // still 6, not 5.
    EXPECT_EQ(loose.Get1(1, 1), 6);

    auto withAddress = plain;
    withAddress[12] = static_cast<std::uint8_t>(VarType::Text);
    std::vector unreadable{tagged, withAddress};
    // Adds every shorter beginning of the good buffer, from no bytes at all to one byte less than
    // the whole.
    for (auto end = plain.begin(); end != plain.end(); ++end) unreadable.emplace_back(plain.begin(), end);
    for (const auto& buffer : unreadable) {
        typed.LoadFromBuffer(1, buffer);
        // The typed array does not throw as the loose one does on a cut buffer; it ends up empty.
        EXPECT_EQ(typed.GetArray(1).Count(), 0);
    }
}

} // namespace
} // namespace talvoren
