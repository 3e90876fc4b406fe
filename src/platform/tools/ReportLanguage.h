#pragma once
// The display languages whose console reports the programs can print. On
// Linux the shipped programs print Simplified Chinese, the layout the monitor
// and the adapter view read. On Windows they print as the system's own
// commands do in a console of that code page (ConsoleReportLanguage). The
// builds with a fixed language are for tests only, as stand-ins for the
// commands of an English (United States) or Traditional Chinese (Taiwan)
// Windows.

namespace os {

enum class ReportLanguage { SimplifiedChinese, EnglishUs, TraditionalTaiwan };

// The language of a report printed into this program's console. Windows'
// console commands fall back to English where the console's code page cannot
// show the display language, so the stand-ins choose by code page: Simplified
// for 936 (and UTF-8), Traditional for 950, English for the others. Linux:
// always Simplified.
ReportLanguage ConsoleReportLanguage();

// The one of a language's three tables that belongs to it.
template <class Texts>
const Texts& ForLanguage(ReportLanguage language, const Texts& simplifiedChinese,
                         const Texts& englishUs, const Texts& traditionalTaiwan) {
  switch (language) {
    case ReportLanguage::EnglishUs:
      return englishUs;
    case ReportLanguage::TraditionalTaiwan:
      return traditionalTaiwan;
    case ReportLanguage::SimplifiedChinese:
      break;
  }
  return simplifiedChinese;
}

}  // namespace os
