// The automation's commands: a registry that each subsystem adds its commands to.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace ls {

class GameApp;
class GameObject;
class ManualWallClock;

enum class CommandStatus { Ok, ExpectFailed, ScriptError, Quit };

struct CommandResult {
  CommandStatus status = CommandStatus::Ok;
  std::string message;
  static CommandResult Ok() { return {}; }
  static CommandResult Fail(std::string expected, std::string actual) {
    return {CommandStatus::ExpectFailed, "expected " + expected + ", actual " + actual};
  }
  static CommandResult Error(std::string message) { return {CommandStatus::ScriptError, std::move(message)}; }
};

// What a command can reach while it runs.
class ScriptContext {
 public:
  ScriptContext(GameApp& app, ManualWallClock& clock) : app_(app), clock_(clock) {}
  GameApp& app() { return app_; }
  ManualWallClock& clock() { return clock_; }
  // Advances the game by whole frames of 1/60 s (the wall clock moves with them).
  void Frames(int count);
  // An object by a '/'-separated path from a root object; inactive objects are found too.
  GameObject* FindPath(std::string_view path) const;
  int line = 0;

 private:
  GameApp& app_;
  ManualWallClock& clock_;
};

// A handler gets the rest of the line after the command's words.
using CommandHandler = std::function<CommandResult(ScriptContext&, std::string_view args)>;

class ScriptCommands {
 public:
  // `words` is one or two words, such as "wait" or "expect scene"; the longer match wins.
  static void Register(const std::string& words, const std::string& usage, CommandHandler handler);
  // Finds the handler for a line; `rest` is what follows the command's words.
  static const CommandHandler* Match(std::string_view line, std::string_view& rest,
                                     std::string* words = nullptr);
  static std::vector<std::pair<std::string, std::string>> Usages();
  // The built-in commands: waiting, clicking, expectations, the store, the clock, pause.
  static void RegisterCore();
};

// Splits off the first word of `text` (at a space); `text` keeps the rest, trimmed.
std::string_view NextWord(std::string_view& text);
std::string_view Trim(std::string_view text);
// A finite number and nothing else around it but spaces.
bool ParseNumber(std::string_view text, double& out);

}  // namespace ls
