#include <gtest/gtest.h>

#include "orvex/utils/commandline_parser/options.h"

namespace clp = orvex::utils::commandline_parser;

TEST(Options, GetOnEmptyTableLeavesCallersStringAlone)
{
    clp::Options options;
    std::string value = "kept";
    EXPECT_FALSE(clp::get(options, "shrt", value));
    EXPECT_EQ(value, "kept");
    EXPECT_FALSE(clp::has(options, "shrt"));
}
