/*
 * Exception type whose message can be read through std::runtime_error or std::exception.
 */
#pragma once

#include <stdexcept>
#include <string>

namespace orvex::utils::commandline_parser {

class ParseError : public std::runtime_error {
public:
    explicit ParseError(const std::string& message);
};

}  // namespace orvex::utils::commandline_parser
