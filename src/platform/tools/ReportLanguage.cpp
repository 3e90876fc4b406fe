#include "platform/tools/ReportLanguage.h"

#ifdef _WIN32
#include <windows.h>
#endif

namespace os {

ReportLanguage ConsoleReportLanguage() {
#ifdef _WIN32
  switch (GetOEMCP()) {
    case 936:
    case 65001:
      return ReportLanguage::SimplifiedChinese;
    case 950:
      return ReportLanguage::TraditionalTaiwan;
    default:
      return ReportLanguage::EnglishUs;
  }
#else
  return ReportLanguage::SimplifiedChinese;
#endif
}

}  // namespace os
