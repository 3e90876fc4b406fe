#pragma once
// Moments of the local clock as the monitor's texts show them.

#include "platform/os/Clock.h"
#include "text/Text.h"

// "2024-05-03 10:02:03", as a spreadsheet reads a date and time.
Text DateTimeText(const os::LocalDateTime& t);

// A moment seen from `now`: "10:02:03" on the same day, "5月3日 10:02:03"
// on another day of the same year, "2023年12月31日 23:59:58" before that.
Text MomentText(const os::LocalDateTime& t, const os::LocalDateTime& now);
