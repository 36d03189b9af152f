/*
 * Checks that ParseError owns its text and can be caught as its standard base classes. The
 * lifetime tests destroy the string or exception that the text came from before they read what(),
 * so an object that merely pointed at its source would not pass reliably.
 */
#include <gtest/gtest.h>

#include <exception>
#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>

#include "orvex/utils/commandline_parser/parse_error.h"

namespace clp = orvex::utils::commandline_parser;

namespace {

// Public: a pointer converts to the base's only through public inheritance.
static_assert(std::is_convertible_v<clp::ParseError*, std::runtime_error*>);

TEST(ParseError, KeepsItsTextWhenTheSourceStringChangesOrDies)
{
    auto message = std::make_unique<std::string>("Failed to parse '--a,b'");
    const clp::ParseError error(*message);
    // The source is first changed and then destroyed; neither step may reach the text inside the
    // exception.
    message->assign(100, 'z');
    message.reset();
    EXPECT_STREQ(error.what(), "Failed to parse '--a,b'");
}

TEST(ParseError, CopyHoldsItsOwnText)
{
    auto source = std::make_unique<clp::ParseError>("Failed to parse ''");
    const clp::ParseError copy(*source);
    source.reset();
    EXPECT_STREQ(copy.what(), "Failed to parse ''");

    auto copy_of_copy = std::make_unique<clp::ParseError>(copy);
    EXPECT_STREQ(copy_of_copy->what(), "Failed to parse ''");
    // The first copy has to outlive both the object it was made from and the one made from it.
    copy_of_copy.reset();
    EXPECT_STREQ(copy.what(), "Failed to parse ''");
}

TEST(ParseError, CaughtThroughEitherBaseGivesItsMessage)
{
    try {
        throw clp::ParseError("Failed to parse 'x'");
    } catch (const std::runtime_error& error) {
        EXPECT_STREQ(error.what(), "Failed to parse 'x'");
    }
    try {
        throw clp::ParseError("Failed to parse 'y'");
    } catch (const std::exception& error) {
        EXPECT_STREQ(error.what(), "Failed to parse 'y'");
    }
}

}  // namespace
