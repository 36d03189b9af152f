// Compares parse with the option syntax written out as a plain scan over the
// element, for many generated elements.
#include <gtest/gtest.h>

#include <cstddef>
#include <random>
#include <string>

#include "parse_outcome.h"

namespace clp = orvex::utils::commandline_parser;
using clp::testing::malformed;
using clp::testing::parse_after_program_name;
using clp::testing::ParseOutcome;
using clp::testing::stored;

namespace {

// Byte sets spelled out, so that no C run time's classification takes part.
bool is_white_space(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

bool is_word(char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_';
}

bool is_prefix(char c) { return c == '/' || c == '-'; }

// '-' is both a prefix and a name character, while '/' is only a prefix here. That overlap is why
// scan has to look ahead to decide where the prefix ends.
bool is_name(char c) { return is_word(c) || c == '-'; }

bool is_value(char c)
{
    return is_word(c) || is_white_space(c) || c == '-' || c == '/' || c == '.' || c == '\\' || c == ':' || c == '*';
}

// Works out in one forward pass what parse should leave behind. Where the regular expression would
// give characters back, at the prefix and at the white space before the value, this looks ahead or
// handles the case separately.
ParseOutcome scan(const std::string& element)
{
    const std::size_t end = element.size();
    // Past the end this gives '\0', which is in none of the sets, so looking ahead needs no bounds
    // checks.
    const auto at = [&](std::size_t i) { return i < end ? element[i] : '\0'; };
    const auto skip_white_space = [&](std::size_t i) {
        while (i < end && is_white_space(element[i])) {
            ++i;
        }
        return i;
    };

    std::size_t i = skip_white_space(0);
    if (!is_prefix(at(i))) {
        return malformed(element);
    }
    // A second prefix character is taken only if a name character follows it. "--x" loses two
    // characters, "--" loses one and keeps "-" as its name, and "-/" loses one and then has no
    // name.
    i += (is_prefix(at(i + 1)) && is_name(at(i + 2))) ? 2 : 1;

    const std::size_t name_begin = i;
    while (i < end && is_name(element[i])) {
        ++i;
    }
    if (i == name_begin) {
        return malformed(element);
    }
    const std::string name = element.substr(name_begin, i - name_begin);

    i = skip_white_space(i);
    // Ending here means there was no '=' part, so a bare name is well formed even with white space
    // after it.
    if (i == end) {
        return stored(name, "");
    }
    if (element[i] != '=') {
        return malformed(element);
    }
    const std::size_t after_equals = i + 1;
    i = skip_white_space(after_equals);
    // A value needs at least one character, so when only white space follows the '=', its last
    // character becomes the value. "--name=  " gives " ", while "--name=" has nothing to give and
    // is malformed.
    if (i == end) {
        return i > after_equals ? stored(name, element.substr(end - 1)) : malformed(element);
    }
    // The whole rest must consist of value characters. A second '=' is not one, so "--name=a=b"
    // fails here, while white space inside or after the value is kept.
    for (std::size_t j = i; j < end; ++j) {
        if (!is_value(element[j])) {
            return malformed(element);
        }
    }
    return stored(name, element.substr(i));
}

// Elements built from runs that follow the option's layout, each run drawn
// from bytes that matter, with now and then any byte of the alphabet dropped in.
class ElementGenerator {
public:
    // One element in eight is 0 to 10 bytes in no order; the others follow the layout, with runs
    // that may be empty. None exceeds 22 bytes, far below the length limit, so std::regex_error
    // does not come into play.
    std::string next()
    {
        std::string element;
        if (chance(1, 8)) {
            append(element, any, pick(11));
            return element;
        }
        append(element, white_space, pick(3));
        // One time in six the prefix has a wrong length of 0 or 3, otherwise 1 or 2.
        append(element, prefix, chance(1, 6) ? 3 * pick(2) : 1 + pick(2));
        append(element, name, pick(5));
        append(element, white_space, pick(3));
        append(element, "=", chance(1, 8) ? 2 : pick(2));
        append(element, white_space, pick(4));
        append(element, value, pick(6));
        if (chance(1, 5)) {
            // The position may equal the size, which puts the extra byte after the last one.
            element.insert(pick(element.size() + 1), 1, any[pick(any.size())]);
        }
        return element;
    }

private:
    // True in about `in` of `of` draws: chance(1, 8) holds when pick(8) gives 0.
    bool chance(unsigned in, unsigned of) { return pick(of) < in; }

    // Gives 0 to count - 1, both included. The count must be at least 1, because 0 - 1 would wrap
    // to the largest std::size_t.
    std::size_t pick(std::size_t count) { return std::uniform_int_distribution<std::size_t>(0, count - 1)(engine_); }

    void append(std::string& element, const std::string& alphabet, std::size_t count)
    {
        for (; count > 0; --count) {
            element += alphabet[pick(alphabet.size())];
        }
    }

    const std::string white_space = " \t\n\v\f\r";
    const std::string prefix = "/-";
    const std::string name = "-aZ0_";
    const std::string value = "-/xY9_ \t.\\:*";
    // Bytes that none of the sets accepts. NUL is left out of all these strings because elements
    // reach parse through c_str(), which would end at it.
    const std::string bad = ",\"\x1F\x7F\x80\xC3\xE9\xFF";
    // Members are initialised in the order of declaration, so this must stay below the strings it
    // joins. A byte found in several of them, such as '-', is drawn more often.
    const std::string any = white_space + prefix + name + "=" + value + bad;
    // The seed is fixed, so the same build generates the same elements on each run and a failure
    // can be repeated.
    std::mt19937 engine_{20240607};
};

// Writes bytes outside printable ASCII as \x and two hex digits. The backslash is escaped too, so
// that a real one cannot be mistaken for the start of an escape.
std::string readable(const std::string& element)
{
    static const char digits[] = "0123456789ABCDEF";
    std::string text;
    for (const char c : element) {
        // char may be signed, and a negative value would index outside digits. As unsigned, 0xE9
        // splits into 14 and 9 and gives "E9".
        const auto byte = static_cast<unsigned char>(c);
        if (byte >= 0x20 && byte < 0x7F && c != '\\') {
            text += c;
        } else {
            text += "\\x";
            text += digits[byte >> 4];
            text += digits[byte & 0xF];
        }
    }
    return text;
}

TEST(ParseProcedure, AgreesWithParseOnGeneratedElements)
{
    ElementGenerator generator;
    std::size_t well_formed = 0;
    constexpr int element_count = 3000;
    for (int n = 0; n < element_count; ++n) {
        const std::string element = generator.next();
        const ParseOutcome expected = scan(element);
        // Stops at the first disagreement, with the element in escaped form because it may hold
        // control bytes.
        ASSERT_EQ(parse_after_program_name(element), expected) << "element \"" << readable(element) << "\"";
        well_formed += expected.error ? 0 : 1;
    }
    // Both outcomes must be well represented for the comparison to mean much.
    EXPECT_GT(well_formed, element_count / 5);
    // With 3000 elements the count has to lie strictly between 600 and 2400.
    EXPECT_LT(well_formed, element_count * 4 / 5);
}

}  // namespace
