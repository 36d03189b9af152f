/*
 * Pins the option syntax with hand-picked elements, then checks how parse treats a whole argv. The
 * syntax cases pair an element with its expected outcome and run through one parameterised test,
 * which places the element after a program name that does not match. The remaining tests call
 * parse directly, because they depend on the count, on the order of elements or on entries already
 * in the table.
 */
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "orvex/utils/commandline_parser/parse.h"
#include "orvex/utils/commandline_parser/parse_error.h"
#include "parse_outcome.h"

namespace clp = orvex::utils::commandline_parser;
using clp::testing::malformed;
using clp::testing::parse_after_program_name;
using clp::testing::ParseOutcome;
using clp::testing::stored;

namespace {

struct ElementCase {
    std::string element;
    ParseOutcome expected;
};

// Shows only the element as the parameter's text; a failed comparison prints the two outcomes
// itself.
void PrintTo(const ElementCase& element_case, std::ostream* out)
{
    *out << ::testing::PrintToString(element_case.element);
}

ElementCase accepted(const std::string& element, const std::string& name, const std::string& value)
{
    return {element, stored(name, value)};
}

// The expected table is empty, as the rejected element is the only option given and nothing is
// stored before the throw.
ElementCase rejected(const std::string& element)
{
    return {element, malformed(element)};
}

// The less obvious cases come from characters being given back. In "--=x" the prefix keeps one '-'
// so that the name is not empty, and in "--name=  " the skipped white space returns one space as
// the value. "--name =" has nothing after the '=' to return and fails. Bytes from 0x80 up are
// rejected in names and values alike, whether they stand alone or form a UTF-8 sequence.
const std::vector<ElementCase> element_cases = {
    accepted("--name=value", "name", "value"),
    accepted("/name=value", "name", "value"),
    accepted("-name", "name", ""),
    accepted("--name", "name", ""),
    accepted("//name", "name", ""),
    accepted("/-name", "name", ""),
    accepted("-/name", "name", ""),
    accepted("--NAME=x", "NAME", "x"),
    accepted("--", "-", ""),
    accepted("---", "-", ""),
    accepted("---x", "-x", ""),
    accepted("----x", "--x", ""),
    accepted("--=x", "-", "x"),
    rejected("-"),
    rejected("/"),
    rejected("-/"),
    rejected("--/name"),
    rejected(""),
    rejected("name=value"),
    rejected("--name="),
    accepted("--name= ", "name", " "),
    accepted("--name=  ", "name", " "),
    accepted("--name=   x", "name", "x"),
    accepted("--name = value", "name", "value"),
    rejected("--name ="),
    accepted("  --name=value", "name", "value"),
    accepted("--name ", "name", ""),
    rejected("--na me=x"),
    rejected("--name=a=b"),
    rejected("--name==x"),
    accepted("--name=D:\\Program Files\\x.exe", "name", "D:\\Program Files\\x.exe"),
    accepted("--name=/a/b", "name", "/a/b"),
    accepted("--name=*.txt", "name", "*.txt"),
    accepted("-name=-x", "name", "-x"),
    accepted("--name=value ", "name", "value "),
    accepted("--name=a\tb", "name", "a\tb"),
    accepted("--name=a\nb", "name", "a\nb"),
    rejected("--name=a,b"),
    rejected("--name=%TEMP%"),
    rejected("--name=(x)"),
    rejected("--name=a\"b"),
    rejected("--name=a'b"),
    rejected("--name=a;b"),
    rejected("--name=a&b"),
    rejected("--name=a+b"),
    rejected("--a.b=c"),
    accepted("--a-b=c", "a-b", "c"),
    accepted("--_=1", "_", "1"),
    rejected("--name=caf\xE9"),
    rejected("--name=\xC3\xA9"),
    rejected("--caf\xC3\xA9=x"),
    rejected("--name\x80"),
    rejected("--name=x\x1Fy"),
};

// Adds nothing to the base; it only gives the cases a suite to which both instantiations below
// attach.
class ParseElement : public ::testing::TestWithParam<ElementCase> {};

TEST_P(ParseElement, GivesTheExpectedEntryOrError)
{
    EXPECT_EQ(parse_after_program_name(GetParam().element), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(EdgeCases, ParseElement, ::testing::ValuesIn(element_cases));

// Each byte right outside the sets, once in a name and once in a value.
std::vector<ElementCase> bytes_outside_the_sets()
{
    std::vector<ElementCase> cases;
    // Many of these are direct neighbours of an accepted range: '@' and '[' enclose A to Z, '`'
    // and '{' enclose a to z, and 0x08 and 0x0E enclose the white space controls. The string is
    // built from a C string, so its closing NUL is not among the bytes visited.
    for (const char outside : std::string("#!@[]{}`^~|<>?$\x01\x08\x0E\x7F")) {
        cases.push_back(rejected(std::string("--na") + outside + "me=x"));
        cases.push_back(rejected(std::string("--name=a") + outside + "b"));
    }
    // Value characters that no name may hold.
    for (const char value_only : std::string(":*\\.")) {
        // In "--na:me=x" the name ends at "na", and what follows is neither white space, '=' nor
        // the end.
        cases.push_back(rejected(std::string("--na") + value_only + "me=x"));
    }
    return cases;
}

INSTANTIATE_TEST_SUITE_P(BytesOutsideTheSets, ParseElement, ::testing::ValuesIn(bytes_outside_the_sets()));

TEST(Parse, CountOfZeroOrLessLooksAtNothingAndKeepsTheTable)
{
    const char* const argv[] = {"--a", "--b", nullptr};
    // Zero returns early, while a negative count gets as far as the loop, whose condition fails at
    // once. Both named elements are well formed, so reading either would add an entry to the
    // table.
    for (const int count : {0, -1, std::numeric_limits<int>::min()}) {
        clp::Options options{{"kept", "1"}};
        EXPECT_NO_THROW(clp::parse(options, count, argv)) << count;
        EXPECT_EQ(options, (clp::Options{{"kept", "1"}})) << count;
    }
}

TEST(Parse, AddsToEntriesAlreadyInTheTable)
{
    // One entry is left untouched, one is replaced by argv and a third is added, which shows that
    // parse does not clear the table first.
    clp::Options options{{"kept", "1"}, {"shrt", "old"}};
    const char* const argv[] = {"app.exe", "--shrt=new", "--exe=x"};
    clp::parse(options, 3, argv);
    EXPECT_EQ(options, (clp::Options{{"kept", "1"}, {"shrt", "new"}, {"exe", "x"}}));
}

TEST(Parse, CountOfOneLooksOnlyAtTheProgramName)
{
    clp::Options options;
    // "--a,b" is malformed and would throw at index 1, so the absence of an exception shows that
    // it was not read.
    const char* const argv[] = {"D:\\tools\\app.exe", "--a,b"};
    EXPECT_NO_THROW(clp::parse(options, 1, argv));
    EXPECT_TRUE(options.empty());
}

TEST(Parse, ProgramNameThatMatchesIsStoredAndALaterOccurrenceReplacesIt)
{
    clp::Options options;
    const char* const argv[] = {"--shrt=A", "--shrt=B"};
    // Element 0 is matched like the others; its index matters only when the match fails.
    clp::parse(options, 1, argv);
    EXPECT_EQ(options, (clp::Options{{"shrt", "A"}}));
    // Both elements are read in order here, so B is stored over A.
    clp::parse(options, 2, argv);
    EXPECT_EQ(options, (clp::Options{{"shrt", "B"}}));
}

TEST(Parse, LaterBareOccurrenceLeavesTheEmptyValue)
{
    clp::Options options;
    // The bare "--shrt" stores an empty string over "A"; it does not count as a mere repetition
    // that keeps the earlier value.
    const char* const argv[] = {"app.exe", "--shrt=A", "--exe=x", "--shrt"};
    clp::parse(options, 4, argv);
    EXPECT_EQ(options, (clp::Options{{"shrt", ""}, {"exe", "x"}}));
}

TEST(Parse, MalformedElementEndsParsingAndKeepsWhatWasStored)
{
    clp::Options options;
    // The malformed element stands between two good ones: "--a" is stored before the throw and
    // stays, and "--d" is not reached.
    const char* const argv[] = {"app.exe", "--a", "--b,c", "--d"};
    try {
        clp::parse(options, 4, argv);
        FAIL() << "no ParseError";
    } catch (const clp::ParseError& error) {
        // The message quotes only the element that failed, not the whole command line.
        EXPECT_STREQ(error.what(), "Failed to parse '--b,c'");
    }
    EXPECT_EQ(options, (clp::Options{{"a", ""}}));
}

}  // namespace
