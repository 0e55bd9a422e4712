/*
 * Covers NameIndex, a sorted list of name and record pairs. The tests check byte-wise ordering,
 * that equal names stay in record order, exact-match lookups of the first and last equal name, and
 * ordered insertion up to a fixed capacity.
 */
#include "ui/name_index.h"

#include <gtest/gtest.h>

namespace quorvane::ui {
namespace {

// Records are numbered from 1 in the order given, with capacity 300, and sorted once all are
// added.
NameIndex Sorted(std::initializer_list<const char*> names) {
    NameIndex index(300);
    int record = 0;
    for (const char* name : names) index.Add(name, ++record);
    index.Sort();
    return index;
}

std::vector<std::string> Names(const NameIndex& index) {
    std::vector<std::string> names;
    for (const NameEntry& e : index.entries()) names.push_back(e.name);
    return names;
}

TEST(NameIndexTest, SortsByteWiseCaseFirstAndPrefixesFirst) {
    const NameIndex index = Sorted({"b", "ab", "\xE9t\xE9", "B", "a ", "", "a", "z"});
    // Byte order puts the empty name first, capitals before lower case, a prefix before its longer
    // names, and bytes above 0x7F after all ASCII.
    EXPECT_EQ(Names(index), (std::vector<std::string>{"", "B", "a", "a ", "ab", "b", "z", "\xE9t\xE9"}));
}

TEST(NameIndexTest, EqualNamesKeepTheirRecordOrder) {
    const NameIndex index = Sorted({"Smith", "Jones", "Smith", "Adams", "Smith"});
    ASSERT_EQ(index.size(), 5u);
    // entry() is 1-based, and equal names keep ascending record order.
    EXPECT_EQ(index.entry(3), (NameEntry{"Smith", 1}));
    EXPECT_EQ(index.entry(4), (NameEntry{"Smith", 3}));
    EXPECT_EQ(index.entry(5), (NameEntry{"Smith", 5}));
    EXPECT_EQ(index.FindFirst("Smith"), 3u);
    EXPECT_EQ(index.FindLast("Smith"), 5u);
    // Lookups match exactly: a different case or a trailing space finds nothing.
    EXPECT_EQ(index.FindFirst("smith"), std::nullopt);
    EXPECT_EQ(index.FindFirst("Smith "), std::nullopt);
}

TEST(NameIndexTest, InsertKeepsTheOrderAndAFullIndexRefuses) {
    // Capacity 2. Insert places "c" ahead of "m" without any Sort call. A third Insert returns
    // false and leaves the size at 2.
    NameIndex index(2);
    EXPECT_TRUE(index.Insert("m", 1));
    EXPECT_TRUE(index.Insert("c", 2));
    EXPECT_EQ(index.entry(1), (NameEntry{"c", 2}));
    EXPECT_TRUE(index.full());
    EXPECT_FALSE(index.Insert("a", 3));
    EXPECT_EQ(index.size(), 2u);
}

}  // namespace
}  // namespace quorvane::ui
