#pragma once

#include <string>
#include <unordered_map>

namespace orvex::utils::commandline_parser {

// Option name (without its prefix characters) to value; a name given
// without a value maps to the empty string.
using Options = std::unordered_map<std::string, std::string>;

// A name already present keeps its one entry and takes the new value.
void store(Options& options, const std::string& name, const std::string& value);

// When absent, returns false and leaves `value` exactly as it was.
bool get(const Options& options, const std::string& name, std::string& value);

bool has(const Options& options, const std::string& name);

}  // namespace orvex::utils::commandline_parser
