#pragma once
// The last 1,000 pings of one host, for the latency graph and the CSV file.
//
// A ping is kept in 10 bytes: the wall-clock second, the millisecond and a
// result kind, the reply time, the TTL and an index into a small table of
// the host's (target, address) pairs. The result text and the time text are
// rebuilt from them ("字节=32 时间=6ms TTL=64", "字节=32 时间<1ms TTL=64",
// "请求超时", "无法访问目标", "找不到主机", "未知错误"). A ping whose texts
// would not come back exactly that way keeps an exact copy of them aside,
// for as long as it stays in the history.

#include <cstdint>
#include <vector>

#include "monitor/PingReply.h"
#include "platform/os/Clock.h"

// Calendar days since 1970-01-01 of a proleptic Gregorian date (the
// civil-days algorithm in its usual form).
long long DaysFromCivil(long long year, int month, int day);

// One ping as the graph needs it.
struct HistorySample {
  // 1 for the host's first ping, one more for each ping after it; a window
  // that has drawn up to N asks for what came after N.
  std::uint64_t sequence = 0;
  os::LocalDateTime time;  // to the millisecond
  bool replied = false;
  int replyMs = -1;  // the reply time; -1 when the ping showed none
  bool operator==(const HistorySample&) const = default;
};

// One ping with the texts a CSV row shows.
struct PingRecord {
  HistorySample sample;
  Text target;      // what was pinged (the row's host or address)
  Text address;     // the address the reply named; empty without a reply
  Text resultText;  // as the 结果 cell showed it
  Text timeText;    // the reply time as printed; empty when none
  bool operator==(const PingRecord&) const = default;
};

class HostHistory {
 public:
  static constexpr int kCapacity = 1000;

  // Adds a ping; the oldest one goes once 1,000 are kept.
  void Add(const os::LocalDateTime& when, const Text& target, const PingReply& reply);

  int Size() const { return static_cast<int>(ring_.size()); }
  // The newest ping's sequence number; 0 before the first ping.
  std::uint64_t LastSequence() const { return last_; }
  // The oldest kept ping's sequence number; 0 before the first ping.
  std::uint64_t FirstSequence() const { return last_ - ring_.size() + (ring_.empty() ? 0 : 1); }

  // The kept pings after `sequence`, oldest first: all of them for 0, none
  // once the window is up to date. Pings that were dropped meanwhile show
  // as a gap between `sequence` and the first one given.
  std::vector<HistorySample> SamplesAfter(std::uint64_t sequence) const;
  std::vector<PingRecord> RecordsAfter(std::uint64_t sequence) const;

  // The heap and object bytes this history takes, for the memory benchmark.
  std::size_t BytesUsed() const;

 private:
  // 2-byte aligned, so that a ring of 1,000 takes 10,000 bytes.
  struct PackedSample {
    std::uint16_t secondLow, secondHigh;  // local wall-clock seconds since 2000-01-01
    std::uint16_t millisecondAndKind;     // millisecond * 16 + kind
    std::uint16_t replyMs;                // kNoReplyMs when none
    std::uint8_t ttl;
    std::uint8_t endpoint;  // into endpoints_; kAside when the texts are aside
  };
  static_assert(sizeof(PackedSample) == 10);

  struct Endpoint {
    Text target, address;
  };
  struct AsideTexts {
    std::uint64_t sequence;
    Text target, address, resultText, timeText;
  };

  // The first kept sequence number after `sequence`; past the last when
  // there is none.
  std::uint64_t FirstAfter(std::uint64_t sequence) const;
  const PackedSample& At(std::uint64_t sequence) const;
  HistorySample Unpack(std::uint64_t sequence) const;
  PingRecord RecordOf(std::uint64_t sequence) const;
  std::uint8_t EndpointIndex(const Text& target, const Text& address);
  void Push(const PackedSample& sample);

  std::vector<PackedSample> ring_;  // grows to kCapacity, then wraps
  std::size_t oldest_ = 0;          // where the oldest ping is once full
  std::uint64_t last_ = 0;
  std::vector<Endpoint> endpoints_;  // at most 255
  std::vector<AsideTexts> aside_;    // in sequence order, only for kept pings
};
