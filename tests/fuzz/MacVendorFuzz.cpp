// The MAC vendor lookup on any text, and on any value: a maker is named only
// for a text that is a MAC address, and a MAC text written back in the
// grid's layout reads as the same address.
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "FuzzInput.h"
#include "lan/MacVendor.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const Text text = fuzz::Whole(data, size);
  const std::optional<std::uint64_t> address = ParseMacAddress(text);
  const Text said = DescribeMacVendor(text);
  if (address.has_value() == said.empty()) std::abort();
  if (address) {
    char grid[18];
    std::snprintf(
        grid, sizeof grid, "%02X-%02X-%02X-%02X-%02X-%02X",
        static_cast<unsigned>(*address >> 40) & 0xFF, static_cast<unsigned>(*address >> 32) & 0xFF,
        static_cast<unsigned>(*address >> 24) & 0xFF, static_cast<unsigned>(*address >> 16) & 0xFF,
        static_cast<unsigned>(*address >> 8) & 0xFF, static_cast<unsigned>(*address) & 0xFF);
    if (ParseMacAddress(grid) != address || DescribeMacVendor(grid) != said) std::abort();
  }
  std::uint64_t value = 0;
  std::memcpy(&value, data, size < sizeof value ? size : sizeof value);
  if (value >> 48 && FindMacVendor(value)) std::abort();
  FindMacVendor(value & 0xFFFFFFFFFFFF);
  return 0;
}
