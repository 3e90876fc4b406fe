#include "app/MainToolbar.h"

#include <iterator>

#include "app/ToolbarCommands.h"
#include "lan/LanSearchWindow.h"
#include "monitor/AddHostWindow.h"
#include "netinfo/LocalInfoWindow.h"
#include "process/AppState.h"
#include "ui/AboutWindow.h"
#include "ui/SettingsWindow.h"

namespace {

void OpenLocalInfoWindow() {
  ShowLocalInfoWindow(&mainWindow);
}

struct ToolbarRow {
  const char* caption;
  const char* hint;
  int picture;        // in the toolbar's image list
  bool enabled;       // when the window opens
  void (*command)();  // none for a separator
};

constexpr ToolbarRow kSeparator{};

constexpr ToolbarRow kMainToolbar[] = {
    {" 添 加 ", "添加一个测试的域名/IP", 3, true, OpenAddHostWindow},
    {" 删 除 ", "删除测试列表中的域名/IP", 5, false, DeleteHostRow},
    {" 刷 新 ", "重新载入主机列表", 10, true, ReloadHostTable},
    kSeparator,
    {" 开 始 ", "开始测试所有的域名/IP", 1, true, StartTest},
    {" 停 止 ", "停止测试所有的域名/IP", 2, false, StopTest},
    kSeparator,
    {" 本 机 ", "显示本机的网络信息", 9, true, OpenLocalInfoWindow},
    {" 搜 索 ", "搜索局域网中所有的设备", 6, true, OpenLanSearchWindow},
    kSeparator,
    {" 设 置 ", "程序设置功能", 7, true, OpenSettingsWindow},
    {" 关 于 ", "关于作者", 0, true, OpenAboutWindow},
};

constexpr int kPositions = static_cast<int>(std::size(kMainToolbar));

// Evaluated while compiling: a command that is not in the table stops the build.
constexpr int PositionOf(void (*command)()) {
  for (int position = 0; position < kPositions; ++position)
    if (kMainToolbar[position].command == command) return position;
  throw "the command has no button in the toolbar's table";
}

}  // namespace

constinit const int kAddButton = PositionOf(OpenAddHostWindow);
constinit const int kDeleteButton = PositionOf(DeleteHostRow);
constinit const int kReloadButton = PositionOf(ReloadHostTable);
constinit const int kStartButton = PositionOf(StartTest);
constinit const int kStopButton = PositionOf(StopTest);
constinit const int kLocalInfoButton = PositionOf(OpenLocalInfoWindow);
constinit const int kLanSearchButton = PositionOf(OpenLanSearchWindow);
constinit const int kSettingsButton = PositionOf(OpenSettingsWindow);
constinit const int kAboutButton = PositionOf(OpenAboutWindow);

void FillMainToolbar(gui::Toolbar toolbar) {
  for (const ToolbarRow& row : kMainToolbar) {
    if (row.command)
      toolbar.AddButton(row.caption, row.hint, row.picture, row.enabled);
    else
      toolbar.AddSeparator();
  }
}

void RunToolbarCommand(int position) {
  if (position < 0 || position >= kPositions || !kMainToolbar[position].command) return;
  kMainToolbar[position].command();
}
