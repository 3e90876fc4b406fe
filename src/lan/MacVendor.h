#pragma once
// The maker of a network device, told by its MAC address: the organisation
// that the IEEE registries assign the address's block to (MacVendorTable.h).

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

#include "text/Text.h"

// The maker's name (GBK) of the longest registered block that holds the
// 48-bit address: a 36-bit MA-S or IAB block before a 28-bit MA-M block
// before a 24-bit MA-L block. Nothing when no block holds it, when the
// block's name is empty, or for a value wider than 48 bits.
std::optional<std::string_view> FindMacVendor(std::uint64_t address);

// The 48-bit value of a MAC address text: six pairs of hexadecimal digits in
// either case, joined by "-" or by ":" (one of them throughout), and nothing
// else. Nothing for any other text.
std::optional<std::uint64_t> ParseMacAddress(const Text& text);

// What the LAN search tells about the maker of a MAC address text:
// - "厂商：" followed by the maker's name;
// - "本地管理的地址（可能是随机 MAC）" when the locally administered bit is set;
// - "厂商未知" when no registered block holds the address, and for the
//   all-zero address and group (multicast, broadcast) addresses, which name
//   no device;
// - the empty text for a text that is not a MAC address, the empty cell
//   included: nothing is claimed about it.
Text DescribeMacVendor(const Text& macAddress);

// The maker's name alone, where DescribeMacVendor names one; the empty text
// otherwise.
Text MacVendorName(const Text& macAddress);

// The bytes the compiled table takes in the program.
std::size_t MacVendorTableBytes();
