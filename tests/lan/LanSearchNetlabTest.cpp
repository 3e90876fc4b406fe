// The real search window, offscreen, inside the scanner namespace of the
// test LAN, with the real probes: it proposes the scanner's /24 and lists
// exactly the devices that answer within 5 ms.

#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <sstream>
#include <tuple>

#include "NetLab.h"
#include "OffscreenSearch.h"
#include "export/CsvText.h"
#include "support/TemporaryDirectory.h"

namespace {

// name, address, MAC, remark, red
using Row = std::tuple<Text, Text, Text, Text, bool>;

TEST(LanSearchInNamespace, ListsExactlyTheQuickDevicesWithNamesAndMacs) {
  netlab::Lan lan;
  if (!lan.Ready()) GTEST_SKIP() << lan.Error();
  auto text = lan.RunInScanner([] { return ToText(SearchWithTheRealWindow()); });
  ASSERT_TRUE(text) << "the search did not run in the scanner namespace";
  SearchOutcome outcome = FromText(*text);

  EXPECT_EQ(outcome.start, "10.77.0.1");
  EXPECT_EQ(outcome.end, "10.77.0.254");
  ASSERT_TRUE(outcome.stopped) << *text;

  std::set<Row> expected;
  for (const netlab::Device& device : netlab::Devices()) {
    if (device.delayed) continue;  // answers after 20 ms
    // Without a reverse name there is no MAC address either.
    Text mac = device.hostName.empty() ? "" : netlab::DashedMac(device.mac);
    expected.insert({device.hostName, device.address, mac, "", false});
  }
  expected.insert({netlab::kScannerHostName, netlab::kScannerAddress,
                   netlab::DashedMac(netlab::kScannerMac), "本机", true});

  std::set<Row> found;
  for (size_t r = 0; r < outcome.rows.size(); ++r) {
    const std::vector<Text>& cells = outcome.rows[r];
    ASSERT_EQ(cells.size(), 5u);
    EXPECT_EQ(cells[0], std::to_string(r + 1));
    found.insert({cells[1], cells[2], cells[3], cells[4], outcome.red[r]});
  }
  EXPECT_EQ(found, expected);
  EXPECT_EQ(outcome.rows.size(), expected.size());

  EXPECT_TRUE(outcome.boxesEnabled);
  EXPECT_TRUE(outcome.searchEnabled);
  EXPECT_FALSE(outcome.stopEnabled);
  EXPECT_EQ(outcome.part1, "已停止");
  EXPECT_EQ(outcome.part2, "");
  EXPECT_EQ(outcome.label, "");
  EXPECT_EQ(outcome.barMaximum, 0);
  EXPECT_EQ(outcome.barPosition, 0);
}

// The lines of one kind ("host", "message", "tip") of WorkTheResults, their
// fields after the kind.
std::vector<std::vector<Text>> Lines(const std::string& text, const Text& kind) {
  std::vector<std::vector<Text>> lines;
  std::istringstream in(text);
  std::string line;
  while (std::getline(in, line)) {
    std::vector<Text> fields;
    std::istringstream cells(line + "\t");
    std::string field;
    while (std::getline(cells, field, '\t')) fields.push_back(field);
    if (fields.size() > 1 && fields[0] == kind)
      lines.emplace_back(fields.begin() + 1, fields.end());
  }
  return lines;
}

TEST(LanSearchInNamespace, FoundDevicesGoIntoTheHostTableAndTheExport) {
  netlab::Lan lan;
  if (!lan.Ready()) GTEST_SKIP() << lan.Error();
  TemporaryDirectory folder;
  const Text programDir = folder.path().string();
  const Text csv = (folder.path() / "lan.csv").string();
  auto text = lan.RunInScanner([&] {
    std::string searched = ToText(SearchWithTheRealWindow());
    return searched + WorkTheResults("10.77.0.50", programDir, csv);
  });
  ASSERT_TRUE(text) << "the search did not run in the scanner namespace";
  SearchOutcome outcome = FromText(*text);
  ASSERT_TRUE(outcome.stopped) << *text;
  ASSERT_EQ(outcome.rows.size(), 7u) << *text;

  // The printer first, by its double-click; the rest by "全部添加到主机列表".
  std::vector<std::vector<Text>> hosts = Lines(*text, "host");
  ASSERT_EQ(hosts.size(), 7u) << *text;
  EXPECT_EQ(hosts[0], (std::vector<Text>{"kv-printer", "10.77.0.50"}));
  std::set<std::vector<Text>> added(hosts.begin(), hosts.end()), found;
  for (const auto& cells : outcome.rows) found.insert({cells[1], cells[2]});
  EXPECT_EQ(added, found);
  EXPECT_EQ(Lines(*text, "message"),
            (std::vector<std::vector<Text>>{{"要测试的主机已存在"},
                                            {"已添加到主机列表：6 个；已在主机列表中：1 个"}}));

  // The lab's MACs are locally administered; a row without MAC has no tooltip.
  std::vector<std::vector<Text>> tips = Lines(*text, "tip");
  ASSERT_EQ(tips.size(), outcome.rows.size());
  for (size_t r = 0; r < tips.size(); ++r) {
    const bool hasMac = !outcome.rows[r][3].empty();
    EXPECT_EQ(tips[r][1], hasMac ? "本地管理的地址（可能是随机 MAC）" : "") << tips[r][0];
  }

  // The file holds the rows found, in the grid's order, no maker for any.
  std::vector<CsvRow> expected{{"序号", "主机名", "IP地址", "MAC地址", "备注", "厂商"}};
  for (CsvRow cells : outcome.rows) {
    cells.push_back("");
    expected.push_back(cells);
  }
  std::ifstream in(csv, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  EXPECT_EQ(bytes.str(), CsvFileBytes(expected));
}

}  // namespace
