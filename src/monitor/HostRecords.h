#pragma once
// The statistics and history of every row of the host table, kept beside
// the grid by the row's key (gui::Grid::RowKey), so that they stay with
// their host while other rows are added or deleted. A deleted row's record
// goes with it; a reload of the table drops them all; start and stop keep
// them, as they keep the cells.
//
// Only the GUI thread touches them: the test cycle records each ping from
// inside the GUI-thread call in which it writes the row, and the windows
// read them in their handlers. So they need no lock, and a ping whose row
// was deleted meanwhile is recorded nowhere.

#include <unordered_map>

#include "monitor/HostHistory.h"
#include "monitor/HostStatistics.h"

struct HostRecord {
  HostStatistics statistics;
  HostHistory history;
};

class HostRecords {
 public:
  void Record(long long rowKey, const Text& target, const PingReply& reply,
              const os::LocalDateTime& when);
  // Null for a row never tested (or one that is gone). The record stays in
  // place while others are added, until its row is deleted or the table
  // reloaded: a window looks it up again in each handler rather than keep it.
  const HostRecord* Find(long long rowKey) const;
  void Drop(long long rowKey);
  void Clear();
  std::size_t Size() const { return records_.size(); }

 private:
  std::unordered_map<long long, HostRecord> records_;
};

// The host table's records.
HostRecords& HostTableRecords();

// Records one ping of the row with that key, at the local time now. The test
// cycle calls it on the GUI thread right after writing the row.
void RecordHostPing(long long rowKey, const Text& target, const PingReply& reply);

// For the benchmark that measures what recording costs the test cycle:
// with false, RecordHostPing records nothing. On unless a benchmark says.
void SetHostRecordingForBenchmark(bool on);
