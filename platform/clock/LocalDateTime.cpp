// Locale-independent local date-time text, built on localtime_r and mktime.
#include "platform/clock/LocalDateTime.h"

#include <cstdio>
#include <ctime>
#include <optional>

namespace ls {
namespace {

using time_point = LocalDateTime::time_point;

// Turns instants into date-time text and reads such text back. Parse tries the ISO reader, then
// the US one, both moving a shared cursor through Digits and Char and filling these fields.
// InRange then rejects impossible dates before anything is computed from them. Text with a UTC
// offset is converted by calendar arithmetic, while text without one goes through mktime and so
// depends on the process's time zone. Format writes the zone-dependent form, and FormatInstant
// adds the offset that lets Parse do without the zone.
struct Fields {
  int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
};

// Reads between minDigits and maxDigits ASCII digits at pos.
bool Digits(std::string_view text, size_t& pos, size_t minDigits, size_t maxDigits, int& out) {
  // On too few digits `out` is untouched but pos has already moved, so callers give up on the
  // whole text. The callers here ask for at most four digits, which keeps value far from overflow.
  size_t start = pos;
  int value = 0;
  while (pos < text.size() && pos - start < maxDigits && text[pos] >= '0' && text[pos] <= '9')
    value = value * 10 + (text[pos++] - '0');
  if (pos - start < minDigits) return false;
  out = value;
  return true;
}

// pos moves only on a match, so ReadIso can try ' ' and then 'T' at the same place.
bool Char(std::string_view text, size_t& pos, char c) {
  if (pos >= text.size() || text[pos] != c) return false;
  ++pos;
  return true;
}

char Upper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

// "YYYY-MM-DD HH:MM:SS" or with a 'T' between date and time, then optionally " +HHMM" (or "-HHMM"),
// the offset from UTC that makes the text one instant. `offsetMinutes` is set only when given.
bool ReadIso(std::string_view text, Fields& f, std::optional<int>& offsetMinutes) {
  size_t pos = 0;
  if (!Digits(text, pos, 4, 4, f.year) || !Char(text, pos, '-') || !Digits(text, pos, 2, 2, f.month) ||
      !Char(text, pos, '-') || !Digits(text, pos, 2, 2, f.day))
    return false;
  if (!Char(text, pos, ' ') && !Char(text, pos, 'T')) return false;
  if (!Digits(text, pos, 2, 2, f.hour) || !Char(text, pos, ':') || !Digits(text, pos, 2, 2, f.minute) ||
      !Char(text, pos, ':') || !Digits(text, pos, 2, 2, f.second))
    return false;
  if (pos == text.size()) return true;
  int hours = 0, minutes = 0;
  if (!Char(text, pos, ' ') || pos >= text.size() || (text[pos] != '+' && text[pos] != '-')) return false;
  const int sign = text[pos++] == '-' ? -1 : 1;
  if (!Digits(text, pos, 2, 2, hours) || !Digits(text, pos, 2, 2, minutes) || hours > 23 || minutes > 59)
    return false;
  // "-0530" becomes -(5 * 60 + 30) = -330; the sign covers the minutes too.
  offsetMinutes = sign * (hours * 60 + minutes);
  return pos == text.size();
}

// "M/D/YYYY h:mm:ss AM" or "PM".
bool ReadUs(std::string_view text, Fields& f) {
  size_t pos = 0;
  int hour12 = 0;
  if (!Digits(text, pos, 1, 2, f.month) || !Char(text, pos, '/') || !Digits(text, pos, 1, 2, f.day) ||
      !Char(text, pos, '/') || !Digits(text, pos, 4, 4, f.year) || !Char(text, pos, ' ') ||
      !Digits(text, pos, 1, 2, hour12) || !Char(text, pos, ':') || !Digits(text, pos, 2, 2, f.minute) ||
      !Char(text, pos, ':') || !Digits(text, pos, 2, 2, f.second) || !Char(text, pos, ' '))
    return false;
  if (text.size() - pos != 2 || Upper(text[pos + 1]) != 'M') return false;
  char half = Upper(text[pos]);
  if ((half != 'A' && half != 'P') || hour12 < 1 || hour12 > 12) return false;
  // The remainder turns 12 into 0 before the half is added: 12 AM is 0, 12 PM is 12, 1 PM is 13.
  f.hour = hour12 % 12 + (half == 'P' ? 12 : 0);
  return true;
}

bool IsLeap(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

// Hours, minutes and seconds need no lower bound, because Digits cannot produce a negative number.
bool InRange(const Fields& f) {
  static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  // Years outside these are not dates a clock of ours wrote: unreadable, like any other garbage.
  if (f.year < 1900 || f.year > 9999 || f.month < 1 || f.month > 12 || f.hour > 23 || f.minute > 59 ||
      f.second > 59)
    return false;
  // The month must have passed the check above before it indexes the table. February 2024 gets 29
  // days, February 1900 gets 28.
  int days = kDays[f.month - 1] + (f.month == 2 && IsLeap(f.year) ? 1 : 0);
  return f.day >= 1 && f.day <= days;
}

}  // namespace

// Gives an empty string when the time cannot be broken down into local fields.
std::string LocalDateTime::Format(time_point t) {
  // Whole seconds, rounding toward the past also before 1970.
  auto seconds = std::chrono::floor<std::chrono::seconds>(t);
  std::time_t tt = static_cast<std::time_t>(seconds.time_since_epoch().count());
  std::tm local{};
  if (!localtime_r(&tt, &local)) return {};
  char text[64];
  std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d:%02d", local.tm_year + 1900, local.tm_mon + 1,
                local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec);
  return text;
}

std::string LocalDateTime::FormatInstant(time_point t) {
  auto seconds = std::chrono::floor<std::chrono::seconds>(t);
  std::time_t tt = static_cast<std::time_t>(seconds.time_since_epoch().count());
  std::tm local{};
  if (!localtime_r(&tt, &local)) return {};
  // tm_gmtoff is in seconds east of UTC, negative to the west.
  const long offset = local.tm_gmtoff / 60;
  // The sign is printed on its own, so the division works on the magnitude: -210 minutes becomes
  // "-0330".
  const long shown = offset < 0 ? -offset : offset;
  char text[80];
  std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d:%02d %c%02ld%02ld", local.tm_year + 1900,
                local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec,
                offset < 0 ? '-' : '+', shown / 60, shown % 60);
  return text;
}

std::optional<time_point> LocalDateTime::Parse(std::string_view text) {
  Fields f;
  std::optional<int> offsetMinutes;
  // A failed ISO read can leave some fields filled; ReadUs sets all six when it succeeds, so none
  // of them leak into the result.
  if (!ReadIso(text, f, offsetMinutes) && !ReadUs(text, f)) return std::nullopt;
  if (!InRange(f)) return std::nullopt;

  using Seconds = std::chrono::duration<long long>;
  // The clock's range can be narrower than the years InRange accepts: 64-bit nanoseconds end in
  // 2262. Comparing in whole seconds first keeps the later duration_cast from overflowing.
  constexpr long long maxSeconds = std::chrono::duration_cast<Seconds>(time_point::duration::max()).count();
  constexpr long long minSeconds = std::chrono::duration_cast<Seconds>(time_point::duration::min()).count();
  if (offsetMinutes) {
    // One instant whatever the zone or daylight-saving time in force now.
    auto day = std::chrono::sys_days(std::chrono::year(f.year) / f.month / f.day);
    // The offset is subtracted to reach UTC: 12:00 +0200 is 10:00 UTC, 7200 seconds less.
    long long tt = day.time_since_epoch().count() * 86400LL + f.hour * 3600LL + f.minute * 60LL + f.second -
                   *offsetMinutes * 60LL;
    if (tt >= maxSeconds || tt <= minSeconds) return std::nullopt;
    return time_point(std::chrono::duration_cast<time_point::duration>(Seconds(tt)));
  }

  std::tm local{};
  // tm counts years from 1900 and months from 0, so March 2024 is stored as 124 and 2.
  local.tm_year = f.year - 1900;
  local.tm_mon = f.month - 1;
  local.tm_mday = f.day;
  local.tm_hour = f.hour;
  local.tm_min = f.minute;
  local.tm_sec = f.second;
  // A negative value makes mktime work out whether daylight-saving time applies on that date; 0
  // would declare it standard time and could shift summer times by an hour.
  local.tm_isdst = -1;
  local.tm_wday = -1;
  std::time_t tt = std::mktime(&local);
  // -1 is also a real instant (one second before 1970 UTC); mktime marks success by filling tm_wday.
  if (tt == static_cast<std::time_t>(-1) && local.tm_wday < 0) return std::nullopt;
  if (tt >= maxSeconds || tt <= minSeconds) return std::nullopt;
  return time_point(std::chrono::duration_cast<time_point::duration>(Seconds(tt)));
}

}  // namespace ls
