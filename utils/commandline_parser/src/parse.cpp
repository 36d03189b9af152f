/*
 * Matches each argv element as a whole against one regular expression and stores what its groups
 * captured.
 */
#include "orvex/utils/commandline_parser/parse.h"

#include <regex>
#include <string>

#include "orvex/utils/commandline_parser/parse_error.h"

namespace orvex::utils::commandline_parser {

namespace {

// The prefix gives back a character when no name would remain, so "--" is the name "-".
const char* const option_pattern = R"(^\s*[\/-]{1,2}([-\w]+)\s*(=\s*([-/\w\s.\\:\*]+))?)";

}  // namespace

void parse(Options& options, int argc, const char* const argv[])
{
    if (argc == 0) {
        return;
    }
    const std::regex pattern(option_pattern, std::regex::ECMAScript);
    for (int i = 0; i < argc; ++i) {
        const std::string element(argv[i]);
        if (element.size() > max_element_length) {
            throw std::regex_error(std::regex_constants::error_stack);
        }
        std::smatch match;
        if (std::regex_match(element, match, pattern)) {
            // Group 3 takes no part when there is no '=' part, as in "--name".
            store(options, match[1].str(), match[3].matched ? match[3].str() : std::string());
        } else if (i != 0) {
            throw ParseError("Failed to parse '" + element + "'");
        }
    }
}

}  // namespace orvex::utils::commandline_parser
