// The main loop with windows that do not keep the process alive: the loop
// ends once only such windows are left, and timers drive it meanwhile.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <memory>
#include <vector>

#include "platform/gui/Gui.h"

namespace gui {
namespace {

TEST(Loop, EndsWhenOnlyWindowsThatDoNotKeepTheProcessAliveAreLeft) {
#ifndef _WIN32
  setenv("QT_QPA_PLATFORM", "offscreen", 0);  // Qt without a display
#endif
  static int argc = 1;
  static char name[] = "loop";
  static char* argv[] = {name, nullptr};
  auto app = std::make_unique<Application>(argc, argv);

  auto windowSpec = [](const Text& title) { return WindowSpec{title, 50, 50, 300, 200, {}}; };
  Window main(windowSpec("主窗口"));
  Window search(windowSpec("搜索局域网"));
  Window history(windowSpec("延迟历史"));
  history.SetKeepsProcessAlive(false);
  std::vector<Text> events;
  main.OnClosed([&] { events.push_back("main closed"); });
  search.OnClosed([&] { events.push_back("search closed"); });
  history.OnClosed([&] { events.push_back("history closed"); });
  int historyTicks = 0, ticksWhenMainClosed = -1;
  history.OnTimer(10, [&] { ++historyTicks; });
  main.OnTimer(40, [&] {
    ticksWhenMainClosed = historyTicks;
    main.Close();
  });
  // The search window outlives the main window and keeps the loop running.
  search.OnTimer(120, [&] { search.Close(); });
  main.Show();
  search.Show();
  history.Show();

  const auto start = std::chrono::steady_clock::now();
  EXPECT_EQ(app->Run(), 0);
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(10));
  EXPECT_EQ(events, (std::vector<Text>{"main closed", "search closed"}));
  EXPECT_GT(historyTicks, ticksWhenMainClosed) << "the loop ran on after the main window closed";
  EXPECT_TRUE(history.IsOpen()) << "it goes with the process";
  app.reset();
}

}  // namespace
}  // namespace gui
