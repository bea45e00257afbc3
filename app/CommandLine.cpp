// Command-line parsing.
#include "app/CommandLine.h"

#include <cstdlib>
#include <cstring>

namespace ls {

// Turns the program's arguments into one CommandLine value and holds the help text that describes
// them. Parse walks the arguments once, left to right, and records trouble in errors instead of
// stopping, so a caller has to look at errors before it uses the other fields. The help text is a
// fixed string, not built from the parser, so an option or limit changed in one must be changed by
// hand in the other.
const char* CommandLine::Usage() {
  return "Usage: longshot [options]\n"
         "  -h, --help               show this text and exit\n"
         "  --version                print the version and exit\n"
         "  --data-dir DIR           keep the save store in DIR (default $XDG_DATA_HOME/longshot,\n"
         "                           or ~/.local/share/longshot)\n"
         "  --resources DIR          read content from DIR (default: $LONGSHOT_RESOURCES, else the\n"
         "                           resources folder beside the binary or ../share/longshot/resources)\n"
         "  --headless               run without a window, sound or GL, at fixed 1/60 s steps\n"
         "  --script FILE            drive the game from an automation script, headless or in the\n"
         "                           window; exit 0 when every expect holds, 1 when one fails, 2 on\n"
         "                           a script error\n"
         "  --run N                  the run number for a script's '# run N:' sections (default 1)\n"
         "  --scene NAME             start in scene NAME (the managers object is still made)\n"
         "  --fullscreen, --windowed window mode, over the settings file's\n"
         "  --size WxH               window size, over the settings file's (320x200 at least)\n"
         "  --screenshot-after S FILE  in the window: write a PNG after S seconds, then quit\n"
         "  --check-content [DIR]    check the content files (of DIR, or the resources) and exit\n"
         "  --analytics              print the analytics events kept in the data folder, by name,\n"
         "                           and exit\n"
         "  --monkey SECONDS         with --headless: play at random for SECONDS of real time, checking\n"
         "                           balances, labels and the log after every frame (a fresh save of\n"
         "                           its own unless --data-dir); exit 1 when a fault was found\n"
         "  --seed N                 the monkey's random seed (default 1)\n";
}

// An option given twice keeps its later value, and the help and version flags do not end the
// parse.
CommandLine CommandLine::Parse(int argc, char** argv) {
  CommandLine c;
  auto value = [&](int& i, const char* opt) -> std::string {
    // The loop's own index is advanced here, so the value is not read again as an option. The next
    // argument is taken as it stands, even with a leading dash, which lets a negative number reach
    // the option's own range check.
    if (i + 1 >= argc) {
      c.errors.push_back(std::string(opt) + " needs a value");
      return {};
    }
    return argv[++i];
  };
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    if (a == "--help" || a == "-h")
      c.help = true;
    else if (a == "--version")
      c.version = true;
    else if (a == "--headless")
      c.headless = true;
    else if (a == "--fullscreen")
      c.fullscreen = true;
    else if (a == "--windowed")
      c.windowed = true;
    else if (a == "--data-dir")
      c.dataDir = value(i, "--data-dir");
    else if (a == "--resources")
      c.resourcesDir = value(i, "--resources");
    else if (a == "--script")
      c.script = value(i, "--script");
    else if (a == "--scene")
      c.scene = value(i, "--scene");
    else if (a == "--analytics")
      c.analytics = true;
    else if (a == "--run") {
      std::string v = value(i, "--run");
      // atoi gives 0 for an empty or non-numeric text, so the one test below covers a missing
      // value, a word and a number under 1.
      c.run = std::atoi(v.c_str());
      if (c.run < 1) c.errors.push_back("--run needs a number of 1 or more");
    } else if (a == "--size") {
      std::string v = value(i, "--size");
      // The fields are written before they are checked: "1280" sets width, converts one number
      // instead of two and is then reported.
      if (std::sscanf(v.c_str(), "%dx%d", &c.width, &c.height) != 2 || c.width < 320 || c.height < 200 ||
          c.width > 16384 || c.height > 16384)
        c.errors.push_back("--size wants WIDTHxHEIGHT, such as 1280x720");
    } else if (a == "--screenshot-after") {
      // The two values are taken in separate statements because their order on the command line
      // decides which is which.
      std::string s = value(i, "--screenshot-after");
      std::string f = value(i, "--screenshot-after");
      char* end = nullptr;
      double secs = std::strtod(s.c_str(), &end);
      // An empty text must be tested apart: strtod reads nothing from it and leaves end on the
      // terminator, as after a good number.
      if (s.empty() || *end || secs < 0 || f.empty())
        c.errors.push_back("--screenshot-after wants SECONDS FILE");
      else {
        c.screenshotAfter = secs;
        c.screenshotFile = f;
      }
    } else if (a == "--monkey") {
      std::string v = value(i, "--monkey");
      char* end = nullptr;
      double secs = std::strtod(v.c_str(), &end);
      // Written as a negation so that NaN, which compares false with everything, is refused as
      // well as zero and negatives.
      if (v.empty() || *end || !(secs > 0) || secs > 1e7)
        c.errors.push_back("--monkey wants a number of SECONDS");
      else
        c.monkeySeconds = secs;
    } else if (a == "--seed") {
      std::string v = value(i, "--seed");
      char* end = nullptr;
      unsigned long long seed = std::strtoull(v.c_str(), &end, 10);
      // strtoull accepts a minus sign and wraps the result, so "-1" would otherwise become the
      // largest seed.
      if (v.empty() || *end || v[0] == '-')
        c.errors.push_back("--seed wants a whole number");
      else
        c.monkeySeed = seed;
    } else if (a == "--check-content") {
      c.checkContent = true;
      // The folder is optional: "--check-content res" takes res, while in "--check-content
      // --headless" the second word is left for the loop.
      if (i + 1 < argc && std::strncmp(argv[i + 1], "--", 2) != 0) c.checkContentDir = argv[++i];
    } else {
      c.errors.push_back("unknown option '" + a + "'");
    }
  }
  return c;
}

}  // namespace ls
