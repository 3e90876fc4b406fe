// ping_rewrite_bench: what the language rewriting adds to reading one ping.
// 10,000 captured replies are parsed as the monitor parses them, with and
// without SimplifiedPingOutput in front, in alternating rounds of the same
// run; each arm gets a fresh copy of the text, as from a capture. Printed:
//   - Simplified replies, which need no rewriting: rewriting + parse against
//     parse alone (goal: at most 1.1);
//   - English and Traditional Chinese replies (GBK, as after the console
//     conversion): rewriting + parse against the parse of the same replies
//     printed by Simplified Windows.
// Pure computation; no network. Built for Linux and for Windows.

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "monitor/PingReply.h"
#include "monitor/SimplifiedPingOutput.h"

namespace {

using Clock = std::chrono::steady_clock;
constexpr int kReplies = 10000;
constexpr int kRounds = 21;

struct Ping {
  Text host;
  Text output;
};

struct Replies {
  std::vector<Ping> simplified, english, taiwan;
};

// The same named-host replies in the three languages' words.
Replies MakeReplies() {
  Replies r;
  for (int i = 0; i < kReplies; ++i) {
    const Text host = "nas" + std::to_string(i % 100);
    const Text address = "192.0.2." + std::to_string(i % 250 + 1);
    const Text ms = std::to_string(i % 50 + 1);
    const Text target = host + " [" + address + "]";
    const Text count = "    数据包: 已发送 = 1，已接收 = 1，丢失 = 0 (0% 丢失)，\r\n";
    r.simplified.push_back({host, "\r\n正在 Ping " + target + " 具有 32 字节的数据:\r\n来自 " +
                                      address + " 的回复: 字节=32 时间=" + ms +
                                      "ms TTL=64\r\n\r\n" + address + " 的 Ping 统计信息:\r\n" +
                                      count + "往返行程的估计时间(以毫秒为单位):\r\n    最短 = " +
                                      ms + "ms，最长 = " + ms + "ms，平均 = " + ms + "ms\r\n"});
    r.english.push_back(
        {host, "\r\nPinging " + target + " with 32 bytes of data:\r\nReply from " + address +
                   ": bytes=32 time=" + ms + "ms TTL=64\r\n\r\nPing statistics for " + address +
                   ":\r\n    Packets: Sent = 1, Received = 1, Lost = 0 (0% loss),\r\n"
                   "Approximate round trip times in milli-seconds:\r\n    Minimum = " +
                   ms + "ms, Maximum = " + ms + "ms, Average = " + ms + "ms\r\n"});
    r.taiwan.push_back(
        {host,
         "\r\nPing " + target + " (使用 32 位元組的資料):\r\n回覆自 " + address +
             ": 位元組=32 時間=" + ms + "ms TTL=64\r\n\r\n" + address +
             " 的 Ping 統計資料:\r\n    封包: 已傳送 = 1，已收到 = 1, 已遺失 = 0 (0% 遺失)，\r\n"
             "大約的來回時間 (毫秒):\r\n    最小值 = " +
             ms + "ms，最大值 = " + ms + "ms，平均 = " + ms + "ms\r\n"});
  }
  return r;
}

int replied = 0;  // read after the runs, so that no arm is optimised away

double ParseOnly(const std::vector<Ping>& pings) {
  const auto start = Clock::now();
  for (const Ping& ping : pings) {
    Text captured = ping.output;
    replied += parsePingOutput(captured, ping.host).replied;
  }
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

double RewriteAndParse(const std::vector<Ping>& pings) {
  const auto start = Clock::now();
  for (const Ping& ping : pings) {
    Text captured = ping.output;
    replied += parsePingOutput(SimplifiedPingOutput(std::move(captured)), ping.host).replied;
  }
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

}  // namespace

// The median of the per-round ratios: arms measured side by side share the
// machine's load of the moment, which the ratio cancels.
double MedianRatio(const std::vector<double>& arm, const std::vector<double>& base) {
  std::vector<double> ratios;
  for (size_t i = 0; i < arm.size(); ++i) ratios.push_back(arm[i] / base[i]);
  return Median(ratios);
}

int main() {
  const Replies replies = MakeReplies();
  std::vector<double> parse, simplified, english, taiwan;
  for (int round = 0; round < kRounds; ++round) {
    // The two Simplified arms take turns at going first.
    if (round % 2) simplified.push_back(RewriteAndParse(replies.simplified));
    parse.push_back(ParseOnly(replies.simplified));
    if (round % 2 == 0) simplified.push_back(RewriteAndParse(replies.simplified));
    english.push_back(RewriteAndParse(replies.english));
    taiwan.push_back(RewriteAndParse(replies.taiwan));
  }
  std::printf("%d replies a round, %d rounds; medians, and the median of the rounds' ratios\n",
              kReplies, kRounds);
  std::printf("parse of Simplified replies:              %8.2f ms\n", Median(parse));
  std::printf("rewriting + parse, Simplified replies:    %8.2f ms  ratio %.3f (goal <= 1.1)\n",
              Median(simplified), MedianRatio(simplified, parse));
  std::printf("rewriting + parse, English replies:       %8.2f ms  ratio %.3f\n", Median(english),
              MedianRatio(english, parse));
  std::printf("rewriting + parse, Traditional replies:   %8.2f ms  ratio %.3f\n", Median(taiwan),
              MedianRatio(taiwan, parse));
  const int expected = 4 * kRounds * kReplies;
  std::printf("replies read: %d of %d\n", replied, expected);
  return replied == expected ? 0 : 1;
}
