#pragma once
// The process-wide objects the program makes at start (the settings file,
// the clock, the LAN address list), made for a benchmark that runs the real
// windows; the update check at start stays off, so that no lookup leaves the
// machine. The program directory is the benchmark's to set first.

#include <vector>

#include "config/IniFile.h"
#include "process/AppState.h"
#include "process/TimeHelper.h"
#include "update/UpdateCheck.h"

inline void MakeProgramStateForBench() {
  configFile = new IniFile();
  timeHelper = new TimeHelper();
  lanAddressList = new std::vector<Text>();
  SetUpdateCheckAtStartForTesting(false);
}
