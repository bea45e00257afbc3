// Local date and time as text, for anchors kept in the store.
//
// The text form is "YYYY-MM-DD HH:MM:SS" (local time, whole seconds, 24-hour clock). It is the same
// whatever the process locale is, so a text written under one locale reads back under any other; a
// culture-dependent form (month names, day-month order, AM/PM markers) cannot promise that.
// Parse also reads "YYYY-MM-DDTHH:MM:SS" and, for texts written by other tools, the common US
// general form "M/D/YYYY h:mm:ss AM/PM". A local time that falls in a daylight-saving gap is moved
// forward by the gap; one that occurs twice reads as either of its two instants. A text with an offset
// ("YYYY-MM-DD HH:MM:SS +HHMM") is one instant, read without the local zone. Years before 1900 or after
// 9999 are unreadable.
#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

namespace ls {

class LocalDateTime {
 public:
  using time_point = std::chrono::system_clock::time_point;

  // Fractions of a second are dropped (toward the past). Empty only if the C library cannot
  // convert the time.
  static std::string Format(time_point t);
  // The same text followed by the zone's offset from UTC, " +HHMM": one instant that reads back the same
  // across daylight-saving changes and zones. What anchors and claim times are kept as.
  static std::string FormatInstant(time_point t);
  // nullopt for any other text, for fields out of range (month 13, 25:00:00, 31 April) and for
  // times the clock cannot represent. Never throws.
  static std::optional<time_point> Parse(std::string_view text);
};

}  // namespace ls
