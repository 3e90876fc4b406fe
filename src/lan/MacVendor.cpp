#include "lan/MacVendor.h"

#include <algorithm>

#include "lan/MacVendorTable.h"

namespace {

constexpr std::uint64_t kAddressMask = (std::uint64_t{1} << 48) - 1;
// Bits of the first byte: a group address, a locally administered one.
constexpr std::uint64_t kGroupBit = std::uint64_t{0x01} << 40;
constexpr std::uint64_t kLocalBit = std::uint64_t{0x02} << 40;

// The name index of the block of `bits` bits that holds the address, among
// the blocks [first, last) of the list.
template <typename Prefix>
std::optional<std::uint16_t> FindBlock(const MacBlockList<Prefix>& list, int bits,
                                       std::uint64_t address, std::size_t first, std::size_t last) {
  const Prefix key = static_cast<Prefix>(address >> (48 - bits));
  const Prefix* end = list.prefixes + last;
  const Prefix* at = std::lower_bound(list.prefixes + first, end, key);
  if (at == end || *at != key) return std::nullopt;
  return list.names[at - list.prefixes];
}

// The first step of a lookup, by the address's first 16 bits: where its
// 24-bit blocks lie, and whether any longer block lies under them at all
// (those sit under a few hundred 24-bit blocks only). Made on first use, in
// static storage that is never destroyed, so a lookup stays safe on a thread
// that outlives main().
struct FirstLevel {
  static constexpr std::size_t kValues = std::size_t{1} << 16;
  std::uint32_t start24[kValues + 1];
  std::uint64_t hasLonger[kValues / 64];
};

template <typename Prefix>
void MarkLonger(FirstLevel& index, const MacBlockList<Prefix>& list, int bits) {
  for (std::size_t i = 0; i < list.count; ++i) {
    const std::size_t value = static_cast<std::size_t>(list.prefixes[i] >> (bits - 16));
    index.hasLonger[value / 64] |= std::uint64_t{1} << (value % 64);
  }
}

void Fill(FirstLevel& index) {
  const MacVendorTable& t = kMacVendorTable;
  std::size_t block = 0;
  for (std::size_t value = 0; value <= FirstLevel::kValues; ++value) {
    while (block < t.bits24.count && (t.bits24.prefixes[block] >> 8) < value) ++block;
    index.start24[value] = static_cast<std::uint32_t>(block);
  }
  MarkLonger(index, t.bits36, 36);
  MarkLonger(index, t.bits28, 28);
}

const FirstLevel& Index() {
  static FirstLevel index;  // zero-filled static storage
  static const bool filled = (Fill(index), true);
  (void)filled;
  return index;
}

std::string_view Name(std::uint16_t index) {
  const MacVendorTable& t = kMacVendorTable;
  return std::string_view(t.namePool + t.nameOffsets[index],
                          t.nameOffsets[index + 1] - t.nameOffsets[index]);
}

int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

}  // namespace

std::optional<std::string_view> FindMacVendor(std::uint64_t address) {
  if (address > kAddressMask) return std::nullopt;
  const MacVendorTable& t = kMacVendorTable;
  const FirstLevel& index = Index();
  const std::size_t value = static_cast<std::size_t>(address >> 32);
  std::optional<std::uint16_t> name;
  if ((index.hasLonger[value / 64] >> (value % 64)) & 1) {
    name = FindBlock(t.bits36, 36, address, 0, t.bits36.count);
    if (!name) name = FindBlock(t.bits28, 28, address, 0, t.bits28.count);
  }
  if (!name)
    name = FindBlock(t.bits24, 24, address, index.start24[value], index.start24[value + 1]);
  if (!name || Name(*name).empty()) return std::nullopt;
  return Name(*name);
}

std::optional<std::uint64_t> ParseMacAddress(const Text& text) {
  // "00-1A-2B-3C-4D-5E": 17 characters, a separator after each pair.
  if (text.size() != 17) return std::nullopt;
  const char separator = text[2];
  if (separator != '-' && separator != ':') return std::nullopt;
  std::uint64_t address = 0;
  for (size_t pair = 0; pair < 6; ++pair) {
    const size_t at = pair * 3;
    if (pair < 5 && text[at + 2] != separator) return std::nullopt;
    const int high = HexValue(text[at]);
    const int low = HexValue(text[at + 1]);
    if (high < 0 || low < 0) return std::nullopt;
    address = (address << 8) | static_cast<std::uint64_t>(high * 16 + low);
  }
  return address;
}

Text DescribeMacVendor(const Text& macAddress) {
  std::optional<std::uint64_t> address = ParseMacAddress(macAddress);
  if (!address) return Text();
  if (*address == 0 || (*address & kGroupBit)) return "厂商未知";
  if (*address & kLocalBit) return "本地管理的地址（可能是随机 MAC）";
  std::optional<std::string_view> name = FindMacVendor(*address);
  if (!name) return "厂商未知";
  return "厂商：" + Text(*name);
}

Text MacVendorName(const Text& macAddress) {
  std::optional<std::uint64_t> address = ParseMacAddress(macAddress);
  if (!address || *address == 0 || (*address & (kGroupBit | kLocalBit))) return Text();
  std::optional<std::string_view> name = FindMacVendor(*address);
  return name ? Text(*name) : Text();
}

std::size_t MacVendorTableBytes() {
  const MacVendorTable& t = kMacVendorTable;
  const auto listBytes = [](const auto& list) {
    return list.count * (sizeof(*list.prefixes) + sizeof(*list.names));
  };
  return listBytes(t.bits36) + listBytes(t.bits28) + listBytes(t.bits24) +
         (t.nameCount + 1) * sizeof(*t.nameOffsets) + t.nameOffsets[t.nameCount] + 1;
}
