// Process-wide engine log.
#include "platform/engine/Log.h"

#include <cstdio>
#include <fstream>
#include <memory>

namespace ls {
namespace {

// Gathers log lines in one process-wide state and copies them to standard error or a file when
// asked. The level shortcuts all go through Write, which makes room, stores the line, counts
// errors and then copies it out. The searches see only the lines still held in memory.
constexpr size_t kMaxEntries = 20000;

struct LogState {
  std::vector<LogEntry> entries;
  // Errors since start or the last Clear, including those whose lines were dropped to make room.
  size_t errors = 0;
  bool echo = false;
  std::unique_ptr<std::ofstream> file;
};

LogState& State() {
  // Built on first use, so logging works even from another file's static initialisers.
  static LogState state;
  return state;
}

const char* Prefix(LogLevel level) {
  switch (level) {
    case LogLevel::Info: return "info";
    case LogLevel::Warning: return "warning";
    case LogLevel::Error: return "error";
  }
  return "info";
}

}  // namespace

void Log::Info(std::string_view text) { Write(LogLevel::Info, text); }
void Log::Warning(std::string_view text) { Write(LogLevel::Warning, text); }
void Log::Error(std::string_view text) { Write(LogLevel::Error, text); }

void Log::Write(LogLevel level, std::string_view text) {
  LogState& s = State();
  // At 20000 lines the oldest 5000 go at once, leaving 15000. Erasing from the front shifts the
  // rest, so this pays for it once per 5000 lines instead of on each write.
  if (s.entries.size() >= kMaxEntries)
    s.entries.erase(s.entries.begin(), s.entries.begin() + kMaxEntries / 4);
  s.entries.push_back({level, std::string(text)});
  if (level == LogLevel::Error) ++s.errors;
  if (s.echo) std::fprintf(stderr, "[%s] %.*s\n", Prefix(level), static_cast<int>(text.size()), text.data());
  if (s.file) {
    *s.file << '[' << Prefix(level) << "] " << text << '\n';
    // Flushed line by line so the last lines are not left in the stream's buffer if the process
    // dies.
    s.file->flush();
  }
}

const std::vector<LogEntry>& Log::Entries() { return State().entries; }

bool Log::Contains(std::string_view text) { return Count(text) > 0; }

size_t Log::Count(std::string_view text) {
  size_t n = 0;
  for (const auto& e : State().entries)
    if (e.text.find(text) != std::string::npos) ++n;
  return n;
}

size_t Log::ErrorCount() { return State().errors; }

void Log::Clear() {
  State().entries.clear();
  State().errors = 0;
}

void Log::SetEcho(bool echo) { State().echo = echo; }

void Log::SetFile(const std::string& path) {
  LogState& s = State();
  s.file.reset();
  if (path.empty()) return;
  // Append mode keeps what the file already holds. If it can't be opened, file output stays off,
  // as the previous file is already closed.
  auto f = std::make_unique<std::ofstream>(path, std::ios::app);
  if (*f) s.file = std::move(f);
}

}  // namespace ls
