#include "monitor/MomentText.h"

#include "process/TimeHelper.h"

namespace {

Text Padded(int value, size_t digits) {
  Text text = IntegerToText(value);
  return text.size() < digits ? Text(digits - text.size(), '0') + text : text;
}

}  // namespace

Text DateTimeText(const os::LocalDateTime& t) {
  return Padded(t.year, 4) + "-" + Padded(t.month, 2) + "-" + Padded(t.day, 2) + " " +
         FormatTimeOfDay(t.hour, t.minute, t.second);
}

Text MomentText(const os::LocalDateTime& t, const os::LocalDateTime& now) {
  const Text time = FormatTimeOfDay(t.hour, t.minute, t.second);
  if (t.year != now.year) {
    return IntegerToText(t.year) + "年" + IntegerToText(t.month) + "月" + IntegerToText(t.day) +
           "日 " + time;
  }
  if (t.month != now.month || t.day != now.day)
    return IntegerToText(t.month) + "月" + IntegerToText(t.day) + "日 " + time;
  return time;
}
