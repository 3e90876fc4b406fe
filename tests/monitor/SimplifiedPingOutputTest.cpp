// The output of an English (United States) or Traditional Chinese (Taiwan)
// Windows ping, rewritten into the Simplified layout and read by the
// unchanged parser.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "monitor/PingReply.h"
#include "monitor/SimplifiedPingOutput.h"
#include "support/ConsoleFixture.h"

namespace {

using test::FixtureLanguage;
const FixtureLanguage kSimplified = {"", 936};
const FixtureLanguage kOtherLanguages[] = {test::kEnglishUs, test::kTraditionalTaiwan};

Text PingFixture(const FixtureLanguage& language, const std::string& name) {
  return language.Read("ping", name);
}

struct Expected {
  const char* fixture;
  Text host;
  Text timeText, ttlText, address;
  int replied;
  Text resultText;
};

// The same pings in every language; each fixture's Simplified twin is the
// file of the same name in tests/fixtures/ping.
const Expected kPings[] = {
    {"reply_named_host", "nas01", "6", "64", "192.0.2.15", 1, "字节=32 时间=6ms TTL=64"},
    {"reply_below_1ms", "192.0.2.1", "1", "128", "192.0.2.1", 1, "字节=32 时间<1ms TTL=128"},
    {"timeout", "nas01", "", "", "", 0, "请求超时"},
    {"unreachable", "192.0.2.99", "", "", "", 0, "无法访问目标"},
    {"host_not_found", "nas02", "", "", "", 0, "找不到主机"},
    {"general_failure", "192.0.2.30", "", "", "", 0, "未知错误"},
    {"transmit_failed", "192.0.2.30", "", "", "", 0, "未知错误"},
    {"ttl_expired", "192.0.2.40", "", "", "", 0, "未知错误"},
    // "无法访问目标网" is no failure marker on Simplified Windows either.
    {"net_unreachable", "198.51.100.7", "", "", "", 0, "未知错误"},
};

void ExpectReply(const PingReply& r, const Expected& e) {
  EXPECT_EQ(r.timeText, e.timeText);
  EXPECT_EQ(r.ttlText, e.ttlText);
  EXPECT_EQ(r.address, e.address);
  EXPECT_EQ(r.replied, e.replied);
  EXPECT_EQ(r.resultText, e.resultText);
}

TEST(SimplifiedPingOutput, OtherLanguagesBecomeTheSimplifiedTextAndReadTheSame) {
  for (const Expected& ping : kPings) {
    const Text simplified = PingFixture(kSimplified, ping.fixture);
    SCOPED_TRACE(ping.fixture);
    ExpectReply(parsePingOutput(simplified, ping.host), ping);
    for (const FixtureLanguage& language : kOtherLanguages) {
      SCOPED_TRACE(language.folder);
      const Text rewritten = SimplifiedPingOutput(PingFixture(language, ping.fixture));
      EXPECT_EQ(rewritten, simplified);
      ExpectReply(parsePingOutput(rewritten, ping.host), ping);
    }
  }
}

TEST(SimplifiedPingOutput, SimplifiedTextPassesUnchangedWithoutACopy) {
  for (const Expected& ping : kPings) {
    Text simplified = PingFixture(kSimplified, ping.fixture);
    const Text before = simplified;
    const char* bytes = simplified.data();
    const Text after = SimplifiedPingOutput(std::move(simplified));
    EXPECT_EQ(after, before) << ping.fixture;
    EXPECT_EQ(after.data(), bytes) << ping.fixture;
  }
  for (const Text& text : {Text(), Text("\r\n"), Text("PING"), Text("Ping "), Text("回覆自 ")}) {
    EXPECT_EQ(SimplifiedPingOutput(text), text);
    EXPECT_EQ(parsePingOutput(SimplifiedPingOutput(text), "nas01").resultText, "未知错误");
  }
}

TEST(SimplifiedPingOutput, PingOnceRewritesWhatTheCommandPrinted) {
  const Text english = PingFixture(test::kEnglishUs, "reply_named_host");
  PingReply reply = pingOnce("nas01", [&](const Text&) { return english; });
  ExpectReply(reply, kPings[0]);
}

// Texts no Windows prints whole: lines of two languages, a report cut off
// anywhere, bytes that are not valid in the console's code page. Each gives
// a result the parser allows: the four failure texts, or a reply with what
// could be read of it.
void ExpectAllowed(const PingReply& r) {
  if (r.replied == 0) {
    EXPECT_TRUE(r.resultText == "无法访问目标" || r.resultText == "找不到主机" ||
                r.resultText == "请求超时" || r.resultText == "未知错误")
        << r.resultText;
    EXPECT_EQ(r.address, "");
  } else {
    EXPECT_EQ(r.replied, 1);
    EXPECT_EQ(find("字节=32 时间=6ms TTL=64", r.resultText) == 1 || r.resultText.empty(), true)
        << r.resultText;
  }
}

TEST(SimplifiedPingOutput, MixedLanguagesReadLineByLine) {
  const Text mixed =
      "\r\nPinging nas01 [192.0.2.15] with 32 bytes of data:\r\n"
      "回覆自 192.0.2.15: 位元組=32 時間=6ms TTL=64\r\n\r\n"
      "192.0.2.15 的 Ping 统计信息:\r\n";
  ExpectReply(parsePingOutput(SimplifiedPingOutput(mixed), "nas01"), kPings[0]);

  // A Traditional time-out and an English unreachable line: the parser's own
  // order of failures decides.
  const Text failures = "要求等候逾時。\r\nReply from 192.0.2.1: Destination host unreachable.\r\n";
  PingReply r = parsePingOutput(SimplifiedPingOutput(failures), "192.0.2.99");
  EXPECT_EQ(r.resultText, "无法访问目标");
}

TEST(SimplifiedPingOutput, ReportCutOffAnywhereGivesAnAllowedResult) {
  // The console's bytes are cut, then converted, as a capture would get them.
  for (const FixtureLanguage& language : kOtherLanguages) {
    const std::string whole = test::ReadFixtureBytes(language.Name("ping", "reply_named_host"));
    for (size_t cut = 0; cut <= whole.size(); ++cut) {
      SCOPED_TRACE(std::string(language.folder) + " cut at " + std::to_string(cut));
      const Text gbk = test::GbkFromCodePage(whole.substr(0, cut), language.codePage);
      ExpectAllowed(parsePingOutput(SimplifiedPingOutput(gbk), "nas01"));
    }
  }
  // Cut right after the reply line: a reply with nothing read from it.
  const Text english = PingFixture(test::kEnglishUs, "reply_named_host");
  PingReply r =
      parsePingOutput(SimplifiedPingOutput(english.substr(0, english.find("TTL=64") + 8)), "nas01");
  EXPECT_EQ(r.replied, 1);
  EXPECT_EQ(r.resultText, "");
  EXPECT_EQ(r.address, "192.0.2.15");
}

TEST(SimplifiedPingOutput, BytesInvalidInTheCodePage) {
  // Big5 bytes with a lead byte that has no valid trail, a byte no Big5
  // character begins with, and a lead byte at the very end.
  const std::string big5 = test::ReadFixtureBytes("ping/zh-TW/timeout.txt");
  const std::string damaged[] = {
      big5 + "\xA4",
      std::string("\xA4\x0D\x0A\xFF\x80") + big5,
      big5.substr(0, big5.find("\r\n", 3) + 2) + "\xFF\xFF\xFF\r\n" +
          big5.substr(big5.find("\r\n", 3) + 2),
  };
  for (const std::string& bytes : damaged) {
    const Text gbk = test::GbkFromCodePage(bytes, 950);
    EXPECT_EQ(parsePingOutput(SimplifiedPingOutput(gbk), "nas01").resultText, "请求超时");
  }
  // The timeout line itself damaged: no known line is left.
  std::string broken = big5;
  broken[big5.find("\r\n", 3) + 3] = '\xFF';
  EXPECT_EQ(
      parsePingOutput(SimplifiedPingOutput(test::GbkFromCodePage(broken, 950)), "nas01").resultText,
      "未知错误");
  // Bytes that never passed the conversion are no known line either.
  for (const std::string& bytes : damaged)
    ExpectAllowed(parsePingOutput(SimplifiedPingOutput(bytes), "nas01"));
}

}  // namespace
