/*
 * Tests the effect-table edits. Adding takes the first free entry, fills in default animation
 * values and names it with the lowest "New Entry (n)" number not held by an entry in use. Renaming
 * appends a number while another entry holds the name. Deleting and editing by name touch only
 * entries in use.
 */
#include "obsmith/model/effectedits.h"

#include <gtest/gtest.h>

namespace {

using namespace obsmith;
using worlddata::EffectTable;

// Builds a table whose count is 1 plus one per listed entry, so {2, 4} gives a count of 3; each
// listed entry is marked in use under its name.
EffectTable tableWith(std::initializer_list<std::pair<int, const char*>> entries) {
    EffectTable table; // entry 1 "blank" in use
    table.count = 1;
    for (const auto& [n, name] : entries) {
        table.entries[static_cast<std::size_t>(n)].exists = true;
        table.entries[static_cast<std::size_t>(n)].name = name;
        ++table.count;
    }
    return table;
}

TEST(EffectEdits, AddTakesTheFirstFreeEntryAndTheLowestFreeNumber) {
    EffectTable table = tableWith({{2, "New Entry (1)"}, {4, "New Entry (3)"}});
    // Entry 3 is not in use. Entries 2 and 4 hold "(1)" and "(3)", so Add should pick entry 3,
    // choose the lowest free number 2, and reset middleX from 5 to 20.
    table.entries[3].name = "New Entry (2)"; // a deleted entry's name does not block Add
    table.entries[3].middleX = 5;
    EXPECT_EQ(addEffect(table), 3);
    const worlddata::specialfx& fx = table.entries[3];
    EXPECT_EQ(fx.name, "New Entry (2)");
    EXPECT_EQ(fx.middleX, 20);
    EXPECT_EQ(fx.aniSpeed, 5);
    EXPECT_EQ(fx.aniSteps, 1);
    EXPECT_EQ(table.count, 4);
    // effectNames lists the names of entries in use in table order, so the reused entry 3 appears
    // between entries 2 and 4.
    EXPECT_EQ(effectNames(table), (std::vector<std::string>{"blank", "New Entry (1)", "New Entry (2)", "New Entry (3)"}));

    // Entries 5 to 300 are also marked in use, so this Add finds no free entry and returns -1.
    for (int n = 5; n <= 300; ++n)
        table.entries[static_cast<std::size_t>(n)].exists = true;
    EXPECT_EQ(addEffect(table), -1);
}

TEST(EffectEdits, RenameAddsANumberWhileAnotherEntryHoldsTheName) {
    struct Case {
        std::vector<std::pair<int, const char*>> entries;
        std::vector<int> deleted;
        const char* expected;
    };
    // Each case renames entry 2 from "Spark" to "Dust". With "Dust" and "Dust(1)" both held, the
    // first free suffix is 2.
    const Case cases[] = {
        {{{2, "Spark"}, {5, "Dust"}}, {}, "Dust(1)"},
        {{{2, "Spark"}, {5, "Dust"}, {7, "Dust(1)"}}, {}, "Dust(2)"},
        {{{2, "Spark"}, {5, "Dust"}}, {5}, "Dust(1)"},        // a deleted entry's name counts as taken
        {{{2, "Spark"}, {3, "Dust(1)"}, {5, "Dust"}}, {}, "Dust(2)"}, // a holder earlier in the table too
        {{{2, "Spark"}}, {}, "Dust"},
    };
    for (const Case& c : cases) {
        EffectTable table;
        for (const auto& [n, name] : c.entries) {
            table.entries[static_cast<std::size_t>(n)].exists = true;
            table.entries[static_cast<std::size_t>(n)].name = name;
        }
        for (int n : c.deleted)
            table.entries[static_cast<std::size_t>(n)].exists = false;
        // renameEffect returns the name it stored, which must match what entry 2 now holds.
        EXPECT_EQ(renameEffect(table, "Spark", "Dust"), c.expected);
        EXPECT_EQ(table.entries[2].name, c.expected);
    }
}

TEST(EffectEdits, DeleteAndEditsActOnEntriesInUseByName) {
    EffectTable table = tableWith({{2, "dust"}, {3, "smoke"}});
    table.entries[4].name = "dust"; // deleted twin
    // Only the "dust" entry in use is changed: entry 2 gets 4 steps, and the deleted twin at 4
    // keeps its 1.
    changeEffectsNamed(table, "dust", [](worlddata::specialfx& fx) { fx.aniSteps = 4; });
    EXPECT_EQ(table.entries[2].aniSteps, 4);
    EXPECT_EQ(table.entries[4].aniSteps, 1);
    // Deleting clears exists and lowers count from 3 to 2. A second delete finds no "dust" in use,
    // returns false and leaves count alone.
    EXPECT_TRUE(deleteEffect(table, "dust"));
    EXPECT_FALSE(table.entries[2].exists);
    EXPECT_EQ(table.count, 2);
    EXPECT_FALSE(deleteEffect(table, "dust"));
    EXPECT_EQ(table.count, 2);
}

TEST(EffectEdits, PreviewPlaysTheLastEntryOfAName) {
    EffectTable table = tableWith({{2, "twin"}, {9, "twin"}});
    // The first and last matches are searched in table order, and a name with no match gives -1.
    EXPECT_EQ(firstEffectNamed(table, "twin"), 2);
    EXPECT_EQ(lastEffectNamed(table, "twin"), 9);
    EXPECT_EQ(lastEffectNamed(table, "none"), -1);
}

} // namespace
