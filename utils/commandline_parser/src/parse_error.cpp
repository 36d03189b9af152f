/*
 * Hands the message to std::runtime_error, which keeps its own copy.
 */
#include "orvex/utils/commandline_parser/parse_error.h"

namespace orvex::utils::commandline_parser {

ParseError::ParseError(const std::string& message) : std::runtime_error(message) {}

}  // namespace orvex::utils::commandline_parser
