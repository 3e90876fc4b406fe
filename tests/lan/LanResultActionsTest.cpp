// The result grid of "搜索局域网" filled with rows as a search leaves them:
// the double-click and the menu put devices into the main window's host
// table, the menu copies and exports, the tooltip names the maker.
#include <gtest/gtest.h>

#include <fstream>
#include <optional>
#include <sstream>

#include "export/CsvText.h"
#include "grid/LayoutGrid.h"
#include "lan/LanResultActions.h"
#include "lan/LanSearchWindow.h"
#include "lan/NetworkProbes.h"
#include "support/MainWindowFixture.h"

namespace {

class QuietNetwork : public NetworkProbes {
 public:
  int PingAddress(const Text&, int) override { return -1; }
  Text lookupHostName(const Text&) override { return ""; }
  Text RemoteMacAddress(const Text&) override { return ""; }
  Text LocalAddress() override { return "10.0.0.100"; }
};

// 序号, 主机名, IP地址, MAC地址, 备注
const std::vector<std::vector<Text>> kResults = {
    {"1", "kv-printer", "10.0.0.50", "02-4B-56-00-00-32", ""},
    {"2", "", "10.0.0.3", "", ""},
    {"3", "core-switch", "10.0.0.1", "00-00-0C-12-34-56", ""},
    {"4", "kv-scanner", "10.0.0.100", "02-4B-56-00-00-64", "本机"},
};

class LanResultActions : public MainWindowFixture {
 protected:
  void SetUp() override {
    MainWindowFixture::SetUp();
    if (!lanAddressList) lanAddressList = new std::vector<Text>();
    SetProbesForTesting(&network);
    OpenMainWindow();
    OpenLanSearchWindow();
    window = OpenedLanSearchWindow();
    grid = window.Get<gui::Grid>("高级表格1");
    for (const auto& cells : kResults) {
      int row = grid.AppendRow(cells[0]);
      for (int c = 1; c < 5; ++c) grid.SetCellText(row, c, cells[c]);
    }
    gui::SetMessageHook([this](const gui::MessageRecord& m) {
      messages.push_back(m.text);
      EXPECT_EQ(m.caption, "信息：");
      return true;
    });
    gui::SetMenuHook([this](const std::vector<gui::MenuItem>& items) {
      shown.clear();
      for (const gui::MenuItem& item : items)
        if (!item.text.empty()) shown.push_back({item.text, item.enabled});
      for (size_t i = 0; i < items.size(); ++i)
        if (!pick.empty() && items[i].text == pick) return static_cast<int>(i);
      return -1;
    });
  }
  void TearDown() override {
    gui::SetMessageHook(nullptr);
    gui::SetMenuHook(nullptr);
    gui::SetSaveDialogHook(nullptr);
    window.Close();
    SetProbesForTesting(nullptr);
    MainWindowFixture::TearDown();
  }

  // Opens the menu over the cell and picks the item with that text (none
  // for the empty text); the items shown are left in `shown`.
  void RightClick(int row, int column, const Text& item = "") {
    pick = item;
    grid.UserRightClickCell(row, column);
  }

  // Alias and IP of each host row.
  std::vector<std::pair<Text, Text>> HostRows() const {
    std::vector<std::pair<Text, Text>> rows;
    for (int r = 1; r < HostGrid().RowCount(); ++r)
      rows.emplace_back(HostGrid().CellText(r, 1), HostGrid().CellText(r, 3));
    return rows;
  }

  QuietNetwork network;
  gui::Window window;
  gui::Grid grid;
  std::vector<Text> messages;
  std::vector<std::pair<Text, bool>> shown;
  Text pick;
};

using Rows = std::vector<std::pair<Text, Text>>;
using Menu = std::vector<std::pair<Text, bool>>;

TEST_F(LanResultActions, DoubleClickAddsTheDeviceOnceAndSavesNothing) {
  const std::string config = ReadConfig();
  grid.UserDoubleClickCell(1, 3);
  grid.UserDoubleClickCell(2, 0);
  EXPECT_EQ(HostRows(), (Rows{{"kv-printer", "10.0.0.50"}, {"", "10.0.0.3"}}));
  EXPECT_EQ(HostGrid().CellText(1, 5), "真");
  EXPECT_TRUE(messages.empty());

  grid.UserDoubleClickCell(1, 1);
  EXPECT_EQ(messages, std::vector<Text>{"要测试的主机已存在"});
  EXPECT_EQ(HostRows().size(), 2u);
  EXPECT_EQ(ReadConfig(), config) << "nothing is written to config.ini";
}

TEST_F(LanResultActions, MenuOffersWhatCanRunWhereItWasOpened) {
  const Menu onRow = {{"添加到主机列表", true}, {"全部添加到主机列表", true},
                      {"复制 IP 地址", true},   {"复制 MAC 地址", true},
                      {"复制整行", true},       {"导出结果…", true}};
  RightClick(1, 2);
  EXPECT_EQ(shown, onRow);
  // A device without MAC address.
  RightClick(2, 2);
  EXPECT_EQ(shown[3], (std::pair<Text, bool>{"复制 MAC 地址", false}));
  // The header and the space below the rows: the items that need no row.
  for (int row : {0, gui::kNoCell}) {
    RightClick(row, 1);
    EXPECT_EQ(shown, (Menu{{"全部添加到主机列表", true}, {"导出结果…", true}})) << row;
  }
  // No result yet: nothing to add or export.
  LayoutGrid(grid, "序号=55;主机名=130;IP地址=140;MAC地址=140;备注=100");
  RightClick(gui::kNoCell, gui::kNoCell);
  EXPECT_EQ(shown, (Menu{{"全部添加到主机列表", false}, {"导出结果…", false}}));
}

TEST_F(LanResultActions, WithoutTheMainWindowNothingIsAdded) {
  mainWindow.Close();
  gui::ProcessPendingEvents();
  grid.UserDoubleClickCell(1, 1);
  EXPECT_TRUE(messages.empty());
  RightClick(1, 1, "添加到主机列表");
  EXPECT_EQ(shown[0], (std::pair<Text, bool>{"添加到主机列表", false}));
  EXPECT_EQ(shown[1], (std::pair<Text, bool>{"全部添加到主机列表", false}));
  EXPECT_EQ(shown[2], (std::pair<Text, bool>{"复制 IP 地址", true}));
  EXPECT_TRUE(messages.empty());
}

TEST_F(LanResultActions, AddAllSkipsTheAddressesThereAndSaysHowMany) {
  grid.UserDoubleClickCell(3, 0);
  RightClick(0, 0, "全部添加到主机列表");
  EXPECT_EQ(HostRows(), (Rows{{"core-switch", "10.0.0.1"},
                              {"kv-printer", "10.0.0.50"},
                              {"", "10.0.0.3"},
                              {"kv-scanner", "10.0.0.100"}}));
  EXPECT_EQ(messages, std::vector<Text>{"已添加到主机列表：3 个；已在主机列表中：1 个"});
}

TEST_F(LanResultActions, CopyItemsPutTheCellsOnTheClipboard) {
  const struct {
    int row;
    Text item, copied;
  } cases[] = {
      {1, "复制 IP 地址", "10.0.0.50"},
      {3, "复制 MAC 地址", "00-00-0C-12-34-56"},
      {4, "复制整行", "4\tkv-scanner\t10.0.0.100\t02-4B-56-00-00-64\t本机"},
      {2, "复制整行", "2\t\t10.0.0.3\t\t"},
  };
  for (const auto& c : cases) {
    gui::SetClipboardText("");
    RightClick(c.row, 0, c.item);
    EXPECT_EQ(gui::ClipboardText(), c.copied) << c.item;
  }
  EXPECT_TRUE(messages.empty());
}

TEST_F(LanResultActions, ExportWritesTheRowsWithTheirMakers) {
  const std::filesystem::path file = temp_.path() / "results.csv";
  std::vector<gui::SaveDialogRecord> asked;
  gui::SetSaveDialogHook([&](const gui::SaveDialogRecord& record) -> std::optional<Text> {
    asked.push_back(record);
    return file.string();
  });
  RightClick(gui::kNoCell, 0, "导出结果…");
  ASSERT_EQ(asked.size(), 1u);
  EXPECT_EQ(asked[0].title, "导出结果");
  EXPECT_EQ(asked[0].suggestedName, "局域网搜索结果.csv");

  std::ifstream in(file, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  // The maker alone, quoted for its comma; none for the local addresses.
  EXPECT_EQ(
      bytes.str(),
      CsvFileBytes({{"序号", "主机名", "IP地址", "MAC地址", "备注", "厂商"},
                    {"1", "kv-printer", "10.0.0.50", "02-4B-56-00-00-32", "", ""},
                    {"2", "", "10.0.0.3", "", "", ""},
                    {"3", "core-switch", "10.0.0.1", "00-00-0C-12-34-56", "", "Cisco Systems, Inc"},
                    {"4", "kv-scanner", "10.0.0.100", "02-4B-56-00-00-64", "本机", ""}}));
  EXPECT_NE(bytes.str().find("\"Cisco Systems, Inc\"\r\n"), std::string::npos);
  EXPECT_TRUE(messages.empty());
}

TEST_F(LanResultActions, TooltipNamesTheMakerOfTheRowsMac) {
  EXPECT_EQ(grid.UserHoverCell(1, 0), "本地管理的地址（可能是随机 MAC）");
  EXPECT_EQ(grid.UserHoverCell(3, 4), "厂商：Cisco Systems, Inc");
  EXPECT_EQ(grid.UserHoverCell(2, 3), "") << "no MAC, no tooltip";
}

}  // namespace
