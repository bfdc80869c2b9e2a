/*
 * The command-line program: it reads the flags into Options, builds one Driver and feeds it
 * commands line by line. Answers go to standard output as JSON, while an exception that reaches
 * Run is printed to standard error and becomes a failing exit code. A script stops at its first
 * failure; standard input is read to its end whatever fails.
 */
#include <fstream>
#include <iostream>

#include <CLI/CLI.hpp>

#include "app/client_flags.h"
#include "tests/drive/commands.h"

namespace Vorn::Drive {
namespace {

int AnswerLines(Driver& driver, std::istream& lines, bool stopAtFailure) {
    for (std::string line; std::getline(lines, line);) {
        const Answer answer = Execute(driver, line);
        // endl flushes, so a program at the other end of a pipe can read this answer before it
        // sends its next command.
        if (!answer.json.empty()) std::cout << answer.json << std::endl;
        if (!answer.ok && stopAtFailure) return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}

int Run(const Options& options, const std::string& scriptPath) {
    try {
        // Built inside the try, because the constructor already starts the server and the game and
        // can throw.
        Driver driver{options};
        if (scriptPath.empty()) return AnswerLines(driver, std::cin, false);
        std::ifstream script{scriptPath};
        if (!script) throw Failure("Cannot read {}", scriptPath);
        return AnswerLines(driver, script, true);
    } catch (const std::exception& error) {
        std::cerr << "vorn-drive: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
}

int Main(int argc, char** argv) {
    const std::map<std::string, Platform> platforms{
        {"desktop", Platform::Desktop}, {"android", Platform::Android}, {"ios", Platform::Ios}};
    Options options;
    ClientFlags flags;
    std::string platform = "desktop";
    std::string script;

    CLI::App parser{"Plays Vorn without a window, one command a line.", "vorn-drive"};
    flags.AddTo(parser);
    parser.add_option("--platform", platform, "The device to pretend to be")->check(CLI::IsMember(platforms));
    parser.add_option("--language", options.language, "The device's language")->check(CLI::IsMember({"en", "ko"}));
    parser.add_flag("--dev", options.dev, "Run the developer build");
    parser.add_option("--seed", options.seed, "Seeds every source of chance")->type_name("N");
    parser.add_option("SCRIPT", script, "The commands; standard input when left out")->check(CLI::ExistingFile);
    if (const auto status = ParseFlags(parser, argc, argv)) return *status;

    // The flags are filled by the parsing above. Without a size the 540 by 960 of Options stays.
    options.dataDir = flags.dataDir;
    options.appUrl = flags.appUrl;
    options.size = flags.size.value_or(options.size);
    // The lookup cannot miss: IsMember has refused names outside the map, and the default is in
    // it.
    options.platform = platforms.at(platform);
    return Run(options, script);
}

}  // namespace
}  // namespace Vorn::Drive

int main(int argc, char** argv) {
    return Vorn::Drive::Main(argc, argv);
}
