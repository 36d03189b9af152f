/*
 * Turns a command line into one shell link under the all-users Programs folder and reduces the
 * outcome to 0 or -1. run() initialises COM on the calling thread and passes the process's one
 * option table to run_with_options(). That parses the arguments, composes the link path, widens
 * the texts and calls create_link(), so COM must be ready before it is entered.
 */
#include "run.h"

#include <objbase.h>
#include <shlobj.h>

#include <string>

#include "create_link.h"
#include "known_folder_path.h"
#include "link_path.h"
#include "orvex/utils/commandline_parser/options.h"
#include "orvex/utils/commandline_parser/parse.h"
#include "utf8_to_wide.h"

namespace orvex::tools::start_menu_link {

namespace clp = orvex::utils::commandline_parser;

int run(int argc, char* argv[])
{
    // COM stays initialised until the process ends.
    if (FAILED(CoInitialize(nullptr))) {
        return -1;
    }
    // Created outside the handler, and only once COM is usable.
    static clp::Options options;
    return run_with_options(options, argc, argv);
}

int run_with_options(clp::Options& options, int argc, char* argv[])
{
    try {
        clp::parse(options, argc, argv);
        // A missing option is not a failure: the run ends with 0 and no link, so 0 alone does not
        // prove that one was written.
        if (!clp::has(options, "shrt") || !clp::has(options, "exe") || !clp::has(options, "aumid")) {
            return 0;
        }

        std::string shortcut_name;
        clp::get(options, "shrt", shortcut_name);
        const std::filesystem::path link_path =
            compose_link_path(known_folder_path(FOLDERID_CommonPrograms, KF_FLAG_DEFAULT), shortcut_name);

        std::string exe;
        clp::get(options, "exe", exe);
        std::string args;
        if (clp::has(options, "args")) {
            clp::get(options, "args", args);
        }
        std::string aumid;
        clp::get(options, "aumid", aumid);

        const std::wstring wide_aumid = utf8_to_wide(aumid);
        const std::wstring wide_args = utf8_to_wide(args);
        const std::wstring wide_exe = utf8_to_wide(exe);
        const std::wstring wide_link_path(link_path.c_str());

        const HRESULT result = create_link(wide_link_path, wide_exe, wide_args, wide_aumid);
        // FAILED looks at the sign only: S_FALSE (1) from the save still gives 0.
        return FAILED(result) ? -1 : 0;
    } catch (...) {
        return -1;
    }
}

}  // namespace orvex::tools::start_menu_link
