/*
 * Feeds utf8_to_wide a table of texts and compares each result with the expected UTF-16, from the
 * empty string to bytes that are not valid UTF-8.
 */
#include <gtest/gtest.h>

#include <string>

#include "utf8_to_wide.h"

namespace sml = orvex::tools::start_menu_link;

namespace {

struct ConversionCase {
    // Becomes part of the test's name, so it must be unique and made of letters and digits.
    const char* name;
    std::string utf8;
    std::wstring wide;
};

class Utf8ToWide : public testing::TestWithParam<ConversionCase> {};

TEST_P(Utf8ToWide, GivesThePlatformsUtf16)
{
    const ConversionCase& c = GetParam();
    const std::wstring wide = sml::utf8_to_wide(c.utf8);
    EXPECT_EQ(wide, c.wide);
    EXPECT_EQ(wide.size(), c.wide.size());
}

using namespace std::string_literals;

// The s suffix keeps the length, so the embedded nul does not end the text: 5 bytes become 4
// units. "\xFF" stands apart from "b" because the escape would otherwise take b as another hex
// digit.
INSTANTIATE_TEST_SUITE_P(
    Texts, Utf8ToWide,
    testing::Values(ConversionCase{"Empty", "", L""},
                    ConversionCase{"Ascii", R"(C:\Apps\tool.exe --x=1)", LR"(C:\Apps\tool.exe --x=1)"},
                    ConversionCase{"ThreeLettersCountThree", "abc", L"abc"},
                    ConversionCase{"TwoByteSequence", "\xC3\xA9", L"\u00E9"},
                    ConversionCase{"FourByteSequenceGivesSurrogatePair", "\xF0\x9F\x98\x80", L"\xD83D\xDE00"},
                    ConversionCase{"EmbeddedNulAndTheBytesAfterIt", "a\0b\xC3\xA9"s, L"a\0b\u00E9"s},
                    ConversionCase{"ByteThatCannotStartASequence", "a\xFF" "b", L"a\uFFFD" L"b"}),
    [](const testing::TestParamInfo<ConversionCase>& info) { return std::string(info.param.name); });

}  // namespace
