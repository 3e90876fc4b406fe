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

}  // namespace test
