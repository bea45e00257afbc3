// Tests of the wall clocks and the local date-time text.
#include <gtest/gtest.h>

#include <clocale>
#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

#include "platform/clock/Clock.h"
#include "platform/clock/LocalDateTime.h"
#include "platform/clock/ManualWallClock.h"

namespace ls {
namespace {

using std::chrono::system_clock;
using time_point = system_clock::time_point;

// The fraction of a second survives the conversion, down to the system clock's own tick, so the
// tests can pass times such as 1700000000.999.
time_point At(double secondsSinceEpoch) {
  return time_point(
      std::chrono::duration_cast<system_clock::duration>(std::chrono::duration<double>(secondsSinceEpoch)));
}

// Runs a test in a fixed time zone (a zone with daylight saving unless told otherwise) and the C locale.
class LocalTimeTest : public ::testing::Test {
 protected:
  // The old zone is copied into a string because the pointer from getenv may not survive the
  // setenv that follows. The optional keeps a variable that was not set apart from one that was
  // set to empty.
  void SetUp() override {
    const char* tz = std::getenv("TZ");
    savedTz_ = tz ? std::optional<std::string>(tz) : std::nullopt;
    UseZone("Europe/Berlin");
    std::setlocale(LC_ALL, "C");
  }
  // A variable that was not set before is removed again rather than left empty. The locale is
  // reset here as well, so a test that changes it and stops early leaves nothing behind.
  void TearDown() override {
    if (savedTz_)
      setenv("TZ", savedTz_->c_str(), 1);
    else
      unsetenv("TZ");
    tzset();
    std::setlocale(LC_ALL, "C");
  }
  // Changing the variable alone is not enough: the C library may go on using the old zone until
  // tzset reads it again.
  static void UseZone(const char* zone) {
    setenv("TZ", zone, 1);
    tzset();
  }

 private:
  std::optional<std::string> savedTz_;
};

TEST_F(LocalTimeTest, FormatsLocalTimeWithWholeSeconds) {
  struct Case {
    const char* zone;
    double seconds;
    const char* text;
  };
  // Fractions are dropped downwards, also before 1970: -0.5 falls in the second that began at -1,
  // which is 23:59:59 on the last day of 1969. Cutting towards zero would give midnight instead.
  const Case cases[] = {
      {"UTC0", 1700000000.0, "2023-11-14 22:13:20"},
      {"UTC0", 1700000000.999, "2023-11-14 22:13:20"},
      {"UTC0", -0.5, "1969-12-31 23:59:59"},
      {"UTC0", 0, "1970-01-01 00:00:00"},
      {"Europe/Berlin", 1700000000.0, "2023-11-14 23:13:20"},  // winter: UTC+1
      {"Europe/Berlin", 1720000000.0, "2024-07-03 11:46:40"},  // summer: UTC+2
      {"America/New_York", 1720000000.0, "2024-07-03 05:46:40"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.zone) + " " + c.text);
    UseZone(c.zone);
    EXPECT_EQ(LocalDateTime::Format(At(c.seconds)), c.text);
  }
}

TEST_F(LocalTimeTest, ParsesItsOwnFormAndTheOtherForms) {
  UseZone("UTC0");
  const time_point expected = At(1704164645);  // 2024-01-02 03:04:05 UTC
  // The slash form puts the month first, so 1/2/2024 is 2 January. Leading zeros and the case of
  // AM and PM make no difference in it.
  for (const char* text :
       {"2024-01-02 03:04:05", "2024-01-02T03:04:05", "1/2/2024 3:04:05 AM", "01/02/2024 03:04:05 am"}) {
    SCOPED_TRACE(text);
    auto t = LocalDateTime::Parse(text);
    ASSERT_TRUE(t);
    EXPECT_EQ(*t, expected);
  }
  struct Case {
    const char* us;
    const char* iso;
  };
  // On the twelve hour clock 12 AM is hour 0 and 12 PM is hour 12, while any other PM hour gains
  // 12, so 1:02:03 pm becomes 13:02:03.
  for (const Case& c : {Case{"12/31/2023 12:00:00 AM", "2023-12-31 00:00:00"},
                        Case{"12/31/2023 12:30:15 PM", "2023-12-31 12:30:15"},
                        Case{"2/29/2024 11:59:59 PM", "2024-02-29 23:59:59"},
                        Case{"7/4/2024 1:02:03 pm", "2024-07-04 13:02:03"}}) {
    SCOPED_TRACE(c.us);
    auto t = LocalDateTime::Parse(c.us);
    ASSERT_TRUE(t);
    EXPECT_EQ(LocalDateTime::Format(*t), c.iso);
  }
}

TEST_F(LocalTimeTest, RejectsAnythingElse) {
  // The whole text has to match, so spaces at either end, missing digits and trailing characters
  // are refused, as are hour 24 and second 60. 1900 has no 29 February, since a century is a leap
  // year only when divisible by 400. The entry with the zero byte gives its length of 20, because
  // a plain C string would end before that byte.
  const std::string cases[] = {
      "nope",
      "",
      " ",
      "2024-13-01 00:00:00",
      "2024-00-10 00:00:00",
      "2024-01-00 00:00:00",
      "2024-01-01 25:00:00",
      "2024-01-01 24:00:00",
      "2024-01-01 00:60:00",
      "2024-01-01 00:00:60",
      "2024-04-31 00:00:00",
      "2023-02-29 00:00:00",
      "1900-02-29 00:00:00",
      "0000-01-01 00:00:00",
      "2024-01-01",
      "2024-01-01 00:00",
      "2024-1-01 00:00:00",
      "24-01-01 00:00:00",
      " 2024-01-01 00:00:00",
      "2024-01-01 00:00:00 ",
      "2024-01-01 00:00:00x",
      "2024-01-01 00:00:00.5",
      "2024-01-01  00:00:00",
      "2024-01-01X00:00:00",
      std::string("2024-01-01 00:00:00\0", 20),
      "-2024-01-01 00:00:00",
      "+024-01-01 00:00:00",
      "9999-12-31 23:59:59",  // beyond what the clock can hold
      "1/1/2024 0:00:00 AM",
      "1/1/2024 13:00:00 PM",
      "13/1/2024 1:00:00 AM",
      "2/30/2024 1:00:00 AM",
      "1/1/2024 1:00:00",
      "1/1/2024 1:00:00 XM",
      "1/1/2024 1:00:00 AMX",
      "1/1/2024 1:0:00 AM",
      "1/1/24 1:00:00 AM",
      "001/1/2024 1:00:00 AM",
      "Tuesday, 2 January 2024 03:04:05",
      "02.01.2024 03:04:05",
  };
  for (const std::string& text : cases) {
    SCOPED_TRACE(text);
    EXPECT_FALSE(LocalDateTime::Parse(text).has_value());
  }
}

// Round trips that hold whatever the zone's daylight saving does: plain winter and summer times.
void ExpectRoundTrips() {
  // The values include times before 1970 and one with a fraction. Since the text holds whole
  // seconds, the parsed time is compared with the input rounded down, so 1720000000.25 must come
  // back as 1720000000.
  for (double seconds : {1700000000.0, 1720000000.25, 946684800.0, 1e9, 4102444800.0, -86400.0 * 365}) {
    SCOPED_TRACE(seconds);
    std::string text = LocalDateTime::Format(At(seconds));
    auto back = LocalDateTime::Parse(text);
    ASSERT_TRUE(back) << text;
    EXPECT_EQ(*back, std::chrono::floor<std::chrono::seconds>(At(seconds)));
    EXPECT_EQ(LocalDateTime::Format(*back), text);
  }
  // This goes the other way, from text to time and back, so the text itself must come out
  // unchanged in whatever zone the caller has set.
  for (const char* text : {"2024-01-15 08:00:00", "2024-07-15 20:30:45", "2024-02-29 12:00:00"}) {
    SCOPED_TRACE(text);
    auto t = LocalDateTime::Parse(text);
    ASSERT_TRUE(t);
    EXPECT_EQ(LocalDateTime::Format(*t), text);
  }
}

TEST_F(LocalTimeTest, RoundTripsInEveryZone) {
  // Kolkata and Chatham are offset from UTC by a part of an hour (5:30 and 12:45 in standard
  // time), which would expose arithmetic done in whole hours.
  for (const char* zone : {"UTC0", "Europe/Berlin", "America/New_York", "Asia/Kolkata", "Pacific/Chatham"}) {
    SCOPED_TRACE(zone);
    UseZone(zone);
    ExpectRoundTrips();
  }
}

TEST_F(LocalTimeTest, DaylightSavingChanges) {
  // 02:30 on 2024-03-31 does not exist in Berlin: it moves forward by the hour skipped.
  auto gap = LocalDateTime::Parse("2024-03-31 02:30:00");
  ASSERT_TRUE(gap);
  EXPECT_EQ(LocalDateTime::Format(*gap), "2024-03-31 03:30:00");
  // 02:30 on 2024-10-27 happens twice; either instant writes back as the same text.
  auto twice = LocalDateTime::Parse("2024-10-27 02:30:00");
  ASSERT_TRUE(twice);
  EXPECT_EQ(LocalDateTime::Format(*twice), "2024-10-27 02:30:00");
  // Elapsed time across the change counts real seconds: one hour of wall text is two hours here.
  auto before = LocalDateTime::Parse("2024-10-27 01:30:00");
  // The first time is still summer time, UTC+2, so it is 23:30 UTC on the day before. The second
  // is winter time, UTC+1, so it is 02:30 UTC, three hours later.
  auto after = LocalDateTime::Parse("2024-10-27 03:30:00");
  ASSERT_TRUE(before && after);
  EXPECT_EQ(std::chrono::duration_cast<std::chrono::hours>(*after - *before).count(), 3);
}

TEST_F(LocalTimeTest, RoundTripsUnderAnotherLocale) {
  const char* found = nullptr;
  // Which locales are installed differs between machines, and setlocale returns null for one that
  // is not. The first that works is used, and the test is skipped if none does.
  for (const char* name : {"de_DE.UTF-8", "fr_FR.UTF-8", "ar_EG.UTF-8", "fa_IR.UTF-8", "ja_JP.UTF-8",
                           "en_US.UTF-8", "de_DE.utf8", "en_US.utf8"}) {
    if (std::setlocale(LC_ALL, name)) {
      found = name;
      break;
    }
  }
  if (!found) GTEST_SKIP() << "no locale other than C and POSIX is installed (see `locale -a`)";
  SCOPED_TRACE(found);
  std::string written = LocalDateTime::Format(At(1720000000));
  ExpectRoundTrips();
  // A text written under one locale reads back under another.
  std::setlocale(LC_ALL, "C");
  auto back = LocalDateTime::Parse(written);
  ASSERT_TRUE(back);
  EXPECT_EQ(*back, At(1720000000));
}

TEST_F(LocalTimeTest, ManualClock) {
  UseZone("UTC0");
  ManualWallClock clock(At(1000));
  EXPECT_EQ(clock.Now(), At(1000));
  clock.Advance(1.5);
  EXPECT_EQ(clock.Now(), At(1001.5));
  // A negative step is valid and moves the clock back.
  clock.Advance(-3600);
  EXPECT_EQ(clock.Now(), At(1001.5 - 3600));
  // Steps the clock cannot take leave it where it is.
  for (double bad :
       {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity(), 1e300}) {
    // Not a number, infinity and a step far too large for the clock's range must each be ignored
    // completely, so the same time is expected after every one.
    clock.Advance(bad);
    EXPECT_EQ(clock.Now(), At(1001.5 - 3600));
  }
  // The text is read as local time. The zone is UTC0 here, so the result is the same instant the
  // parsing test expects. A date that does not exist is refused below and leaves the clock where
  // it was.
  ASSERT_TRUE(clock.SetLocal("2024-01-02T03:04:05"));
  EXPECT_EQ(clock.Now(), At(1704164645));
  EXPECT_FALSE(clock.SetLocal("2024-02-30T03:04:05"));
  EXPECT_EQ(clock.Now(), At(1704164645));
  clock.Set(At(5));
  EXPECT_EQ(clock.Now(), At(5));

  ManualWallClock nearMax(time_point::max() - std::chrono::seconds(1));
  // The clock is one second below its maximum, so ten seconds do not fit. The whole step is
  // refused, rather than the clock stopping at the maximum.
  nearMax.Advance(10);
  EXPECT_EQ(nearMax.Now(), time_point::max() - std::chrono::seconds(1));
}

TEST(ClockTest, CurrentIsSwappableAndDefaultsToTheSystem) {
  ManualWallClock manual(At(42));
  // The clock is held by pointer, not copied, so the later Advance shows through Current. The
  // object must therefore stay alive until another clock is set.
  Clock::SetCurrent(&manual);
  EXPECT_EQ(Clock::Current().Now(), At(42));
  manual.Advance(8);
  EXPECT_EQ(Clock::Current().Now(), At(50));
  // Null selects the system clock again. It is set before the manual clock goes out of scope, so
  // no later test reads through a dead pointer.
  Clock::SetCurrent(nullptr);
  auto now = system_clock::now();
  // The two readings are taken at slightly different moments, so they are compared with a margin
  // rather than for equality.
  EXPECT_LT(std::chrono::abs(Clock::Current().Now() - now), std::chrono::seconds(5));
}

}  // namespace
}  // namespace ls
