#pragma once

#include <optional>
#include <ostream>
#include <string>

#include "orvex/utils/commandline_parser/options.h"

namespace orvex::utils::commandline_parser::testing {

// What parse leaves behind for one element: the table it filled and, when it
// threw ParseError, the message.
struct ParseOutcome {
    Options options;
    std::optional<std::string> error;
};

bool operator==(const ParseOutcome& left, const ParseOutcome& right);
void PrintTo(const ParseOutcome& outcome, std::ostream* out);

ParseOutcome stored(const std::string& name, const std::string& value);
ParseOutcome malformed(const std::string& element);

// Parses `element` as the one option after a program name that does not match.
ParseOutcome parse_after_program_name(const std::string& element);

}  // namespace orvex::utils::commandline_parser::testing
