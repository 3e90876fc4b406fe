// The maker of a MAC address from the compiled IEEE registries. The expected
// names are the rows of Debian's ieee-data 20220827.1 (oui.csv, mam.csv,
// oui36.csv, iab.csv).
#include <gtest/gtest.h>

#include <cstdint>

#include "lan/MacVendor.h"
#include "lan/MacVendorTable.h"

namespace {

const Text kLocal = "本地管理的地址（可能是随机 MAC）";
const Text kUnknown = "厂商未知";

struct Case {
  Text mac;
  Text said;
};

template <size_t N>
void ExpectDescriptions(const Case (&cases)[N]) {
  for (const Case& c : cases) EXPECT_EQ(DescribeMacVendor(c.mac), c.said) << c.mac;
}

TEST(MacVendor, TheLongestRegisteredBlockNamesTheMaker) {
  const Case cases[] = {
      // MA-L (24 bits).
      {"00-00-0C-12-34-56", "厂商：Cisco Systems, Inc"},
      {"00-1A-2B-3C-4D-5E", "厂商：Ayecom Technology Co., Ltd."},
      // MA-M (28 bits) inside B4-A2-EB, which MA-L lists as the registrar's;
      // B4-A2-EB-F is not assigned, so the 24-bit block answers there.
      {"B4-A2-EB-A1-23-45", "厂商：Hengkang（Hangzhou）Co.,Ltd"},
      {"B4-A2-EB-F1-23-45", "厂商：IEEE Registration Authority"},
      // MA-S (36 bits) inside 70-B3-D5; 70-B3-D5-000 is not assigned.
      {"70-B3-D5-71-9A-BC", "厂商：2M Technology"},
      {"70-B3-D5-00-0A-BC", "厂商：IEEE Registration Authority"},
      // IAB (36 bits, before MA-S) inside 00-50-C2.
      {"00-50-C2-7D-5F-00", "厂商：DEUTA-WERKE GmbH"},
  };
  ExpectDescriptions(cases);
}

TEST(MacVendor, NamesAsTheRegistryWritesThemInGbk) {
  const Case cases[] = {
      // "\t FUJIFILM Healthcare Corporation": blanks around the name go.
      {"84-11-C2-30-00-01", "厂商：FUJIFILM Healthcare Corporation"},
      // "BSH Hausgeräte GmbH": GBK has no "ä", so the letter loses its accent.
      {"68-A4-0E-00-00-01", "厂商：BSH Hausgerate GmbH"},
      // "Bühler AG": GBK has "ü", so it stays.
      {"64-62-66-50-00-01", "厂商：Bühler AG"},
      // 08-00-30 is listed three times, to three organisations.
      {"08-00-30-00-00-01",
       "厂商：NETWORK RESEARCH CORPORATION / ROYAL MELBOURNE INST OF TECH / CERN"},
  };
  ExpectDescriptions(cases);
}

TEST(MacVendor, AddressesWithoutAMaker) {
  const Case cases[] = {
      // No block registered.
      {"0C-0C-0C-00-00-01", kUnknown},
      {"3C-00-00-12-34-56", kUnknown},
      // Locally administered: the test LAN's, and a randomised one. 02-60-8C
      // was once a registered block; the bit says more than the old entry.
      {"02-4B-56-00-00-02", kLocal},
      {"02:4b:56:01:00:05", kLocal},
      {"DA-A1-19-5C-3E-77", kLocal},
      {"02-60-8C-00-00-01", kLocal},
      // The all-zero address and group addresses name no device.
      {"00-00-00-00-00-00", kUnknown},
      {"FF-FF-FF-FF-FF-FF", kUnknown},
      {"01-00-5E-00-00-FB", kUnknown},
      {"33-33-00-00-00-01", kUnknown},
  };
  ExpectDescriptions(cases);
}

TEST(MacVendor, SeparatorsAndCase) {
  const Text cisco = "厂商：Cisco Systems, Inc";
  for (const Text mac : {"00-00-0C-12-34-56", "00:00:0C:12:34:56", "00-00-0c-12-ab-cd",
                         "00:00:0c:12:ab:cd", "00:00:0C:12:Ab:cD"})
    EXPECT_EQ(DescribeMacVendor(mac), cisco) << mac;
}

TEST(MacVendor, TextsThatAreNotMacAddressesGetNoAnswer) {
  const Text texts[] = {
      "",
      "00-00-0C-12-34",
      "00-00-0C-12-34-5",
      "00-00-0C-12-34-56-78",
      "00-00-0C-12-34-567",
      "00-00-0C-12-34-56 ",
      " 00-00-0C-12-34-56",
      "00:00-0C:12-34:56",  // two kinds of separator
      "00.00.0C.12.34.56",
      "00 00 0C 12 34 56",
      "0000.0C12.3456",
      "00000C123456",
      "00-00-0G-12-34-56",
      "0-000-0C-12-34-56",
      "+0-00-0C-12-34-56",
      "--00-0C-12-34-56-",
      "-----------------",
      "厂商：00-00-0C-12",
      Text("00-00-0C-12-34-5\0", 17),
      "\xFF\xFE-00-0C-12-34-56",
  };
  for (const Text& text : texts) {
    EXPECT_EQ(ParseMacAddress(text), std::nullopt) << text;
    EXPECT_EQ(DescribeMacVendor(text), "") << text;
  }
  EXPECT_EQ(ParseMacAddress("00-1A-2B-3C-4D-5E"), std::uint64_t{0x001A2B3C4D5E});
  EXPECT_EQ(ParseMacAddress("ff:ff:ff:ff:ff:ff"), std::uint64_t{0xFFFFFFFFFFFF});
}

TEST(MacVendor, LookupByValue) {
  EXPECT_EQ(FindMacVendor(0x00000C123456), "Cisco Systems, Inc");
  EXPECT_EQ(FindMacVendor(0x70B3D5719ABC), "2M Technology");
  EXPECT_EQ(FindMacVendor(0x0C0C0C000001), std::nullopt);
  EXPECT_EQ(FindMacVendor(0x024B56000002), std::nullopt);
  // Wider than an address: not read as one with its top bits cut off.
  EXPECT_EQ(FindMacVendor(0x100000C123456), std::nullopt);
  EXPECT_EQ(FindMacVendor(~std::uint64_t{0}), std::nullopt);
}

// The generated table keeps the promises the lookup relies on.
template <typename Prefix>
void ExpectSortedBlocks(const MacBlockList<Prefix>& list, int bits) {
  ASSERT_GT(list.count, 0u);
  for (size_t i = 0; i < list.count; ++i) {
    EXPECT_LT(list.prefixes[i], std::uint64_t{1} << bits);
    if (i > 0) {
      EXPECT_LT(list.prefixes[i - 1], list.prefixes[i]) << bits << " bits, " << i;
    }
    EXPECT_LT(list.names[i], kMacVendorTable.nameCount);
    // No block carries the locally administered bit: it could never be found.
    EXPECT_EQ((list.prefixes[i] >> (bits - 8)) & 0x02, 0u);
  }
}

TEST(MacVendorTable, SortedBlocksAndCleanGbkNames) {
  const MacVendorTable& t = kMacVendorTable;
  ExpectSortedBlocks(t.bits36, 36);
  ExpectSortedBlocks(t.bits28, 28);
  ExpectSortedBlocks(t.bits24, 24);
  for (size_t i = 0; i < t.nameCount; ++i) {
    ASSERT_LE(t.nameOffsets[i], t.nameOffsets[i + 1]);
    const Text name(t.namePool + t.nameOffsets[i], t.namePool + t.nameOffsets[i + 1]);
    if (name.empty()) continue;
    EXPECT_NE(name.front(), ' ') << name;
    EXPECT_NE(name.back(), ' ') << name;
    EXPECT_EQ(name.find("  "), Text::npos) << name;
    for (size_t at = 0; at < name.size(); ++at) {
      const auto byte = static_cast<unsigned char>(name[at]);
      EXPECT_GE(byte, 0x20) << name;
      EXPECT_NE(byte, 0x7F) << name;
      if (byte < 0x80) continue;
      // A GBK pair: lead 81-FE, trail 40-FE without 7F.
      ASSERT_LT(at + 1, name.size()) << name;
      const auto trail = static_cast<unsigned char>(name[++at]);
      EXPECT_TRUE(byte >= 0x81 && byte <= 0xFE && trail >= 0x40 && trail <= 0xFE && trail != 0x7F)
          << name;
    }
  }
}

TEST(MacVendorTable, RegistryDate) {
  const Text date = kMacVendorRegistryDate;
  ASSERT_EQ(date.size(), 10u);
  EXPECT_TRUE(date >= "2022-08-27" && date[4] == '-' && date[7] == '-') << date;
}

}  // namespace
