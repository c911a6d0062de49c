/*
 * Parses the command line into DesktopOptions, stopping at the first error and leaving its text in
 * options.error. Options come as flags or as a key followed by a separate value.
 */
#include "app/desktop/DesktopOptions.h"

#include <charconv>
#include <string_view>

namespace {

// Accepts a whole decimal number of at least low and leaves *out untouched otherwise. "12px" fails
// because parsing ends before the end of the text; an empty text or a number too big for int fails
// through the error code.
bool ReadInt(std::string_view text, int low, int* out) {
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size() || value < low) return false;
  *out = value;
  return true;
}

bool IsScreen(std::string_view name) {
  return name == "start" || name == "play" || name == "pause" || name == "lose" || name == "win" ||
         name == "settings";
}

}  // namespace

DesktopOptions ParseDesktopOptions(int argc, const char* const* argv) {
  DesktopOptions options;
  for (int i = 1; i < argc && options.error.empty(); ++i) {
    const std::string_view key = argv[i];
    if (key == "--help" || key == "-h") {
      // Parsing goes on after this, so a later bad argument still sets the error, which main()
      // checks before help.
      options.help = true;
      continue;
    }
    // The flags are handled before the check for a following value, so they may stand last.
    if (key == "--autoplay" || key == "--straight") {
      (key == "--autoplay" ? options.autoplay : options.straight) = true;
      continue;
    }
    if (i + 1 >= argc) {
      options.error = std::string(key) + " needs a value";
      break;
    }
    // Whatever comes next is taken as the value, even if it starts with dashes, and the loop then
    // moves on past it.
    const std::string_view value = argv[++i];
    // Stays true for free text such as folders, and for an unknown option, whose own message is
    // then not overwritten below.
    bool good = true;
    if (key == "--save")
      options.save = value;
    else if (key == "--assets")
      options.assets = value;
    else if (key == "--screenshot")
      options.screenshot = value;
    else if (key == "--when")
      good = IsScreen(value), options.when = value;
    else if (key == "--level")
      good = ReadInt(value, 1, &options.level);
    else if (key == "--frames")
      good = ReadInt(value, 1, &options.frames);
    else if (key == "--width")
      good = ReadInt(value, 64, &options.width);
    else if (key == "--height")
      good = ReadInt(value, 64, &options.height);
    else
      options.error = "unknown option " + std::string(key);
    if (!good) options.error = "bad value for " + std::string(key) + ": " + std::string(value);
  }
  return options;
}

// The defaults quoted in this text are typed by hand; the initialisers in DesktopOptions are what
// counts, so change both together.
const char* DesktopUsage() {
  return "usage: headstart_desktop [options]\n"
         "  --save DIR         the save folder (default: the player's own)\n"
         "  --level N          developer mode: start on level N with a fresh save, show the frame rate\n"
         "  --autoplay         the autoplay driver steers and taps the screens' buttons\n"
         "  --straight         the screens' buttons are tapped, nobody steers: the player runs straight\n"
         "  --screenshot FILE  write the picture after --frames N frames of 1/60 s (default 60) and exit\n"
         "  --when SCREEN      with --screenshot: once start, lose or win has shown for a second (play: 4 "
         "s; pause: a run paused 4 s in; settings: the panel opened over the start screen)\n"
         "  --width W --height H  the window's size (default 540 x 960)\n"
         "  --assets DIR       the game's assets folder\n"
         "Mouse: drag to steer, click to tap. Arrow keys steer too.\n";
}
