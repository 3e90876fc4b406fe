// Console texts: what a console program prints is in its console's code page
// (on Windows the OEM code page, GBK only on a Simplified Chinese system) and
// becomes GBK at the edge; our own console programs print the other way.

#include <gtest/gtest.h>
#ifdef _WIN32
#include <windows.h>
#endif

#include "platform/os/Process.h"

namespace {

TEST(ConsoleText, FollowsTheConsoleCodePage) {
  struct Case {
    unsigned codePage;  // 0: Linux, whose console programs print GBK
    Text gbk;
    std::string console;
  };
  const Case cases[] = {
      {0, "正在 Ping 中文", "正在 Ping 中文"},
      {936, "正在 Ping 中文", "正在 Ping 中文"},
      {950, "中文網路 Ping", "\xA4\xA4\xA4\xE5\xBA\xF4\xB8\xF4 Ping"},
      {437, "café ── Ping", "caf\x82 \xC4\xC4 Ping"},
      {850, "Dirección", "Direcci\xA2n"},
  };
#ifdef _WIN32
  const unsigned codePage = GetOEMCP();
#else
  const unsigned codePage = 0;
#endif
  bool tested = false;
  for (const Case& c : cases) {
    if (c.codePage != codePage) continue;
    EXPECT_EQ(os::ConsoleOutputText(c.console), c.gbk);
    EXPECT_EQ(os::ConsolePrintText(c.gbk), c.console);
    tested = true;
  }
  if (!tested) GTEST_SKIP() << "no case for console code page " << codePage;
}

}  // namespace
