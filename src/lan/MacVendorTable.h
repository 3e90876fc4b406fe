#pragma once
// The IEEE registries of MAC address blocks (MA-L, MA-M, MA-S and the older
// IAB), compiled in. The definition is generated at build time from Debian's
// ieee-data by vendors/make_mac_vendor_table.py.

#include <cstddef>
#include <cstdint>

// The blocks of one prefix length: prefixes sorted ascending, each the first
// `bits` bits of a 48-bit address, with the index of its maker's name.
template <typename Prefix>
struct MacBlockList {
  const Prefix* prefixes;
  const std::uint16_t* names;
  std::size_t count;
};

struct MacVendorTable {
  MacBlockList<std::uint64_t> bits36;  // MA-S and IAB
  MacBlockList<std::uint32_t> bits28;  // MA-M
  MacBlockList<std::uint32_t> bits24;  // MA-L
  // Name i is the GBK bytes of namePool from nameOffsets[i] up to
  // nameOffsets[i + 1]; nameCount + 1 offsets. A name may be empty.
  const std::uint32_t* nameOffsets;
  std::size_t nameCount;
  const char* namePool;
};

extern const MacVendorTable kMacVendorTable;
// The date of the registry files the table was made from, "YYYY-MM-DD".
extern const char kMacVendorRegistryDate[];
