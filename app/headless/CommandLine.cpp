/*
 * Turns the arguments into a CommandLine, whose error main checks before it looks at the mode.
 * ParseCommandLine walks argv with one index and hands each option to Option, which sets a field
 * itself or passes on to Value, Levels or Profiles. These move the same index past what they read,
 * so the loop next lands on an option. The first failure sets line.error and returns false up the
 * chain; parsing stops there, with the fields read so far left as they are. A repeated option
 * overwrites its earlier value, but the names of a repeated --profile add up.
 */
#include "app/headless/CommandLine.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "autoplay/PlayerProfile.h"

namespace {

// Reads whole numbers. The float overload below is not a template, so it wins for a float.
template <class T>
bool Number(std::string_view text, T& value) {
  const char* end = text.data() + text.size();
  auto [rest, error] = std::from_chars(text.data(), end, value);
  // The text must be used up to its end: "12x" stops at the x and is refused, as is a number too
  // large for T.
  return error == std::errc() && rest == end;
}

// Not every toolchain's library reads floats with from_chars.
bool Number(std::string_view text, float& value) {
  // strtof needs a terminating null, which a string_view does not promise.
  const std::string copy(text);
  char* end = nullptr;
  value = std::strtof(copy.c_str(), &end);
  // Empty text would pass the end test, since nothing is read and nothing is left, so it is
  // refused by itself. isfinite turns away "inf", "nan" and numbers that overflow a float.
  return !copy.empty() && end == copy.c_str() + copy.size() && std::isfinite(value);
}

// Reads the value after an option; false (with the error set) when it is missing or not a number in range.
template <class T>
bool Value(int argc, const char* const* argv, int& i, T& value, T least, T most, CommandLine& line) {
  // Kept before the index moves on, so that the errors below name the option and not its value.
  const std::string option = argv[i];
  if (i + 1 >= argc) {
    line.error = option + " needs a value";
    return false;
  }
  const std::string_view text = argv[++i];
  // Text is taken as it stands, and least and most are ignored. The branch must be constexpr,
  // because Number and the range test would not compile or make sense for a string.
  if constexpr (std::is_same_v<T, std::string>) {
    value = std::string(text);
    return true;
  } else {
    // Both bounds are allowed values. Number may already have changed the field when this fails,
    // so a caller has to look at the error first.
    if (!Number(text, value) || value < least || value > most) {
      line.error = option + ": not a valid value: " + std::string(text);
      return false;
    }
    return true;
  }
}

// "quick,casual" or "all"; every name must be a profile's, or the driver's own.
bool Profiles(int argc, const char* const* argv, int& i, CommandLine& line) {
  std::string names;
  // The two bounds only fill the parameters; Value does not use them for a string.
  if (!Value(argc, argv, i, names, names, names, line)) return false;
  if (names == "all") names = PlayerProfileNames();
  // "quick,casual" has 12 characters: the first round takes 0 to 5 and goes on at 6, the second
  // finds no comma, ends at 12 and sets 13, which stops the loop. With <= the empty piece after a
  // last comma is looked up too, not dropped.
  for (size_t at = 0; at <= names.size();) {
    size_t end = names.find(',', at);
    if (end == std::string::npos) end = names.size();
    std::string name = names.substr(at, end - at);
    // Allows a space after the comma, as in "quick, casual"; a space behind a name stays and is
    // part of the lookup.
    name.erase(0, name.find_first_not_of(' '));
    if (name != kDriver && !FindPlayerProfile(name)) {
      line.error = "--profile: no profile " + name + " (" + PlayerProfileNames() + ", driver, all)";
      return false;
    }
    line.profiles.push_back(name);
    at = end + 1;
  }
  // The assignment's own value is the true that reports success; Option uses the same short form.
  return line.run.autoplay = true;
}

bool Levels(int argc, const char* const* argv, int& i, CommandLine& line) {
  // Looks ahead without moving the index, since Value would refuse "all" as a number; only a match
  // steps over it.
  if (i + 1 < argc && std::string_view(argv[i + 1]) == "all") return ++i, line.allLevels = true;
  line.allLevels = false;
  return Value(argc, argv, i, line.run.levels, 1, 100000, line);
}

// Handles the option at argv[i] and leaves i on the last argument it used. A new option needs a
// line here and one in Usage.
bool Option(int argc, const char* const* argv, int& i, CommandLine& line) {
  const std::string_view option = argv[i];
  if (option == "--headless") return true;
  if (option == "--autoplay") return line.run.autoplay = true;
  if (option == "--verbose") return line.verbose = true;
  if (option == "--report") return line.report = true;
  if (option == "--levels") return Levels(argc, argv, i, line);
  if (option == "--start-level") return Value(argc, argv, i, line.run.startLevel, 1, 100000, line);
  if (option == "--repeat") return Value(argc, argv, i, line.run.repeat, 1, 100000, line);
  if (option == "--profile") return Profiles(argc, argv, i, line);
  // T is named because the plain 0 is an int and would clash with the seed's type when T is
  // deduced.
  if (option == "--seed") return Value<uint64_t>(argc, argv, i, line.run.seed, 0, UINT64_MAX, line);
  if (option == "--frame-time") return Value(argc, argv, i, line.run.frameTime, 0.001f, 0.1f, line);
  if (option == "--max-attempts") return Value(argc, argv, i, line.run.maxAttempts, 1, 1000, line);
  // Stands in for both bounds of the text options below, where Value ignores them.
  const std::string none;
  if (option == "--save") return Value(argc, argv, i, line.save, none, none, line);
  if (option == "--json") return Value(argc, argv, i, line.json, none, none, line);
  if (option == "--report-json") return Value(argc, argv, i, line.reportJson, none, none, line);
  if (option == "--targets") return Value(argc, argv, i, line.targets, none, none, line);
  if (option == "--assets") return Value(argc, argv, i, line.assets, none, none, line);
  line.error = "unknown option: " + std::string(option);
  return false;
}

}  // namespace

// The mode stays Demo until the loop has ended without an error, unless check or help sets it.
CommandLine ParseCommandLine(int argc, const char* const* argv) {
  CommandLine line;
  int first = 1;
  // Only the first argument can be "check"; anywhere else the word is an unknown option or some
  // option's value.
  if (argc > 1 && std::string_view(argv[1]) == "check") line.mode = CommandLine::Mode::Check, first = 2;
  const bool checking = line.mode == CommandLine::Mode::Check;
  bool played = false;
  for (int i = first; i < argc; ++i) {
    const std::string_view option = argv[i];
    // Help ends the parsing at once, so arguments after it are not looked at, while a mistake
    // before it has already returned its error.
    if (option == "--help" || option == "-h") {
      line.mode = CommandLine::Mode::Help;
      return line;
    }
    if (checking && option != "--assets") {
      line.error = "check takes only --assets DIR";
      return line;
    }
    if (!Option(argc, argv, i, line)) return line;
    // `option` still names the option, though Option may have moved i past a value. Anything but
    // --headless counts, so --verbose alone plays a real run while --headless alone stays the
    // demo.
    played = played || option != "--headless";
  }
  if (!checking && played) line.mode = CommandLine::Mode::Play;
  return line;
}

// main prints this to standard output for --help and to standard error after a refused argument.
// The defaults are written out by hand, so they need changing here whenever they change in the
// code.
const char* Usage() {
  return "usage: headstart [--headless] [--autoplay] [--levels N|all] [--seed S] [--save DIR] [--frame-time "
         "T]\n"
         "                 [--max-attempts K] [--json FILE] [--assets DIR] [--verbose]\n"
         "                 [--start-level N] [--repeat K] [--profile NAME[,NAME...]|all] [--report]\n"
         "                 [--report-json FILE] [--targets FILE]\n"
         "       headstart check [--assets DIR]\n"
         "\n"
         "  --headless         play without a window (the window is headstart_desktop's)\n"
         "  --autoplay         steer with the autoplay driver; without it the player runs straight\n"
         "  --levels N|all     play until N levels are won (default 1); all: to the end of the level list\n"
         "  --seed S           the seed of the game's random numbers and the players' (default 1)\n"
         "  --save DIR         keep progress and money in DIR (default: a fresh folder, removed afterwards)\n"
         "  --frame-time T     seconds per frame (default 1/60)\n"
         "  --max-attempts K   give up after K lost attempts at one level (default 5)\n"
         "  --json FILE        also write the report as JSON (an array of reports with several profiles)\n"
         "  --assets DIR       the assets folder (default: $HEADSTART_ASSETS, ./assets or the source "
         "tree's)\n"
         "  --verbose          pass every log line on to standard error, not only warnings and errors\n"
         "  --start-level N    begin with level N (the save's progress is set to it)\n"
         "  --repeat K         play each level K times, won or lost, before the next (no giving up)\n"
         "  --profile NAMES    steer as a simulated person: quick, steady or casual, or as the driver "
         "itself\n"
         "                     (driver), comma-separated, or all three people; each plays the same levels\n"
         "                     in a run of its own (implies --autoplay)\n"
         "  --report           print the difficulty report (a table per level and the overview) in place of\n"
         "                     the attempts' lines\n"
         "  --report-json FILE write the difficulty report as JSON\n"
         "  --targets FILE     hold the report to the levels' targets (tools/content/targets.json): print\n"
         "                     every figure that misses, and fail if one does\n"
         "\n"
         "Without options (or with --headless alone) headstart plays a short demo of the first level.\n"
         "The level designer's report: headstart --levels all --repeat 100 --profile all --report\n"
         "                             --targets tools/content/targets.json\n";
}
