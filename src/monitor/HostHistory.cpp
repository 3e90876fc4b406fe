#include "monitor/HostHistory.h"

#include <algorithm>
#include <limits>

long long DaysFromCivil(long long y, int m, int d) {
  y -= m <= 2;
  const long long era = (y >= 0 ? y : y - 399) / 400;
  const long long yoe = y - era * 400;
  const long long doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const long long doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + doe - 719468;
}

namespace {

enum Kind : std::uint16_t {
  kReplyTimed,       // 字节=32 时间=<ms>ms TTL=<ttl>
  kReplyUnderOneMs,  // 字节=32 时间<1ms TTL=<ttl>, time text 1
  kTimedOut,
  kUnreachable,
  kNoHost,
  kUnknownError,
  kAsideReply,  // the texts are kept aside
  kAsideLost,
};
constexpr std::uint16_t kKindCount = 16;  // the kind takes the low 4 bits

const char* const kFailureTexts[] = {"请求超时", "无法访问目标", "找不到主机", "未知错误"};

constexpr std::uint16_t kNoReplyMs = 0xFFFF;
constexpr std::uint8_t kAside = 0xFF;

// Back from calendar days since 1970-01-01 to the date (the civil-days
// algorithm in its usual form).
void CivilFromDays(long long z, int& year, int& month, int& day) {
  z += 719468;
  const long long era = (z >= 0 ? z : z - 146096) / 146097;
  const long long doe = z - era * 146097;
  const long long yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const long long doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const long long mp = (5 * doy + 2) / 153;
  day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
  month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
  year = static_cast<int>(yoe + era * 400 + (month <= 2));
}

const long long kDay2000 = DaysFromCivil(2000, 1, 1);

// The wall clock as it read, in seconds since 2000-01-01 00:00:00; a moment
// outside 2000 to 2136 is held at the nearer end.
std::uint32_t WallSeconds(const os::LocalDateTime& t) {
  const long long seconds = (DaysFromCivil(t.year, t.month, t.day) - kDay2000) * 86400 +
                            t.hour * 3600LL + t.minute * 60LL + t.second;
  return static_cast<std::uint32_t>(
      std::clamp<long long>(seconds, 0, std::numeric_limits<std::uint32_t>::max()));
}

os::LocalDateTime WallTime(std::uint32_t seconds, int millisecond) {
  os::LocalDateTime t;
  CivilFromDays(kDay2000 + seconds / 86400, t.year, t.month, t.day);
  const std::uint32_t inDay = seconds % 86400;
  t.hour = static_cast<int>(inDay / 3600);
  t.minute = static_cast<int>(inDay / 60 % 60);
  t.second = static_cast<int>(inDay % 60);
  t.millisecond = millisecond;
  return t;
}

// A whole number as its shortest decimal text, within [0, limit]; -1 for
// any other text, so that the rebuilt text shows the difference.
long long PlainNumber(const Text& text, long long limit) {
  if (text.empty() || text.size() > 5 || (text.size() > 1 && text[0] == '0') ||
      text.find_first_not_of("0123456789") != Text::npos)
    return -1;
  const long long value = std::stoll(text);
  return value <= limit ? value : -1;
}

Text ResultTextOf(std::uint16_t kind, std::uint16_t replyMs, std::uint8_t ttl) {
  switch (kind) {
    case kReplyTimed:
      return "字节=32 时间=" + IntegerToText(replyMs) + "ms TTL=" + IntegerToText(ttl);
    case kReplyUnderOneMs:
      return "字节=32 时间<1ms TTL=" + IntegerToText(ttl);
    case kTimedOut:
    case kUnreachable:
    case kNoHost:
    case kUnknownError:
      return kFailureTexts[kind - kTimedOut];
    default:
      return Text();
  }
}

Text TimeTextOf(std::uint16_t kind, std::uint16_t replyMs) {
  if (kind == kReplyUnderOneMs) return "1";
  return kind == kReplyTimed ? IntegerToText(replyMs) : Text();
}

// The kind whose rebuilt texts are the reply's own, or the aside kind.
std::uint16_t KindOf(const PingReply& reply, std::uint16_t replyMs, std::uint8_t ttl) {
  std::uint16_t kind = kAsideLost;
  if (reply.replied != 0) {
    kind = reply.resultText.find("时间<") != Text::npos ? kReplyUnderOneMs : kReplyTimed;
    if (ResultTextOf(kind, replyMs, ttl) == reply.resultText &&
        TimeTextOf(kind, replyMs) == reply.timeText)
      return kind;
    return kAsideReply;
  }
  for (std::uint16_t k = kTimedOut; k <= kUnknownError; ++k) {
    if (reply.resultText == kFailureTexts[k - kTimedOut] && reply.timeText.empty()) kind = k;
  }
  return kind;
}

bool IsReply(std::uint16_t kind) {
  return kind == kReplyTimed || kind == kReplyUnderOneMs || kind == kAsideReply;
}

}  // namespace

void HostHistory::Add(const os::LocalDateTime& when, const Text& target, const PingReply& reply) {
  const long long ms = PlainNumber(reply.timeText, kNoReplyMs - 1);
  const long long ttl = PlainNumber(reply.ttlText, 255);
  const auto replyMs = static_cast<std::uint16_t>(ms >= 0 ? ms : kNoReplyMs);
  const auto ttlByte = static_cast<std::uint8_t>(ttl >= 0 ? ttl : 0);
  std::uint16_t kind = KindOf(reply, replyMs, ttlByte);
  std::uint8_t endpoint = EndpointIndex(target, reply.address);
  const std::uint64_t sequence = last_ + 1;
  if (kind == kAsideReply || kind == kAsideLost || endpoint == kAside) {
    kind = reply.replied != 0 ? kAsideReply : kAsideLost;
    endpoint = kAside;
    aside_.push_back({sequence, target, reply.address, reply.resultText, reply.timeText});
  }
  const std::uint32_t second = WallSeconds(when);
  const int millisecond = std::clamp(when.millisecond, 0, 999);
  Push({static_cast<std::uint16_t>(second & 0xFFFF), static_cast<std::uint16_t>(second >> 16),
        static_cast<std::uint16_t>(millisecond * kKindCount + kind), replyMs, ttlByte, endpoint});
  last_ = sequence;
  // Texts aside go with their ping.
  const std::uint64_t first = FirstSequence();
  auto kept = std::find_if(aside_.begin(), aside_.end(),
                           [&](const AsideTexts& a) { return a.sequence >= first; });
  aside_.erase(aside_.begin(), kept);
}

void HostHistory::Push(const PackedSample& sample) {
  if (ring_.size() < static_cast<std::size_t>(kCapacity)) {
    // Grow by doubling, but never past the 1,000 it will hold.
    if (ring_.size() == ring_.capacity())
      ring_.reserve(
          std::min<std::size_t>(std::max<std::size_t>(ring_.capacity() * 2, 8), kCapacity));
    ring_.push_back(sample);
    return;
  }
  ring_[oldest_] = sample;
  oldest_ = (oldest_ + 1) % ring_.size();
}

std::uint8_t HostHistory::EndpointIndex(const Text& target, const Text& address) {
  for (std::size_t i = 0; i < endpoints_.size(); ++i) {
    if (endpoints_[i].target == target && endpoints_[i].address == address)
      return static_cast<std::uint8_t>(i);
  }
  // A host seen at 255 addresses keeps the texts of any further one aside.
  if (endpoints_.size() >= kAside) return kAside;
  endpoints_.push_back({target, address});
  return static_cast<std::uint8_t>(endpoints_.size() - 1);
}

const HostHistory::PackedSample& HostHistory::At(std::uint64_t sequence) const {
  const std::size_t index = static_cast<std::size_t>(sequence - FirstSequence());
  return ring_[(oldest_ + index) % ring_.size()];
}

HistorySample HostHistory::Unpack(std::uint64_t sequence) const {
  const PackedSample& p = At(sequence);
  const std::uint16_t kind = p.millisecondAndKind % kKindCount;
  HistorySample sample;
  sample.sequence = sequence;
  sample.time = WallTime(p.secondLow | static_cast<std::uint32_t>(p.secondHigh) << 16,
                         p.millisecondAndKind / kKindCount);
  sample.replied = IsReply(kind);
  sample.replyMs = sample.replied && p.replyMs != kNoReplyMs ? p.replyMs : -1;
  return sample;
}

PingRecord HostHistory::RecordOf(std::uint64_t sequence) const {
  const PackedSample& p = At(sequence);
  PingRecord record;
  record.sample = Unpack(sequence);
  if (p.endpoint == kAside) {
    auto aside =
        std::lower_bound(aside_.begin(), aside_.end(), sequence,
                         [](const AsideTexts& a, std::uint64_t s) { return a.sequence < s; });
    if (aside != aside_.end() && aside->sequence == sequence) {
      record.target = aside->target;
      record.address = aside->address;
      record.resultText = aside->resultText;
      record.timeText = aside->timeText;
    }
    return record;
  }
  const std::uint16_t kind = p.millisecondAndKind % kKindCount;
  record.target = endpoints_[p.endpoint].target;
  record.address = endpoints_[p.endpoint].address;
  record.resultText = ResultTextOf(kind, p.replyMs, p.ttl);
  record.timeText = TimeTextOf(kind, p.replyMs);
  return record;
}

std::uint64_t HostHistory::FirstAfter(std::uint64_t sequence) const {
  return sequence >= last_ ? last_ + 1 : std::max(sequence + 1, FirstSequence());
}

std::vector<HistorySample> HostHistory::SamplesAfter(std::uint64_t sequence) const {
  std::vector<HistorySample> samples;
  for (std::uint64_t s = FirstAfter(sequence); s <= last_; ++s) samples.push_back(Unpack(s));
  return samples;
}

std::vector<PingRecord> HostHistory::RecordsAfter(std::uint64_t sequence) const {
  std::vector<PingRecord> records;
  for (std::uint64_t s = FirstAfter(sequence); s <= last_; ++s) records.push_back(RecordOf(s));
  return records;
}

std::size_t HostHistory::BytesUsed() const {
  auto heapOf = [](const Text& t) { return t.capacity() > 15 ? t.capacity() + 1 : 0; };
  std::size_t bytes = sizeof(*this) + ring_.capacity() * sizeof(PackedSample) +
                      endpoints_.capacity() * sizeof(Endpoint) +
                      aside_.capacity() * sizeof(AsideTexts);
  for (const Endpoint& e : endpoints_) bytes += heapOf(e.target) + heapOf(e.address);
  for (const AsideTexts& a : aside_)
    bytes += heapOf(a.target) + heapOf(a.address) + heapOf(a.resultText) + heapOf(a.timeText);
  return bytes;
}
