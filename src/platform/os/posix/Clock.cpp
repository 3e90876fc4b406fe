#include "platform/os/Clock.h"

#include <time.h>

namespace os {

TimeOfDay LocalTimeOfDay() {
  time_t now = time(nullptr);
  struct tm local;
  if (!localtime_r(&now, &local)) return TimeOfDay();
  return TimeOfDay{local.tm_hour, local.tm_min, local.tm_sec};
}

LocalDateTime LocalNow() {
  struct timespec now;
  struct tm local;
  if (clock_gettime(CLOCK_REALTIME, &now) != 0 || !localtime_r(&now.tv_sec, &local))
    return LocalDateTime();
  return LocalDateTime{local.tm_year + 1900,
                       local.tm_mon + 1,
                       local.tm_mday,
                       local.tm_hour,
                       local.tm_min,
                       local.tm_sec,
                       static_cast<int>(now.tv_nsec / 1000000)};
}

}  // namespace os
