// The "ipconfig /all" report, read for an adapter whose key is a piece of
// the report itself (so that the key is usually found): as it came, and
// rewritten into the Simplified layout, both from the bytes as they are and
// from the bytes read as a Traditional Chinese console's (code page 950)
// converted to GBK.
#include <cstdlib>

#include "FuzzInput.h"
#include "netinfo/IpconfigReport.h"
#include "netinfo/SimplifiedIpconfigReport.h"
#include "support/GbkFromCodePage.h"

namespace {

// A report not found has every field empty.
void ExpectAllowed(const IpconfigReport& r) {
  if (!r.found && (!r.ipv4Addresses.empty() || !r.macAddress.empty() || !r.subnetMasks.empty() ||
                   !r.defaultGateway.empty() || !r.dhcpServer.empty() || !r.primaryDns.empty() ||
                   !r.secondaryDns.empty() || !r.dhcpEnabled.empty())) {
    std::abort();
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const Text report = fuzz::Whole(data, size);
  // The first two bytes choose where the key starts and how long it is.
  size_t start = size > 0 ? data[0] * 8 % (size + 1) : 0;
  size_t count = size > 1 ? data[1] % 40 : 0;
  const Text key = report.substr(std::min(start, report.size()), count);
  ExpectAllowed(parseIpconfigReport(report, key));
  ExpectAllowed(parseIpconfigReport(SimplifiedIpconfigReport(report), key));
  const Text converted = test::GbkFromCodePage(report, 950);
  ExpectAllowed(parseIpconfigReport(SimplifiedIpconfigReport(converted), key));
  return 0;
}
