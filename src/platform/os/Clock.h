#pragma once
// The local time of day, and the local date and time.

namespace os {

struct TimeOfDay {
  int hour = 0;  // 0..23
  int minute = 0;
  int second = 0;
};

// The local time, read once (so the three parts belong together).
TimeOfDay LocalTimeOfDay();

// A moment on the local wall clock, as the system shows it.
struct LocalDateTime {
  int year = 0;   // e.g. 2024
  int month = 0;  // 1..12
  int day = 0;    // 1..31
  int hour = 0;   // 0..23
  int minute = 0;
  int second = 0;       // 0..59 (60 only for a leap second the system shows)
  int millisecond = 0;  // 0..999
  bool operator==(const LocalDateTime&) const = default;
};

// The local date and time, read once; all parts zero when the system cannot
// give it.
LocalDateTime LocalNow();

}  // namespace os
