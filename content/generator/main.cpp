// gtcontent: writes the game folder of the default content from its sources.

#include "content/generator/gamefolder.h"

#include <chrono>
#include <cstdio>
#include <exception>
#include <iostream>
#include <string>
#include <string_view>

namespace {

// Printed to stdout for --help and to stderr after any other usage error.
constexpr const char* kUsage = R"(usage: gtcontent [--sources DIR] [--program NAME=FILE]... [--threads N] GAMEFOLDER
  Writes the default content into GAMEFOLDER: "worlds" with the ten main worlds and the bonus
  worlds' media, and "data" with the title, ending, credits and the archives.
  --sources DIR        the content source folder (default: the one this program was built from)
  --program NAME=FILE  a reward program for "extra.dat" ("GT Memory", "GT Four Wins")
  --threads N          worker threads (default 2)
  --world NAME         write only this main world's folder (may be given more than once)
)";

// An empty message means the user asked for help rather than made a mistake.
struct UsageError {
    std::string message;
};

content::GameFolderOptions parse(int argc, char** argv)
{
    content::GameFolderOptions o;
    // The default source folder comes from the build-time macro GT_CONTENT_SOURCES. The thread
    // count keeps the default from GameFolderOptions unless --threads is given.
    o.contentSources = GT_CONTENT_SOURCES;
    bool haveOutput = false;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        // Takes the following argument as the value and advances i, so the loop does not read the
        // value again as an option.
        auto value = [&]() -> std::string {
            if (i + 1 >= argc)
                throw UsageError{std::string(arg) + " needs a value"};
            return argv[++i];
        };
        if (arg == "--sources") {
            o.contentSources = value();
        } else if (arg == "--program") {
            const std::string v = value();
            const auto eq = v.find('=');
            // Rejects a missing '=' or an empty name. Only the first '=' splits the text, so any
            // later '=' stays in the file name.
            if (eq == std::string::npos || eq == 0)
                throw UsageError{"--program needs NAME=FILE"};
            o.rewardPrograms.emplace_back(v.substr(0, eq), v.substr(eq + 1));
        } else if (arg == "--threads") {
            try {
                o.threads = std::stoi(value());
            } catch (const std::exception&) {
                throw UsageError{"--threads needs a number"};
            }
        } else if (arg == "--world") {
            o.onlyWorlds.push_back(value());
        } else if (arg == "--help" || arg == "-h") {
            throw UsageError{};
        } else if (!arg.empty() && arg[0] == '-') {
            throw UsageError{"unknown option " + std::string(arg)};
        } else if (haveOutput) {
            throw UsageError{"give one game folder"};
        } else {
            o.output = std::string(arg);
            haveOutput = true;
        }
    }
    if (!haveOutput)
        throw UsageError{"give the game folder to write"};
    return o;
}

} // namespace

int main(int argc, char** argv)
{
    // Exit codes: 0 for success or help, 2 for a usage error (with the usage printed to stderr),
    // and 1 for any failure while writing.
    try {
        const content::GameFolderOptions options = parse(argc, argv);
        // The clock starts after the arguments are parsed, so the time reported covers only the
        // writing of the game folder.
        const auto started = std::chrono::steady_clock::now();
        content::writeGameFolder(options);
        const double seconds =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
        std::printf("gtcontent: wrote %s in %.1f s\n", options.output.string().c_str(), seconds);
        return 0;
    } catch (const UsageError& e) {
        if (e.message.empty()) {
            std::cout << kUsage;
            return 0;
        }
        std::cerr << "gtcontent: " << e.message << "\n" << kUsage;
        return 2;
    } catch (const std::exception& e) {
        std::cerr << "gtcontent: " << e.what() << "\n";
        return 1;
    }
}
