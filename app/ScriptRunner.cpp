// The automation's line loop.
#include "app/ScriptRunner.h"

#include <cstdio>
#include <sstream>

#include "app/GameApp.h"
#include "app/ScriptCommands.h"

namespace ls {

// Feeds the script to the registered commands one line at a time, in order and on one shared
// context, until a line stops it or the text ends. Blank lines and '#' lines run no command, but a
// '#' line can switch the section that decides which lines belong to this run.
int ScriptRunner::Run(GameApp& app, ManualWallClock& clock, const std::string& text, int runNumber,
                      const std::string& scriptName) {
  ScriptContext ctx(app, clock);
  std::istringstream in(text);
  std::string raw;
  int lineNo = 0;
  int section = 0;  // 0: lines for every run; K: lines for run K only
  while (std::getline(in, raw)) {
    ++lineNo;
    std::string_view line = Trim(raw);
    if (line.empty()) continue;
    if (line.front() == '#') {
      int k = 0;
      // With runNumber 1, "# run 2:" makes section 2, and the lines after it are skipped until "#
      // run 1:" or "# all runs".
      if (std::sscanf(std::string(line).c_str(), "# run %d:", &k) == 1)
        section = k;
      else if (line.rfind("# all runs", 0) == 0)
        section = 0;
      continue;
    }
    // Skipping comes before the lookup, so an unknown command in another run's section is no error
    // in this one.
    if (section != 0 && section != runNumber) continue;
    std::string_view rest;
    std::string words;
    const CommandHandler* handler = ScriptCommands::Match(line, rest, &words);
    if (!handler) {
      std::fprintf(stderr, "%s:%d: script error: unknown command '%.*s'\n", scriptName.c_str(), lineNo,
                   static_cast<int>(line.size()), line.data());
      return 2;
    }
    ctx.line = lineNo;
    CommandResult r = (*handler)(ctx, rest);
    switch (r.status) {
      case CommandStatus::Ok: break;
      case CommandStatus::Quit: return 0;
      case CommandStatus::ExpectFailed:
        std::fprintf(stderr, "%s:%d: %s: %s\n", scriptName.c_str(), lineNo, std::string(line).c_str(),
                     r.message.c_str());
        return 1;
      case CommandStatus::ScriptError:
        std::fprintf(stderr, "%s:%d: script error: %s\n", scriptName.c_str(), lineNo, r.message.c_str());
        return 2;
    }
    // A command can return Ok and still have asked the game to quit; the remaining lines then do
    // not run.
    if (app.quitRequested()) return 0;
  }
  return 0;
}

}  // namespace ls
