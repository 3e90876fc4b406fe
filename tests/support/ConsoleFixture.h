#pragma once
// The console texts of tests/fixtures, read as the capture hands them on.

#include <fstream>
#include <sstream>
#include <string>

#include "support/GbkFromCodePage.h"

namespace test {

// The bytes of a file of tests/fixtures, e.g. "ping/zh-TW/timeout.txt".
inline std::string ReadFixtureBytes(const std::string& name) {
  std::ifstream in(std::string(KV_FIXTURES_DIR) + "/" + name, std::ios::binary);
  if (!in) return "(missing fixture " + name + ")";
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

// A console text of tests/fixtures written in the code page, as GBK.
inline Text ReadConsoleFixture(const std::string& name, unsigned codePage) {
  return GbkFromCodePage(ReadFixtureBytes(name), codePage);
}

// The fixtures of one display language: their folder inside ping/ or
// ipconfig/, and the code page its console writes.
struct FixtureLanguage {
  const char* folder;
  unsigned codePage;

  // The file's name, e.g. "ping/zh-TW/timeout.txt" for ("ping", "timeout").
  std::string Name(const std::string& command, const std::string& fixture) const {
    return command + "/" + folder + fixture + ".txt";
  }
  Text Read(const std::string& command, const std::string& fixture) const {
    return ReadConsoleFixture(Name(command, fixture), codePage);
  }
};

inline constexpr FixtureLanguage kEnglishUs = {"en-US/", 437};
inline constexpr FixtureLanguage kTraditionalTaiwan = {"zh-TW/", 950};

}  // namespace test
