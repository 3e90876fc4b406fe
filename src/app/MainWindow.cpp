#include "app/MainWindow.h"

#include "app/ToolbarCommands.h"
#include "config/IniFile.h"
#include "monitor/HostTable.h"
#include "monitor/HostTableExtras.h"
#include "platform/gui/ControlRoles.h"
#include "platform/os/ConfigPath.h"
#include "platform/os/Files.h"
#include "platform/os/Profile.h"
#include "process/ActivityLog.h"
#include "process/AppState.h"
#include "update/UpdateCheck.h"

namespace {

gui::WindowSpec MainWindowSpec() {
  using gui::ControlKind;
  return {"Korvello IPv4 版 [ Ambrisel 专用 ]",
          50,
          50,
          900,
          600,
          {
              {ControlKind::Toolbar, "工具条", 14, 4, 834, 40},
              {ControlKind::Grid, "高级表格1", 5, 49, 884, 415},
              {ControlKind::ListBox, "列表框1", 5, 471, 884, 120},
          }};
}

}  // namespace

void OnMainWindowCreated() {
  const Text configPath = os::ConfigFilePath();
  // A settings write that was cut off (the program killed) may have left its
  // temporary file beside config.ini: it goes before the first read.
  os::ProfileRemoveStrayTemporaries(configPath);
  configFile->SetFilePath(configPath);
  LogMessage("初始化中……");
  LoadHostTable();
  StartUpdateCheck();
}

void LoadMainWindow() {
  mainWindow = gui::Window(MainWindowSpec());
  gui::ControlFinder find(mainWindow);
  mainControls = {find("工具条"), find("高级表格1"), find("列表框1")};
  FillMainToolbar(mainControls.toolbar);
  mainWindow.OnCreated(OnMainWindowCreated);
  mainControls.toolbar.OnClicked(RunToolbarCommand);
  mainControls.hostTable.OnCursorMoved(OnHostTableCursorMoved);
  mainControls.hostTable.OnRightButton(OnHostTableRightButton);
  mainControls.log.OnDoubleClick([log = mainControls.log]() mutable { log.Clear(); });
  AttachHostTableExtras();
  mainWindow.Show();
}
