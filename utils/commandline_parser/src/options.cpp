/*
 * Free functions over the option table, each doing one hash lookup by the exact name. has goes
 * through get, so a name stored with an empty value counts as present.
 */
#include "orvex/utils/commandline_parser/options.h"

namespace orvex::utils::commandline_parser {

void store(Options& options, const std::string& name, const std::string& value)
{
    options[name] = value;
}

bool get(const Options& options, const std::string& name, std::string& value)
{
    const auto entry = options.find(name);
    if (entry == options.end()) {
        return false;
    }
    value = entry->second;
    return true;
}

bool has(const Options& options, const std::string& name)
{
    std::string unused;
    return get(options, name, unused);
}

}  // namespace orvex::utils::commandline_parser
