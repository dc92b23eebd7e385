/*
 * Pins down how the keyed trees order, number and keep their records. Two views are checked
 * against each other throughout: walking, which goes by key, and indexes, which go by arrival.
 */
#include "core/containers/keyed_tree.hpp"

#include <fmt/core.h>
#include <gmock/gmock.h>

namespace talvoren {
namespace {

using testing::ElementsAre;

std::vector<std::string> walked(const TBinaryTree& tree) {
    std::vector<std::string> entries;
    tree.Walk([&](const std::string& key, const std::string& value) { entries.push_back(key + "=" + value); });
    return entries;
}

TEST(KeyedTree, WalksInByteOrderAndNumbersInOrderOfArrival) {
    TBinaryTree tree;
    // Arrival gives "a" index 0, "Ç" 1 and "B" 2. The second "B" adds nothing and leaves the first
    // value, and "Ç" walks last because its UTF-8 bytes are above ASCII.
    for (const auto* key : {"a", "Ç", "B", "AB", "A", ""}) tree.Add(key, "1");
    tree.Add("B", "2");

    EXPECT_THAT(walked(tree), ElementsAre("=1", "A=1", "AB=1", "B=1", "a=1", "Ç=1"));
    EXPECT_EQ(tree.Find("B"), 2);
    EXPECT_EQ(tree.Find("b"), TBinaryTree::none);
}

TEST(KeyedTree, FindsTheFloor) {
    TBinaryTree tree;
    EXPECT_EQ(tree.FindFloor("10"), -1);
    for (const auto* key : {"30", "10", "20"}) tree.Add(key);

    // The largest key not above "25" is "20", which arrived third and so has index 2.
    EXPECT_EQ(tree.FindFloor("25"), 2);
    EXPECT_EQ(tree.FindFloor("30"), 0);
    EXPECT_EQ(tree.FindFloor("05"), -1);
}

TEST(KeyedTree, HasNoCurrentRecordAfterAMiss) {
    TRecordTree<int> tree;
    tree.AddRecord("A", 1);
    ASSERT_TRUE(tree.Locate("A"));
    tree.CurrentRecord() += 4;

    EXPECT_FALSE(tree.Locate("B"));
    EXPECT_THROW(tree.CurrentRecord(), EListError);
    EXPECT_EQ(tree.Records(0), 5);
}

TEST(KeyedTree, KeepsIndexesOverDeletionUntilItIsReorganized) {
    TBinaryTree tree;
    for (const auto* key : {"B", "A", "C"}) tree.Add(key, "first");
    tree.AddRecord("A", "second");
    // Deleting leaves a gap: Count still includes it and "C" stays at 2, but reading index 0
    // throws.
    tree.Delete(0);

    EXPECT_EQ(tree.Count(), 4);
    EXPECT_EQ(tree.Find("C"), 2);
    EXPECT_THROW(tree.Records(0), EListError);
    EXPECT_THAT(walked(tree), ElementsAre("A=first", "A=second", "C=first"));

    // Reorganizing closes the gap and drops the second "A", so "C" moves from 2 to 1.
    tree.Reorganize();
    EXPECT_EQ(tree.Count(), 2);
    EXPECT_EQ(tree.Find("C"), 1);
    EXPECT_THAT(walked(tree), ElementsAre("A=first", "C=first"));
}

TEST(KeyedTree, ACopyKeepsTheIndexesAndTheOrderOfEqualKeys) {
    TBinaryTree tree;
    for (const auto* key : {"B", "A", "C"}) tree.Add(key, "first");
    tree.AddRecord("A", "second");
    tree.Delete(2);
    tree.Locate("B");

    auto copy = tree;
    tree.Records(0) = "changed";
    EXPECT_EQ(copy.CurrentIndex(), 0);
    EXPECT_THROW(copy.Records(2), EListError);
    EXPECT_EQ(copy.Records(3), "second");
    EXPECT_THAT(walked(copy), ElementsAre("A=first", "A=second", "B=first"));
}

TEST(KeyedTree, RecordsStayInPlaceUnderAscendingKeysAndAMove) {
    TRecordTree<int> tree;
    // The pointer is taken before 20,000 further additions and must still match after the move.
    // Zero-padded keys make text order equal number order, so every key arrives at the far end.
    const int* first = &tree.Add("", -1);
    for (int i = 0; i < 20'000; ++i) tree.Add(fmt::format("{:08}", i), i);

    const auto moved = std::move(tree);
    EXPECT_EQ(&moved.Records(0), first);
    EXPECT_EQ(*moved.find("00019999"), 19'999);
}

} // namespace
} // namespace talvoren
