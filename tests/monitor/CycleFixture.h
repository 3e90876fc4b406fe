#pragma once
// A fresh main window with the test cycle at hand: a scripted probe, no
// pause between passes, and no cycle left running after the test.

#include <gtest/gtest.h>

#include <memory>

#include "monitor/ScriptedProbe.h"
#include "monitor/TestCycle.h"
#include "platform/gui/TestWindow.h"
#include "process/AppState.h"
#include "support/MainWindowFixture.h"

class CycleFixture : public MainWindowFixture {
 protected:
  void SetUp() override {
    MainWindowFixture::SetUp();
    OpenMainWindow();
    pingDelayMs = 0;
  }

  void TearDown() override {
    testRunning = 0;
    EXPECT_TRUE(gui::test::PumpUntil([] { return !IsTestCycleRunning(); }));
    MainWindowFixture::TearDown();
  }

  // Starts the cycle and serves it until it ends by itself, which it does
  // after the pass in which a hook of the probe cleared testRunning.
  void RunCycle() {
    testRunning = 1;
    StartTestCycle(probe_);
    ASSERT_TRUE(gui::test::PumpUntil([] { return !IsTestCycleRunning(); }));
  }

  std::shared_ptr<ScriptedProbe> probe_ = std::make_shared<ScriptedProbe>();
};
