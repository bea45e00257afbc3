// The engine log: information, warning and error lines, kept in memory for tests and automation.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace ls {

enum class LogLevel { Info, Warning, Error };

struct LogEntry {
  LogLevel level;
  std::string text;
};

class Log {
 public:
  static void Info(std::string_view text);
  static void Warning(std::string_view text);
  static void Error(std::string_view text);
  static void Write(LogLevel level, std::string_view text);

  // Lines kept since start (or the last Clear), oldest first; the oldest are dropped past a cap.
  static const std::vector<LogEntry>& Entries();
  // True when a kept line contains `text`.
  static bool Contains(std::string_view text);
  static size_t Count(std::string_view text);
  static size_t ErrorCount();
  static void Clear();

  // Echo every line to standard error (on by default in the game, off in tests).
  static void SetEcho(bool echo);
  // Also append every line to this file; empty stops.
  static void SetFile(const std::string& path);
};

}  // namespace ls
