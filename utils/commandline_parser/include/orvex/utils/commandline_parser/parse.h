#pragma once

#include <cstddef>

#include "orvex/utils/commandline_parser/options.h"

namespace orvex::utils::commandline_parser {

// A match nests one call per character (~420 bytes of stack); this keeps it under 1/3 of a 1 MiB stack.
inline constexpr std::size_t max_element_length = 768;

// Stores every element of argv that is a well-formed option. A malformed
// element 0 (the program's name) is skipped; any later malformed element
// throws ParseError, leaving the entries stored before it in place. An element
// longer than max_element_length, at any index, throws std::regex_error with
// the code error_stack.
void parse(Options& options, int argc, const char* const argv[]);

}  // namespace orvex::utils::commandline_parser
