// The "ipconfig /all" report of an English (United States) or Traditional
// Chinese (Taiwan) Windows, rewritten into the Simplified layout and read by
// the unchanged parser.

#include <gtest/gtest.h>

#include <span>
#include <string>
#include <utility>

#include "netinfo/IpconfigReport.h"
#include "netinfo/SimplifiedIpconfigReport.h"
#include "support/ConsoleFixture.h"

namespace {

using test::FixtureLanguage;
const FixtureLanguage kSimplified = {"zh-CN/", 936};
const FixtureLanguage kOtherLanguages[] = {test::kEnglishUs, test::kTraditionalTaiwan};

Text ReportFixture(const FixtureLanguage& language, const std::string& name) {
  return language.Read("ipconfig", name);
}

void ExpectReport(const IpconfigReport& r, const IpconfigReport& e) {
  EXPECT_EQ(r.found, e.found);
  EXPECT_EQ(r.ipv4Addresses, e.ipv4Addresses);
  EXPECT_EQ(r.macAddress, e.macAddress);
  EXPECT_EQ(r.subnetMasks, e.subnetMasks);
  EXPECT_EQ(r.defaultGateway, e.defaultGateway);
  EXPECT_EQ(r.dhcpServer, e.dhcpServer);
  EXPECT_EQ(r.primaryDns, e.primaryDns);
  EXPECT_EQ(r.secondaryDns, e.secondaryDns);
  EXPECT_EQ(r.dhcpEnabled, e.dhcpEnabled);
}

const Text kGigabit = "Example Gigabit Adapter";

struct Expected {
  const char* fixture;
  Text key;
  IpconfigReport report;
};

// The same machine's reports in every language; the Simplified twins are in
// tests/fixtures/ipconfig/zh-CN.
const Expected kReports[] = {
    {"dhcp_two_dns",
     kGigabit,
     {true, "192.168.1.23", "00:1A:2B:3C:4D:5E", "255.255.255.0", "192.168.1.1", "192.168.1.1",
      "192.168.1.1", "192.0.2.8", "是"}},
    {"fixed_two_addresses",
     kGigabit,
     {true, "10.0.0.6;10.0.0.5", "00:1A:2B:3C:4D:5E", "255.255.0.0;255.0.0.0", "10.0.0.1", "",
      "10.0.0.1", "", "否"}},
    // A disconnected adapter has no addresses; its window runs on into the
    // next adapter, whose settings are read.
    {"disconnected_adapter",
     "Example Wireless Adapter",
     {true, "192.168.1.23", "00:1A:2B:3C:4D:5E", "255.255.255.0", "fe80::1%12", "192.168.1.1",
      "192.168.1.1", "", "是"}},
    // ... and that one's window reaches the disconnected tunnel below it,
    // whose physical address and DHCP state replace its own.
    {"disconnected_adapter",
     kGigabit,
     {true, "192.168.1.23", "00:00:00:00:00:00:00:E0", "255.255.255.0", "fe80::1%12", "192.168.1.1",
      "192.168.1.1", "", "否"}},
    // Too few labelled lines after the last adapter's description.
    {"disconnected_adapter", "Microsoft ISATAP Adapter", {}},
};

TEST(SimplifiedIpconfigReport, OtherLanguagesBecomeTheSimplifiedReportAndReadTheSame) {
  for (const Expected& report : kReports) {
    SCOPED_TRACE(report.fixture + (" " + report.key));
    const Text simplified = ReportFixture(kSimplified, report.fixture);
    ExpectReport(parseIpconfigReport(simplified, report.key), report.report);
    for (const FixtureLanguage& language : kOtherLanguages) {
      SCOPED_TRACE(language.folder);
      const Text rewritten = SimplifiedIpconfigReport(ReportFixture(language, report.fixture));
      EXPECT_EQ(rewritten, simplified);
      ExpectReport(parseIpconfigReport(rewritten, report.key), report.report);
    }
  }
}

TEST(SimplifiedIpconfigReport, SimplifiedReportsPassUnchangedWithoutACopy) {
  for (const char* name :
       {"dhcp_two_dns", "fixed_ten_segments", "fixed_two_addresses", "longer_key_first",
        "next_adapter_in_window", "three_dns", "window_ends_in_label", "zh-CN/dhcp_two_dns",
        "zh-CN/fixed_two_addresses", "zh-CN/disconnected_adapter"}) {
    Text report = test::ReadConsoleFixture("ipconfig/" + std::string(name) + ".txt", 936);
    const Text before = report;
    const char* bytes = report.data();
    const Text after = SimplifiedIpconfigReport(std::move(report));
    EXPECT_EQ(after, before) << name;
    EXPECT_EQ(after.data(), bytes) << name;
  }
  EXPECT_EQ(SimplifiedIpconfigReport(""), "");
}

// Lines no fixture holds: each label, value and heading Windows prints, and
// lines of no known wording, which keep their words.
TEST(SimplifiedIpconfigReport, EveryLineTakesTheSimplifiedLayout) {
  struct LineCase {
    Text line;
    Text simplified;
  };
  const LineCase english[] = {
      {"   IPv6 Address. . . . . . . . . . . : 2001:db8:7::20(Preferred) ",
       "   IPv6 地址 . . . . . . . . . . . . : 2001:db8:7::20(首选) "},
      {"   Temporary IPv6 Address. . . . . . : 2001:db8:7::a1b2(Deprecated) ",
       "   临时 IPv6 地址. . . . . . . . . . : 2001:db8:7::a1b2(已弃用) "},
      {"   Autoconfiguration IPv4 Address. . : 169.254.10.20(Preferred) ",
       "   自动配置 IPv4 地址  . . . . . . . : 169.254.10.20(首选) "},
      {"   Primary WINS Server . . . . . . . : 192.168.1.5",
       "   主 WINS 服务器. . . . . . . . . . : 192.168.1.5"},
      {"   Secondary WINS Server . . . . . . : 192.168.1.6",
       "   辅助 WINS 服务器. . . . . . . . . : 192.168.1.6"},
      {"   NetBIOS over Tcpip. . . . . . . . : Disabled",
       "   TCPIP 上的 NetBIOS  . . . . . . . : 已禁用"},
      {"   Lease Obtained. . . . . . . . . . : Sunday, December 31, 2023 12:05:09 AM",
       "   获得租约的时间  . . . . . . . . . : 2023年12月31日 0:05:09"},
      {"   Lease Expires . . . . . . . . . . : Monday, January 1, 2024 12:05:09 PM",
       "   租约过期的时间  . . . . . . . . . : 2024年1月1日 12:05:09"},
      // A time of another form stays as it is.
      {"   Lease Expires . . . . . . . . . . : 1/1/2024 12:05:09 PM",
       "   租约过期的时间  . . . . . . . . . : 1/1/2024 12:05:09 PM"},
      {"   Node Type . . . . . . . . . . . . : Peer-Peer",
       "   节点类型  . . . . . . . . . . . . : Peer-Peer"},
      {"PPP adapter VPN:", "PPP 适配器 VPN:"},
      {"Unknown adapter Local Area Connection:", "未知适配器 Local Area Connection:"},
      {"   Other line. . . . . . . . . . . . : x", "   Other line. . . . . . . . . . . . : x"},
      // A colon without a leader before it marks no labelled line.
      {"   Connection-specific DNS Suffix Search List :",
       "   Connection-specific DNS Suffix Search List :"},
      {"                                       lab.example",
       "                                       lab.example"},
  };
  const LineCase taiwan[] = {
      {"   IPv6 位址 . . . . . . . . . . . . : 2001:db8:7::20(偏好選項) ",
       "   IPv6 地址 . . . . . . . . . . . . : 2001:db8:7::20(首选) "},
      {"   暫時 IPv6 位址 . . . . . . . . . .: 2001:db8:7::a1b2(偏好選項) ",
       "   临时 IPv6 地址. . . . . . . . . . : 2001:db8:7::a1b2(首选) "},
      {"   自動設定 IPv4 位址 . . . . . . . .: 169.254.10.20(偏好選項) ",
       "   自动配置 IPv4 地址  . . . . . . . : 169.254.10.20(首选) "},
      {"   主要 WINS 伺服器 . . . . . . . . .: 192.168.1.5",
       "   主 WINS 服务器. . . . . . . . . . : 192.168.1.5"},
      {"   次要 WINS 伺服器 . . . . . . . . .: 192.168.1.6",
       "   辅助 WINS 服务器. . . . . . . . . : 192.168.1.6"},
      {"   NetBIOS over Tcpip . . . . . . . .: 停用",
       "   TCPIP 上的 NetBIOS  . . . . . . . : 已禁用"},
      {"   租用到期 . . . . . . . . . . . . .: 2024年1月1日 上午 12:05:09",
       "   租约过期的时间  . . . . . . . . . : 2024年1月1日 0:05:09"},
      {"   DNS 尾碼搜尋清單 . . . . . . . . .: lab.example",
       "   DNS 后缀搜索列表  . . . . . . . . : lab.example"},
      {"PPP 介面卡 VPN:", "PPP 适配器 VPN:"},
      // A label of no known wording: the leader that ended in ".:" now holds
      // its ". :" as every other line.
      {"   其他 . . . . . . . . . . . . . . .: x", "   其他. . . . . . . . . . . . . . . : x"},
  };
  for (const auto& [title, lines] :
       {std::pair{Text("Windows IP Configuration"), std::span<const LineCase>(english)},
        std::pair{Text("Windows IP 設定"), std::span<const LineCase>(taiwan)}}) {
    for (const LineCase& c : lines) {
      EXPECT_EQ(SimplifiedIpconfigReport("\r\n" + title + "\r\n\r\n" + c.line + "\r\n"),
                "\r\nWindows IP 配置\r\n\r\n" + c.simplified + "\r\n");
    }
  }
}

// Texts no Windows prints whole: labels of two languages, a report cut off
// anywhere, bytes that are not valid in the console's code page. Each gives
// a result the parser allows: found false with every field empty, or a
// record with what the window held.
void ExpectAllowed(const IpconfigReport& r) {
  if (r.found) return;
  ExpectReport(r, IpconfigReport());
}

TEST(SimplifiedIpconfigReport, MixedLanguagesReadLineByLine) {
  // The English report with its adapter block's labels in Traditional
  // Chinese from the gateway on, and one line already Simplified.
  const Text english = ReportFixture(test::kEnglishUs, "dhcp_two_dns");
  const Text taiwan = ReportFixture(test::kTraditionalTaiwan, "dhcp_two_dns");
  const Text mixed = english.substr(0, english.find("   Default Gateway")) +
                     taiwan.substr(taiwan.find("   預設閘道"));
  const Text simplified = ReportFixture(kSimplified, "dhcp_two_dns");
  EXPECT_EQ(SimplifiedIpconfigReport(mixed), simplified);
  const Text withSimplifiedLine = replaceAll(
      mixed, "   Subnet Mask . . . . . . . . . . . :", "   子网掩码  . . . . . . . . . . . . :");
  EXPECT_EQ(SimplifiedIpconfigReport(withSimplifiedLine), simplified);
}

TEST(SimplifiedIpconfigReport, ReportCutOffAnywhereGivesAnAllowedResult) {
  // The console's bytes are cut, then converted, as a capture would get them.
  for (const FixtureLanguage& language : kOtherLanguages) {
    const std::string whole = test::ReadFixtureBytes(language.Name("ipconfig", "dhcp_two_dns"));
    for (size_t cut = 0; cut <= whole.size(); ++cut) {
      SCOPED_TRACE(std::string(language.folder) + " cut at " + std::to_string(cut));
      const Text gbk = test::GbkFromCodePage(whole.substr(0, cut), language.codePage);
      ExpectAllowed(parseIpconfigReport(SimplifiedIpconfigReport(gbk), kGigabit));
    }
  }
  // Cut inside the second DNS server: its first line is read.
  const Text english = ReportFixture(test::kEnglishUs, "dhcp_two_dns");
  IpconfigReport r = parseIpconfigReport(
      SimplifiedIpconfigReport(english.substr(0, english.find("192.0.2.8") + 5)), kGigabit);
  ExpectReport(r, {true, "192.168.1.23", "00:1A:2B:3C:4D:5E", "255.255.255.0", "192.168.1.1",
                   "192.168.1.1", "192.168.1.1", "192.0", "是"});
}

TEST(SimplifiedIpconfigReport, BytesInvalidInTheCodePage) {
  const std::string big5 =
      test::ReadFixtureBytes(test::kTraditionalTaiwan.Name("ipconfig", "dhcp_two_dns"));
  // A physical address label whose first character is broken: the line
  // keeps its words, the other settings are read.
  std::string broken = big5;
  const size_t at = broken.find("\r\n   \xB9\xEA");  // "實" in Big5
  ASSERT_NE(at, std::string::npos);
  broken[at + 6] = '\x7F';
  IpconfigReport r =
      parseIpconfigReport(SimplifiedIpconfigReport(test::GbkFromCodePage(broken, 950)), kGigabit);
  ExpectReport(r, {true, "192.168.1.23", "", "255.255.255.0", "192.168.1.1", "192.168.1.1",
                   "192.168.1.1", "192.0.2.8", "是"});
  // Bytes no Big5 character begins with, and a lead byte at the end.
  for (const std::string& bytes : {"\xFF\x80" + big5, big5 + "\xB9", big5 + "\xFF\xFF\r\n\xFF"}) {
    ExpectReport(
        parseIpconfigReport(SimplifiedIpconfigReport(test::GbkFromCodePage(bytes, 950)), kGigabit),
        kReports[0].report);
    // Bytes that never passed the conversion: nothing of the report is known.
    ExpectAllowed(parseIpconfigReport(SimplifiedIpconfigReport(bytes), kGigabit));
  }
}

}  // namespace
