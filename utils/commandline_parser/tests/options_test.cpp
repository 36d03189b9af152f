/*
 * Exercises store, get and has directly on small tables, without going through parse. Presence is
 * kept apart from emptiness: a stored empty value is found, while an absent name is not. Each test
 * builds its own table, so the tests do not depend on their order.
 */
#include <gtest/gtest.h>

#include <string>

#include "orvex/utils/commandline_parser/options.h"

namespace clp = orvex::utils::commandline_parser;

namespace {

TEST(Options, AbsentNameLeavesCallersStringAloneAndAddsNothing)
{
    clp::Options options{{"exe", "x"}};
    std::string value = "kept";
    EXPECT_FALSE(clp::get(options, "shrt", value));
    EXPECT_EQ(value, "kept");
    EXPECT_FALSE(clp::has(options, "shrt"));
    // Looking up with operator[] would have inserted "shrt" with an empty value, and comparing the
    // whole table would show it.
    EXPECT_EQ(options, (clp::Options{{"exe", "x"}}));
}

TEST(Options, EmptyValueCountsAsPresentAndReplacesCallersText)
{
    clp::Options options;
    clp::store(options, "aumid", "");
    EXPECT_TRUE(clp::has(options, "aumid"));
    std::string value = "text";
    EXPECT_TRUE(clp::get(options, "aumid", value));
    EXPECT_EQ(value, "");
}

TEST(Options, NamesAreExactCaseSensitiveAndUntrimmed)
{
    clp::Options options;
    clp::store(options, "shrt", "A");
    // These differ from "shrt" by case, a prefix character, a space or a lost letter. The table
    // does no normalising of its own.
    for (const char* other : {"SHRT", "Shrt", "-shrt", "/shrt", "shrt ", " shrt", "shr"}) {
        EXPECT_FALSE(clp::has(options, other)) << other;
    }
    std::string value;
    EXPECT_TRUE(clp::get(options, "shrt", value));
    EXPECT_EQ(value, "A");
}

TEST(Options, StoringAgainReplacesTheOneEntryEmptyValueIncluded)
{
    clp::Options options;
    clp::store(options, "args", "first");
    clp::store(options, "args", "second");
    EXPECT_EQ(options, (clp::Options{{"args", "second"}}));
    // Storing an empty value replaces the entry and does not erase it.
    clp::store(options, "args", "");
    EXPECT_EQ(options, (clp::Options{{"args", ""}}));
    EXPECT_TRUE(clp::has(options, "args"));
}

TEST(Options, GetCopiesTheWholeValueOverLongerAndShorterText)
{
    const std::string stored = "D:\\Program Files\\My App\\*.exe  " + std::string(1000, 'x') + " :";
    clp::Options options;
    clp::store(options, "exe", stored);
    // The starting texts are empty, shorter and longer than the stored one, so a leftover tail of
    // the 5000 characters would be noticed.
    for (const std::string& before : {std::string(), std::string("short"), std::string(5000, 'y')}) {
        std::string value = before;
        EXPECT_TRUE(clp::get(options, "exe", value));
        EXPECT_EQ(value, stored);
    }
}

}  // namespace
