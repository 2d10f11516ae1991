/*
 * Turns the argument list into a CommandLine, or throws UsageError with one line of explanation.
 * CLI11 fills plain strings and flags first; the helpers before Parse then convert the mode,
 * settings, size and numbers, so that a wrong value is reported in this program's own words.
 * Defaults that depend on other options or on the environment are settled after that, such as the
 * seed and the two folders. File and folder names leave Parse as absolute paths, or empty where no
 * file was named.
 */
#include "app/CommandLine.h"

#include "app/LogFile.h"
#include "core/Files.h"
#include "core/Format.h"
#include "core/Numbers.h"
#include "core/Text.h"

#include <CLI/CLI.hpp>

#include <filesystem>
#include <limits>
#include <random>
#include <tuple>

namespace peldram {
namespace {

constexpr int kLargestSide = 8192;

// An empty XDG_DATA_HOME counts as unset, so HOME is tried next: with HOME=/home/u the result is
// /home/u/.local/share/peldram. The path is only put together here, not created.
std::string DefaultDataFolder() {
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data)
        return std::string(data) + "/peldram";
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::string(home) + "/.local/share/peldram";
    throw UsageError("there is no home folder to keep data in; name a folder with --data");
}

// On Linux, /proc/self/exe links to the running program, so the result depends neither on the
// working directory nor on argv[0].
std::string ProgramFolder() {
    return std::filesystem::read_symlink("/proc/self/exe").parent_path();
}

void ReadSize(const std::string& text, HostOptions& host) {
    const std::vector<std::string_view> sides = Split(text, 'x');
    // A side that is no number becomes 0 and fails the range check below, so "800xabc" gets the
    // same message as "800x0". The number of sides needs its own test, because "800x600x400" would
    // otherwise pass as 800 by 400.
    host.width = ParseNumber<int>(sides.front()).value_or(0);
    host.height = ParseNumber<int>(sides.back()).value_or(0);
    if (sides.size() != 2 || std::min(host.width, host.height) < 1 || std::max(host.width, host.height) > kLargestSide)
        throw UsageError(Format("--size takes WxH with sides from 1 to {0}, not \"{1}\"", kLargestSide, text));
}

void ReadSettings(const std::vector<std::string>& assignments, HostOptions& host) {
    for (const std::string& assignment : assignments) {
        // Only the first equals sign divides: "a=b=c" sets a to "b=c", and "a=" sets it to an
        // empty text. A name given twice keeps its last value. Whether the build has such a
        // setting is checked later, when Host makes its services.
        const std::size_t equals = assignment.find('=');
        if (equals == 0 || equals == std::string::npos)
            throw UsageError(Format("--set takes NAME=VALUE, not \"{0}\"", assignment));
        host.settings[assignment.substr(0, equals)] = assignment.substr(equals + 1);
    }
}

// CLI11 would saturate a number that does not fit.
template <class T>
std::optional<T> ReadNumber(const char* option, const std::optional<std::string>& text, T least) {
    // An option that was left out stays without a value, so the caller can tell it from a given 0
    // and choose a default.
    if (!text)
        return std::nullopt;
    const std::optional<T> number = ParseNumber<T>(*text);
    // The least value is itself allowed: with a least of 0, "0" passes and "-1" is refused.
    if (!number || *number < least)
        throw UsageError(Format("{0} takes a number from {1} to {2}, not \"{3}\"", option, least,
                                std::numeric_limits<T>::max(), *text));
    return number;
}

void ReadMode(const std::string& name, HostOptions& host) {
    if (name != "develop" && name != "updater" && name != "browse")
        throw UsageError(Format("--mode takes develop, updater or browse, not \"{0}\"", name));
    // Browse can stand for everything else only because the check above has let no fourth name
    // through.
    host.mode = name == "develop" ? GameChoose::Develop : name == "updater" ? GameChoose::Updater : GameChoose::Browse;
}

} // namespace

std::optional<CommandLine> CommandLine::Parse(int argc, const char* const* argv) {
    CommandLine result;
    HostOptions& host = result.host;
    // HostOptions is headless unless told otherwise, but the program opens a window unless
    // --headless is given.
    host.headless = false;
    std::string mode = "develop";
    // These three stay text until parsing is over, and an empty optional means that the option was
    // not given.
    std::optional<std::string> size;
    std::optional<std::string> frames;
    std::optional<std::string> seed;
    std::vector<std::string> settings;

    CLI::App app("Peldram, a jigsaw crossword.", "peldram");
    // CLI11 keeps a reference to each target and writes to it during parse, so the targets have to
    // outlive app.
    const auto option = [&](const char* name, const char* value, auto& target, const char* help) {
        return app.add_option(name, target, help)->option_text(value);
    };
    option("--mode", "MODE", mode,
           "develop (the default) plays at once, updater looks for updates first, browse idles");
    option("--data", "DIR", host.dataFolder,
           "Where saves and downloads go (default: $XDG_DATA_HOME/peldram, or ~/.local/share/peldram)");
    option("--app", "DIR", host.appFolder, "The folder that holds base.apk (default: beside the program)");
    option("--set", "NAME=VALUE", settings, "Override a build setting; see content/build-settings.conf");
    app.add_flag("--headless", host.headless, "No display or sound, 1/60 s a frame; exit status 1 after an error");
    option("--frames", "N", frames, "Quit after this many frames");
    option("--size", "WxH", size, "The size of the window or picture");
    option("--seed", "N", seed, "Seed the random numbers (headless runs default to 1)");
    option("--screenshot", "FILE", result.screenshot, "Write the last frame as PNG, or as JPEG for a .jpg");
    option("--input", "FILE", result.input, "Play pointer and key events from a file");
    app.add_flag("--log", result.log, "Copy every log line to standard error, not only the errors");
    app.footer(
        Format("Every log line is also kept in {0} in the data folder, and the older ones in {0}.1.", LogFile::kName));

    try {
        app.parse(argc, argv);
    } catch (const CLI::CallForHelp& help) {
        // CallForHelp derives from ParseError, so its handler has to come first; otherwise --help
        // would end as a usage error.
        app.exit(help);
        return std::nullopt;
    } catch (const CLI::ParseError& e) {
        throw UsageError(std::string(e.what()) + " (see --help)");
    }

    ReadMode(mode, host);
    ReadSettings(settings, host);
    if (size)
        ReadSize(*size, host);
    result.frames = ReadNumber<std::int64_t>("--frames", frames, 0);
    // Needs the final value of headless, so it has to follow the parsing. Without --seed, a
    // headless run repeats the same random numbers, while one with a window draws a new seed each
    // time.
    host.seed = ReadNumber<std::uint64_t>("--seed", seed, 0).value_or(host.headless ? 1 : std::random_device()());
    // An empty name would quietly be the default, or nothing at all.
    for (const auto& [name, value, kind] : {std::tuple{"--data", &host.dataFolder, "a folder"},
                                            {"--app", &host.appFolder, "a folder"},
                                            {"--screenshot", &result.screenshot, "a file"},
                                            {"--input", &result.input, "a file"}}) {
        // An option that was left out also has an empty value, and only the count tells the two
        // apart.
        if (app.count(name) > 0 && value->empty())
            throw UsageError(Format("{0} takes {1}, not an empty name", name, kind));
    }
    // The game works in its data folder, so the files that the options name are found from where it was started.
    for (std::string* path : {&result.screenshot, &result.input})
        *path = path->empty() ? "" : std::filesystem::absolute(*path).string();
    // The default is worked out only when no folder was named, so --data still works where neither
    // environment variable is set. A relative name is taken from the current folder: "saves" in
    // /tmp becomes /tmp/saves.
    host.dataFolder = std::filesystem::absolute(host.dataFolder.empty() ? DefaultDataFolder() : host.dataFolder);
    // A folder that was named and holds no archive is the asker's mistake; a missing one beside the program is the
    // build's, and the host says so.
    if (!host.appFolder.empty() && !FileExists(host.appFolder + "/base.apk"))
        throw UsageError(Format("--app {0} holds no base.apk", host.appFolder));
    host.appFolder = std::filesystem::absolute(host.appFolder.empty() ? ProgramFolder() : host.appFolder);
    return result;
}

} // namespace peldram
