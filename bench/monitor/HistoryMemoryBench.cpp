// history_memory_bench: what the monitor's per-host records cost in memory.
//
// 10,000 hosts get 1,000 pings each, one ping per host and pass as the test
// cycle makes them, into the records the host table keeps (statistics and
// the 1,000-ping history). Printed: the bytes one kept ping costs, counted
// from the structures and from the growth of the resident set, and the
// resident set itself; beside it the peer, measured here on 500 hosts: the
// same pings kept as they come (a record of texts per ping).

#include <cstdio>
#include <deque>
#include <fstream>
#include <string>
#include <vector>

#include "monitor/HostRecords.h"
#include "monitor/PingReply.h"

namespace {

constexpr int kHosts = 10000;
constexpr int kPeerHosts = 500;
constexpr int kPings = HostHistory::kCapacity;

// Resident set size in bytes, from /proc.
long long ResidentBytes() {
  std::ifstream statm("/proc/self/statm");
  long long size = 0, resident = 0;
  statm >> size >> resident;
  return resident * 4096;
}

std::string Address(int host) {
  return "10." + std::to_string(host / 65536) + "." + std::to_string(host / 256 % 256) + "." +
         std::to_string(host % 256);
}

// Mostly replies of a few milliseconds; now and then a failure.
PingReply PingOf(int host, int pass) {
  const int n = host * 7 + pass * 13;
  if (n % 50 == 0) return {"", "", "", 0, "请求超时"};
  if (n % 211 == 0) return {"", "", "", 0, "无法访问目标"};
  const std::string ms = std::to_string(1 + n % 37);
  return {ms, "64", Address(host), 1, "字节=32 时间=" + ms + "ms TTL=64"};
}

os::LocalDateTime When(int pass) {
  return {2024, 5, 3, 10 + pass / 3600, pass / 60 % 60, pass % 60, pass * 7 % 1000};
}

struct PeerPing {
  os::LocalDateTime time;
  std::string target, address, resultText, timeText;
};

}  // namespace

int main() {
  // The compact records, filled pass by pass.
  const long long before = ResidentBytes();
  HostRecords records;
  for (int pass = 0; pass < kPings; ++pass) {
    const os::LocalDateTime when = When(pass);
    for (int host = 0; host < kHosts; ++host)
      records.Record(host + 1, Address(host), PingOf(host, pass), when);
  }
  const long long after = ResidentBytes();
  std::size_t counted = 0;
  for (int host = 0; host < kHosts; ++host) counted += records.Find(host + 1)->history.BytesUsed();
  const double samples = static_cast<double>(kHosts) * kPings;
  const double perSampleCounted = static_cast<double>(counted) / samples;
  const double perSampleResident = static_cast<double>(after - before) / samples;

  // The peer: each ping kept as it came, its texts as texts.
  const long long peerBefore = ResidentBytes();
  std::vector<std::deque<PeerPing>> peer(kPeerHosts);
  for (int pass = 0; pass < kPings; ++pass) {
    const os::LocalDateTime when = When(pass);
    for (int host = 0; host < kPeerHosts; ++host) {
      PingReply r = PingOf(host, pass);
      peer[host].push_back({when, Address(host), r.address, r.resultText, r.timeText});
    }
  }
  const double peerPerSample = static_cast<double>(ResidentBytes() - peerBefore) /
                               (static_cast<double>(kPeerHosts) * kPings);

  std::printf("%d hosts x %d pings kept in the host records (statistics and history):\n", kHosts,
              kPings);
  std::printf("  bytes per ping, counted in the histories   %6.2f   (goal at most 12)\n",
              perSampleCounted);
  std::printf("  bytes per ping, resident set growth        %6.2f   (goal at most 12)\n",
              perSampleResident);
  std::printf("  resident set %.1f MB (%.1f MB before the records)\n", after / 1048576.0,
              before / 1048576.0);
  std::printf("peer, %d hosts x %d pings kept as texts: %.1f bytes per ping\n", kPeerHosts, kPings,
              peerPerSample);
  std::printf("ratio records/peer %.3f; ratio records/goal %.2f\n",
              perSampleResident / peerPerSample, perSampleResident / 12.0);
  return perSampleResident <= 12.0 ? 0 : 1;
}
