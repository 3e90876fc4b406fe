#include "platform/os/NetText.h"

#include <cstdio>

namespace os {

Text MacText(const unsigned char* b) {
  char text[18];
  std::snprintf(text, sizeof text, "%02X-%02X-%02X-%02X-%02X-%02X", b[0], b[1], b[2], b[3], b[4],
                b[5]);
  return text;
}

Text DateTimeText(const std::tm& t) {
  char text[64];
  std::snprintf(text, sizeof text, "%d年%d月%d日 %d:%02d:%02d", t.tm_year + 1900, t.tm_mon + 1,
                t.tm_mday, t.tm_hour, t.tm_min, t.tm_sec);
  return text;
}

}  // namespace os
