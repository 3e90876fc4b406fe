// The MAC vendor lookup over the compiled table (sorted prefixes per prefix
// length, a first step by the address's first 16 bits) against a std::unordered_map holding the
// same blocks, keyed by prefix length and prefix and asked longest prefix first, in the same run.
// One million addresses: three in four inside registered blocks of every size, one in four drawn at
// random. Also the table's size in the program and the whole text path (MAC text to its
// description).
//
//   build/default/bin/mac_vendor_bench [rounds]
//   scripts/wine-run build/windows/bin/mac_vendor_bench.exe [rounds]
//
// Goal: the table takes at most 1.5 times the map's time.

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <random>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "lan/MacVendor.h"
#include "lan/MacVendorTable.h"

namespace {

constexpr int kLookups = 1000000;
using Clock = std::chrono::steady_clock;

std::uint64_t MapKey(int bits, std::uint64_t prefix) {
  return (static_cast<std::uint64_t>(bits) << 48) | prefix;
}

std::string_view Name(std::uint16_t index) {
  const MacVendorTable& t = kMacVendorTable;
  return std::string_view(t.namePool + t.nameOffsets[index],
                          t.nameOffsets[index + 1] - t.nameOffsets[index]);
}

class MapLookup {
 public:
  MapLookup() {
    const MacVendorTable& t = kMacVendorTable;
    Add(t.bits36, 36);
    Add(t.bits28, 28);
    Add(t.bits24, 24);
  }
  std::optional<std::string_view> Find(std::uint64_t address) const {
    for (int bits : {36, 28, 24}) {
      auto at = map_.find(MapKey(bits, address >> (48 - bits)));
      if (at != map_.end()) {
        if (at->second.empty()) return std::nullopt;
        return at->second;
      }
    }
    return std::nullopt;
  }

 private:
  template <typename Prefix>
  void Add(const MacBlockList<Prefix>& list, int bits) {
    for (size_t i = 0; i < list.count; ++i)
      map_.emplace(MapKey(bits, list.prefixes[i]), Name(list.names[i]));
  }
  std::unordered_map<std::uint64_t, std::string_view> map_;
};

template <typename Prefix>
std::uint64_t InsideBlock(const MacBlockList<Prefix>& list, int bits, std::mt19937_64& random) {
  std::uint64_t prefix = list.prefixes[random() % list.count];
  return (prefix << (48 - bits)) | (random() & ((std::uint64_t{1} << (48 - bits)) - 1));
}

std::vector<std::uint64_t> Addresses() {
  const MacVendorTable& t = kMacVendorTable;
  std::mt19937_64 random(20240611);
  const size_t registered = t.bits36.count + t.bits28.count + t.bits24.count;
  std::vector<std::uint64_t> addresses;
  addresses.reserve(kLookups);
  while (addresses.size() < kLookups) {
    if (random() % 4 == 0) {
      addresses.push_back(random() & 0xFCFFFFFFFFFF);  // a unicast, globally unique address
      continue;
    }
    size_t pick = random() % registered;
    if (pick < t.bits36.count) {
      addresses.push_back(InsideBlock(t.bits36, 36, random));
    } else if (pick < t.bits36.count + t.bits28.count) {
      addresses.push_back(InsideBlock(t.bits28, 28, random));
    } else {
      addresses.push_back(InsideBlock(t.bits24, 24, random));
    }
  }
  return addresses;
}

// Seconds for one pass, and a sum over the answers the compiler cannot drop.
template <typename Lookup>
double Pass(const std::vector<std::uint64_t>& addresses, Lookup lookup, size_t& sum) {
  Clock::time_point start = Clock::now();
  for (std::uint64_t address : addresses) {
    std::optional<std::string_view> name = lookup(address);
    sum += name ? name->size() + 1 : 0;
  }
  return std::chrono::duration<double>(Clock::now() - start).count();
}

Text MacText(std::uint64_t address) {
  char text[18];
  std::snprintf(
      text, sizeof text, "%02X-%02X-%02X-%02X-%02X-%02X",
      static_cast<unsigned>(address >> 40) & 0xFF, static_cast<unsigned>(address >> 32) & 0xFF,
      static_cast<unsigned>(address >> 24) & 0xFF, static_cast<unsigned>(address >> 16) & 0xFF,
      static_cast<unsigned>(address >> 8) & 0xFF, static_cast<unsigned>(address) & 0xFF);
  return text;
}

}  // namespace

int main(int argc, char** argv) {
  const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5;
  const std::vector<std::uint64_t> addresses = Addresses();
  // The first lookup also makes the first-level index.
  Clock::time_point first = Clock::now();
  size_t sum = FindMacVendor(addresses.front()).has_value();
  const double firstLookup = std::chrono::duration<double>(Clock::now() - first).count();
  Clock::time_point built = Clock::now();
  const MapLookup map;
  const double mapBuild = std::chrono::duration<double>(Clock::now() - built).count();

  // Both must give the same answer for every address.
  size_t differ = 0, found = 0;
  for (std::uint64_t address : addresses) {
    std::optional<std::string_view> a = FindMacVendor(address), b = map.Find(address);
    differ += a != b;
    found += a.has_value();
  }
  if (differ != 0) {
    std::printf("FAIL: the table and the map differ on %zu of %d addresses\n", differ, kLookups);
    return 1;
  }

  double table = 1e9, hashed = 1e9;
  for (int round = 0; round < rounds; ++round) {
    table = std::min(table, Pass(addresses, FindMacVendor, sum));
    hashed = std::min(hashed, Pass(
                                  addresses, [&](std::uint64_t a) { return map.Find(a); }, sum));
  }

  std::vector<Text> texts;
  texts.reserve(addresses.size());
  for (std::uint64_t address : addresses) texts.push_back(MacText(address));
  Clock::time_point start = Clock::now();
  for (const Text& text : texts) sum += DescribeMacVendor(text).size();
  const double described = std::chrono::duration<double>(Clock::now() - start).count();

  const double ratio = table / hashed;
  std::printf("MAC vendor lookup, %d addresses (%zu with a maker), best of %d rounds\n", kLookups,
              found, rounds);
  std::printf(
      "  compiled table (index of the first 16 bits, then binary search): %.1f ns per "
      "lookup (the first, which makes the index: %.0f us)\n",
      table * 1e9 / kLookups, firstLookup * 1e6);
  std::printf("  std::unordered_map of the same blocks: %.1f ns per lookup (built in %.1f ms)\n",
              hashed * 1e9 / kLookups, mapBuild * 1e3);
  std::printf("  ratio table/map: %.2f (goal <= 1.5) %s\n", ratio, ratio <= 1.5 ? "ok" : "MISSED");
  std::printf("  MAC text to description: %.1f ns per text\n", described * 1e9 / kLookups);
  std::printf(
      "  table in the program: %zu bytes (%zu + %zu + %zu blocks of 36, 28, 24 bits, %zu "
      "names), registry date %s\n",
      MacVendorTableBytes(), kMacVendorTable.bits36.count, kMacVendorTable.bits28.count,
      kMacVendorTable.bits24.count, kMacVendorTable.nameCount, kMacVendorRegistryDate);
  std::printf("  (checksum %zu)\n", sum);
  return ratio <= 1.5 ? 0 : 2;
}
