// The matcher nests one call per character consumed; an element it would take
// too deep must end in an exception, never in a stack overflow.
#include <gtest/gtest.h>

#include <cstddef>
#include <regex>
#include <string>

#include "orvex/utils/commandline_parser/parse.h"
#include "orvex/utils/commandline_parser/parse_error.h"

namespace clp = orvex::utils::commandline_parser;

namespace {

// The length must be at least 7, the size of "--name=", because the subtraction is unsigned and
// would wrap. For 768 the result is the head and 761 times 'v'.
std::string with_value_of_length(std::size_t element_length)
{
    const std::string head = "--name=";
    return head + std::string(element_length - head.size(), 'v');
}

// Only std::regex_error is caught here, so a ParseError would escape and fail the test. The code
// is compared as well, since other regex failures share the type.
void expect_stack_error(const char* const argv[], int argc)
{
    clp::Options options;
    try {
        clp::parse(options, argc, argv);
        ADD_FAILURE() << "no regex_error";
    } catch (const std::regex_error& error) {
        EXPECT_EQ(error.code(), std::regex_constants::error_stack);
    }
}

// The bounds are written out, as README documents them, so that a change of
// the parser's constant shows here.
TEST(LongElement, LongestAdmittedElementsAreMatchedNormally)
{
    const std::size_t n = 768;
    const std::string value = with_value_of_length(n);
    const std::string name = "--" + std::string(n - 2, 'n');
    const std::string spaced = std::string(n - 12, ' ') + "--name=  v  ";
    const std::string bad_at_end = "--name=" + std::string(n - 8, ' ') + ",";
    const char* const argv[] = {value.c_str(), name.c_str(), spaced.c_str(), bad_at_end.c_str()};
    for (const char* element : argv) {
        ASSERT_EQ(std::string(element).size(), n);
    }

    clp::Options options;
    try {
        clp::parse(options, 4, argv);
        ADD_FAILURE() << "no ParseError";
    } catch (const clp::ParseError& error) {
        EXPECT_EQ(error.what(), "Failed to parse '" + bad_at_end + "'");
    }
    EXPECT_EQ(options, (clp::Options{{"name", "v  "}, {std::string(n - 2, 'n'), ""}}));
}

TEST(LongElement, LongerElementsRaiseTheEnginesStackError)
{
    for (const std::size_t length : {std::size_t{769}, std::size_t{32767}, std::size_t{1000000}}) {
        SCOPED_TRACE(length);
        const std::string element = with_value_of_length(length);
        const char* const after_program_name[] = {"app.exe", element.c_str()};
        expect_stack_error(after_program_name, 2);
        const char* const as_program_name[] = {element.c_str()};
        expect_stack_error(as_program_name, 1);
    }
}

TEST(LongElement, EntriesStoredBeforeTheLongElementRemain)
{
    const std::string element = with_value_of_length(32767);
    const char* const argv[] = {"app.exe", "--a=1", element.c_str(), "--b"};
    clp::Options options;
    EXPECT_THROW(clp::parse(options, 4, argv), std::regex_error);
    EXPECT_EQ(options, (clp::Options{{"a", "1"}}));
}

}  // namespace
