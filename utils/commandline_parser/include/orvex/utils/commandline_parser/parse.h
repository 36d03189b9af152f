#pragma once

#include "orvex/utils/commandline_parser/options.h"

namespace orvex::utils::commandline_parser {

// Stores every element of argv that is a well-formed option. A malformed
// element 0 (the program's name) is skipped; any later malformed element
// throws ParseError, leaving the entries stored before it in place.
void parse(Options& options, int argc, const char* const argv[]);

}  // namespace orvex::utils::commandline_parser
