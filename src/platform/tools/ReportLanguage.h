#pragma once
// The display languages whose console reports the programs can print. The
// shipped programs print Simplified Chinese, the layout the monitor and the
// adapter view read; the others are built for tests only, as stand-ins for
// the commands of an English (United States) or Traditional Chinese
// (Taiwan) Windows.

namespace os {

enum class ReportLanguage { SimplifiedChinese, EnglishUs, TraditionalTaiwan };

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
