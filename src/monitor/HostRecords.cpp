#include "monitor/HostRecords.h"

#include <atomic>

namespace {

std::atomic<bool> recording{true};

}  // namespace

void HostRecords::Record(long long rowKey, const Text& target, const PingReply& reply,
                         const os::LocalDateTime& when) {
  HostRecord& record = records_[rowKey];
  record.statistics.Record(reply, when);
  record.history.Add(when, target, reply);
}

const HostRecord* HostRecords::Find(long long rowKey) const {
  auto found = records_.find(rowKey);
  return found == records_.end() ? nullptr : &found->second;
}

void HostRecords::Drop(long long rowKey) {
  records_.erase(rowKey);
}

void HostRecords::Clear() {
  records_.clear();
}

HostRecords& HostTableRecords() {
  // Never destroyed: nothing is torn down under a late caller at exit.
  static HostRecords* records = new HostRecords();
  return *records;
}

void RecordHostPing(long long rowKey, const Text& target, const PingReply& reply) {
  if (recording) HostTableRecords().Record(rowKey, target, reply, os::LocalNow());
}

void SetHostRecordingForBenchmark(bool on) {
  recording = on;
}
