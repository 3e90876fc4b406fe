#include "monitor/AddHostWindow.h"

#include "config/IniFile.h"
#include "monitor/HostTable.h"
#include "platform/gui/ControlRoles.h"
#include "process/AppState.h"

namespace {

constexpr int kEnterKey = 13;

gui::WindowSpec AddHostWindowSpec() {
  using gui::ControlKind;
  return {"添加主机",
          50,
          50,
          495,
          140,
          {
              {ControlKind::Label, "透明标签1", 16, 25, 72, 16, "域名/IP地址："},
              {ControlKind::EditBox, "编辑框1", 94, 19, 247, 28},
              {ControlKind::Label, "透明标签2", 16, 73, 48, 16, "别 名："},
              {ControlKind::EditBox, "编辑框2", 58, 67, 283, 28},
              {ControlKind::Button, "按钮1", 361, 19, 112, 40, "添 加"},
              {ControlKind::CheckBox, "选择框1", 352, 71, 120, 24, "保存为常用"},
          }};
}

// The window's controls by role.
struct AddHostControls {
  gui::EditBox hostBox;   // 编辑框1
  gui::EditBox aliasBox;  // 编辑框2
  gui::Button addButton;  // 按钮1
  gui::CheckBox saveBox;  // 选择框1, "保存为常用"
};

// The texts are taken exactly as typed.
void AddHost(AddHostControls controls) {
  Text host = controls.hostBox.GetText();
  Text alias = controls.aliasBox.GetText();
  if (controls.saveBox.IsChecked()) {
    if (alias.empty()) {
      gui::ShowMessage("要保存为常用，请输入别名");
      controls.aliasBox.SetFocus();
      return;
    }
    // Saved before the presence test: a host already in the table is saved
    // all the same.
    SaveHost(alias, host);
  }
  if (HostExists(host)) {
    gui::ShowMessage("要测试的主机已存在");
    controls.hostBox.SetFocus();
    controls.hostBox.SelectAll();
    return;
  }
  AppendHostRow(alias, host);
}

}  // namespace

gui::Window MakeAddHostWindow() {
  gui::Window window(AddHostWindowSpec());
  gui::ControlFinder find(window);
  AddHostControls controls{find("编辑框1"), find("编辑框2"), find("按钮1"), find("选择框1")};
  // The handlers hold the controls' handles; closing the window drops them.
  controls.addButton.OnClicked([controls] { AddHost(controls); });
  for (gui::EditBox box : {controls.hostBox, controls.aliasBox}) {
    box.OnKeyPressed([controls](int keyCode) {
      if (keyCode == kEnterKey) AddHost(controls);
    });
  }
  window.OnCreated([hostBox = controls.hostBox]() mutable { hostBox.SetFocus(); });
  return window;
}

void OpenAddHostWindow() {
  MakeAddHostWindow().ShowModal(&mainWindow);
}

bool HostExists(const Text& host) {
  gui::Grid grid = HostTableGrid();
  for (int r = 1; r < grid.RowCount(); ++r)
    if (grid.CellText(r, 2) == host || grid.CellText(r, 3) == host) return true;
  return false;
}

void SaveHost(const Text& alias, const Text& host) {
  configFile->WriteValue("list", alias, host);
}
