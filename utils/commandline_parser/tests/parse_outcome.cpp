/*
 * Turns one parse call into a value that tests can compare and print. Expected outcomes are built
 * by stored and malformed, the actual one by running parse, and a test compares the two.
 */
#include "parse_outcome.h"

#include <gtest/gtest.h>

#include "orvex/utils/commandline_parser/parse.h"
#include "orvex/utils/commandline_parser/parse_error.h"

namespace orvex::utils::commandline_parser::testing {

bool operator==(const ParseOutcome& left, const ParseOutcome& right)
{
    return left.options == right.options && left.error == right.error;
}

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// ParseOutcome.
void PrintTo(const ParseOutcome& outcome, std::ostream* out)
{
    if (outcome.error) {
        *out << "ParseError " << ::testing::PrintToString(*outcome.error) << " with ";
    }
    *out << ::testing::PrintToString(outcome.options);
}

ParseOutcome stored(const std::string& name, const std::string& value)
{
    return {Options{{name, value}}, std::nullopt};
}

ParseOutcome malformed(const std::string& element)
{
    return {Options{}, "Failed to parse '" + element + "'"};
}

ParseOutcome parse_after_program_name(const std::string& element)
{
    // Element 0 starts with 'D', which is no prefix character, so it is skipped and adds no entry.
    const char* const argv[] = {"D:\\tools\\app.exe", element.c_str()};
    ParseOutcome outcome;
    try {
        // The table is filled in place, so entries stored before a throw stay in the outcome.
        parse(outcome.options, 2, argv);
    } catch (const ParseError& error) {
        outcome.error = error.what();
    }
    return outcome;
}

}  // namespace orvex::utils::commandline_parser::testing
