// The test-only ping and ipconfig of an English (United States) and a
// Traditional Chinese (Taiwan) Windows: from the same data they print what,
// rewritten into the Simplified layout, is byte for byte what the shipped
// programs print.

#include <gtest/gtest.h>

#ifndef _WIN32
#include <arpa/inet.h>
#endif

#include <vector>

#include "FixedAdapters.h"
#include "ProgramOutput.h"
#include "monitor/PingReply.h"
#include "monitor/SimplifiedPingOutput.h"
#include "netinfo/SimplifiedIpconfigReport.h"
#include "platform/tools/IpconfigLayout.h"
#include "platform/tools/PingReport.h"
#include "support/IcmpPermission.h"

namespace {

using os::ReportLanguage;

const ReportLanguage kOtherLanguages[] = {ReportLanguage::EnglishUs,
                                          ReportLanguage::TraditionalTaiwan};

in_addr Address(const char* dotted) {
  in_addr a{};
  a.s_addr = inet_addr(dotted);
  return a;
}

os::EchoResult Echo(os::EchoStatus status, const char* from, int code = 0, int ms = 0) {
  os::EchoResult echo;
  echo.status = status;
  echo.from = Address(from);
  echo.icmpCode = code;
  echo.ttl = 64;
  echo.dataBytes = 32;
  echo.roundTrip = std::chrono::milliseconds(ms);
  return echo;
}

// Every text the ping program prints, in one language.
Text EveryPingText(ReportLanguage language) {
  using os::EchoStatus;
  const std::vector<os::EchoResult> echoes = {
      Echo(EchoStatus::Reply, "192.0.2.15", 0, 6),    Echo(EchoStatus::Reply, "192.0.2.15", 0, 0),
      Echo(EchoStatus::Reply, "192.0.2.15", 0, 1200), Echo(EchoStatus::Unreachable, "192.0.2.1", 1),
      Echo(EchoStatus::Unreachable, "192.0.2.1", 0),  Echo(EchoStatus::Unreachable, "192.0.2.1", 2),
      Echo(EchoStatus::Unreachable, "192.0.2.1", 3),  Echo(EchoStatus::TimeExceeded, "192.0.2.1"),
      Echo(EchoStatus::TimedOut, "0.0.0.0"),          Echo(EchoStatus::SendFailed, "0.0.0.0"),
  };
  Text text = os::PingHeader("nas01", "192.0.2.15", false, 32, language) +
              os::PingHeader("192.0.2.15", "192.0.2.15", true, 32, language);
  for (const os::EchoResult& echo : echoes) text += os::PingEchoLine(echo, language);
  text += os::PingStatistics("192.0.2.15", echoes, language);
  text += os::PingStatistics("192.0.2.15", {echoes[8]}, language);
  return text + os::PingHostNotFound("nas02", language);
}

TEST(ReportLanguage, PingTextsReadAsTheShippedOnes) {
  const Text simplified = EveryPingText(ReportLanguage::SimplifiedChinese);
  EXPECT_EQ(SimplifiedPingOutput(simplified), simplified);
  for (ReportLanguage language : kOtherLanguages) {
    const Text other = EveryPingText(language);
    EXPECT_NE(other, simplified);
    EXPECT_EQ(SimplifiedPingOutput(other), simplified) << other;
  }
}

// The fixed adapters, with a lease that ends in the afternoon and an adapter
// of no known kind.
std::vector<os::Adapter> Adapters() {
  os::Adapter ethernet = Ethernet();
  ethernet.leaseExpires = "2024年5月7日 21:12:33";
  os::Adapter other = StaticTunnel();
  other.name = "can0";
  other.type = os::AdapterType::Other;
  return {ethernet, DisconnectedWireless(), StaticTunnel(), other};
}

TEST(ReportLanguage, IpconfigReportsReadAsTheShippedOnes) {
  os::IpconfigHost host;
  host.hostName = "kvhost";
  host.searchList = {"lab.test", "corp.test"};
  const Text all = os::IpconfigAllText(host, Adapters());
  const Text brief = os::IpconfigBriefText(Adapters());
  for (ReportLanguage language : kOtherLanguages) {
    const Text otherAll = os::IpconfigAllText(host, Adapters(), language);
    EXPECT_NE(otherAll, all);
    EXPECT_EQ(SimplifiedIpconfigReport(otherAll), all) << otherAll;
    EXPECT_EQ(SimplifiedIpconfigReport(os::IpconfigBriefText(Adapters(), language)), brief);
  }
  // The lease times in each language's own form.
  const Text english = os::IpconfigAllText(host, Adapters(), ReportLanguage::EnglishUs);
  EXPECT_NE(english.find(": Monday, May 6, 2024 9:12:33 AM\r\n"), Text::npos);
  EXPECT_NE(english.find(": Tuesday, May 7, 2024 9:12:33 PM\r\n"), Text::npos);
  const Text taiwan = os::IpconfigAllText(host, Adapters(), ReportLanguage::TraditionalTaiwan);
  EXPECT_NE(taiwan.find(".: 2024年5月6日 上午 09:12:33\r\n"), Text::npos);
  EXPECT_NE(taiwan.find(".: 2024年5月7日 下午 09:12:33\r\n"), Text::npos);
}

// The programs themselves, which tests place beside korvello as the system's
// ping and ipconfig of another display language.
struct Programs {
  std::string ping;
  std::string ipconfig;
};
const Programs kShipped = {KV_PING, KV_IPCONFIG};
const Programs kOtherPrograms[] = {{KV_PING_EN, KV_IPCONFIG_EN}, {KV_PING_TW, KV_IPCONFIG_TW}};

TEST(ReportLanguage, PingProgramsOfOtherLanguagesAreReadAsReplies) {
  if (std::string why = test::IcmpProblem(); !why.empty()) GTEST_SKIP() << why;
  for (const Programs& programs : kOtherPrograms) {
    SCOPED_TRACE(programs.ping);
    ProgramRun run = RunProgram(programs.ping + " 127.0.0.1 -n 1");
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(CrLfLines(run.output).size(), 8u) << run.output;
    PingReply reply = parsePingOutput(SimplifiedPingOutput(run.output), "127.0.0.1");
    EXPECT_EQ(reply.replied, 1) << run.output;
    EXPECT_EQ(reply.address, "127.0.0.1");
    EXPECT_EQ(reply.ttlText, "64");
  }
  ProgramRun english = RunProgram(kOtherPrograms[0].ping + " 127.0.0.1 -n 1");
  EXPECT_TRUE(StartsWith(CrLfLines(english.output).at(2), "Reply from 127.0.0.1: bytes=32 time"));
}

TEST(ReportLanguage, IpconfigProgramsOfOtherLanguagesReadAsTheShippedOne) {
  const ProgramRun shipped = RunProgram(kShipped.ipconfig + " /all");
  ASSERT_EQ(shipped.status, 0);
  for (const Programs& programs : kOtherPrograms) {
    SCOPED_TRACE(programs.ipconfig);
    const ProgramRun run = RunProgram(programs.ipconfig + " /all");
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(SimplifiedIpconfigReport(run.output), shipped.output) << run.output;
  }
}

}  // namespace
