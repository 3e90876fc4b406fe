// The Qt toolkit's own side of the capabilities beyond the fixed windows:
// the events a user makes reach them (mouse, keyboard), and the save dialog
// is Qt's dialog in the windows' language.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QContextMenuEvent>
#include <QFile>
#include <QFileDialog>
#include <QHeaderView>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include "TestWindow.h"
#include "platform/gui/qt/Cores.h"
#include "platform/gui/qt/Gbk.h"
#include "platform/gui/qt/GridExtras.h"

namespace gui {
namespace {

// Drives the Qt toolkit with real Qt events: QTest mouse and key clicks, QContextMenuEvents sent
// to the grid's view and header, and scripted answers to modal dialogs. GridView finds the
// QTableView behind the window's grid control. CellCenter turns a grid row into the model's index
// so input can be aimed at a cell. Menus and dialogs run their own nested event loops, so
// PickWhenOpen and WhenDialogOpen arm a single-shot timer before the call that opens them. The
// timer fires inside that loop and answers. The fixture shows a graph window and fills its grid
// with three rows first.
QTableView* GridView(const Window& window) {
  for (const auto& control : window.Core()->controls)
    if (control->kind == ControlKind::Grid) return dynamic_cast<QTableView*>(control->view);
  return nullptr;
}

QPoint CellCenter(QTableView& view, int row, int column) {
  // Model row 0 is grid row 1. Grid row 0 is the header, which is why the header's menu below is
  // asked for row 0.
  return view.visualRect(view.model()->index(row - 1, column)).center();
}

class QtCapabilities : public ::testing::Test {
 protected:
  void SetUp() override {
    window.Show();
    grid.SetColumnCount(3);
    // The columns and rows must exist before the test aims at cells.
    for (int row = 1; row <= 3; ++row) grid.AppendRow(IntegerToText(row));
    view = GridView(window);
    // If there is no grid view, the assertion ends the test here instead of letting it use a null
    // view.
    ASSERT_NE(view, nullptr);
  }
  void TearDown() override { window.Close(); }

  Window window{test::GraphWindowSpec()};
  // grid is declared after window, so it is initialised from an already built window.
  Grid grid = window.Get<Grid>("高级表格1");
  QTableView* view = nullptr;
};

TEST_F(QtCapabilities, MouseDoubleClickRaisesTheEventAfterTheClick) {
  std::vector<std::pair<int, int>> clicks;
  grid.OnDoubleClick([&](int row, int column) {
    clicks.emplace_back(row, column);
    // The cursor already stands on the clicked row, so the click has been handled before the
    // double-click event.
    EXPECT_EQ(grid.CursorRow(), row);
  });
  QTest::mouseDClick(view->viewport(), Qt::LeftButton, {}, CellCenter(*view, 2, 1));
  // A right-button double click raises nothing, and neither does a left one below the last row.
  QTest::mouseDClick(view->viewport(), Qt::RightButton, {}, CellCenter(*view, 3, 1));
  QTest::mouseDClick(view->viewport(), Qt::LeftButton, {},
                     QPoint(5, view->viewport()->height() - 3));  // below the rows
  EXPECT_EQ(clicks, (std::vector<std::pair<int, int>>{{2, 1}}));
}

// Picks the menu's first item with the keyboard (or leaves the menu) once it
// is open.
void PickWhenOpen(bool first) {
  // The timer is armed before the menu opens, so it fires inside the menu's own loop. Down then
  // Return picks the first item, and Escape closes the menu with no pick.
  QTimer::singleShot(30, [first] {
    QMenu* menu = qt::MenuBeingShown();
    ASSERT_NE(menu, nullptr);
    ASSERT_TRUE(menu->isVisible());
    if (first) {
      QTest::keyClick(menu, Qt::Key_Down);
      QTest::keyClick(menu, Qt::Key_Return);
    } else {
      QTest::keyClick(menu, Qt::Key_Escape);
    }
  });
}

TEST_F(QtCapabilities, ContextMenusOpenForTheMouseTheHeaderAndTheMenuKey) {
  std::vector<std::pair<int, int>> askedFor;
  int ran = 0;
  // The provider records each cell it is asked for and offers one item whose action counts runs.
  grid.OnContextMenu([&](int row, int column) {
    askedFor.emplace_back(row, column);
    return std::vector<MenuItem>{{"复制", true, [&] { ++ran; }}};
  });
  const QPoint cell = CellCenter(*view, 2, 1);
  PickWhenOpen(true);
  // The global position is the same point mapped to the screen.
  QContextMenuEvent mouse(QContextMenuEvent::Mouse, cell, view->viewport()->mapToGlobal(cell));
  QCoreApplication::sendEvent(view->viewport(), &mouse);
  EXPECT_EQ(ran, 1);

  QHeaderView* header = view->horizontalHeader();
  // The point lies inside header section 2, so the provider is asked for row 0, column 2.
  const QPoint onHeader(header->sectionViewportPosition(2) + 5, header->height() / 2);
  PickWhenOpen(false);
  QContextMenuEvent headerEvent(QContextMenuEvent::Mouse, onHeader,
                                header->viewport()->mapToGlobal(onHeader));
  QCoreApplication::sendEvent(header->viewport(), &headerEvent);

  grid.SetCursor(3, 2);
  PickWhenOpen(false);
  // A keyboard request carries no cell, so the menu is asked for the cursor's cell, (3,2).
  QContextMenuEvent key(QContextMenuEvent::Keyboard, QPoint(), view->mapToGlobal(QPoint()));
  QCoreApplication::sendEvent(view, &key);
  EXPECT_EQ(askedFor, (std::vector<std::pair<int, int>>{{2, 1}, {0, 2}, {3, 2}}));
  EXPECT_EQ(ran, 1) << "a closed menu runs nothing";
}

TEST_F(QtCapabilities, ShortcutsTakeTheKeysPressedInTheWindow) {
  int saved = 0;
  window.OnShortcut("Ctrl+S", [&] { ++saved; });
  QWidget* top = qt::WidgetOf(*window.Core());
  top->activateWindow();
  // Key clicks reach the window only once it is active, so events are pumped until it is.
  ASSERT_TRUE(test::PumpUntil([&] { return QApplication::activeWindow() == top; }));
  view->setFocus();
  QTest::keyClick(view, Qt::Key_S, Qt::ControlModifier);
  // Plain S without Ctrl does not fire the shortcut.
  QTest::keyClick(view, Qt::Key_S);
  EXPECT_EQ(saved, 1);
}

// Answers the dialog once it is open; `act` may look at it and close it.
void WhenDialogOpen(const std::function<void(QFileDialog&)>& act) {
  QTimer::singleShot(50, [act] {
    // The dialog is found as the active modal widget. The cast gives null unless that widget is a
    // QFileDialog.
    auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
    ASSERT_NE(dialog, nullptr);
    act(*dialog);
  });
}

TEST_F(QtCapabilities, SaveDialogIsQtsDialogInChineseAndAsksBeforeReplacing) {
  QString title, typed, accept;
  QStringList filters;
  bool modalToOwner = false;
  WhenDialogOpen([&](QFileDialog& dialog) {
    title = dialog.windowTitle();
    filters = dialog.nameFilters();
    accept = dialog.labelText(QFileDialog::Accept);
    typed = dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->text();
    modalToOwner = dialog.parentWidget() == qt::WidgetOf(*window.Core()) &&
                   dialog.windowModality() == Qt::WindowModal;
    // Cancelling makes AskSaveFilePath return nothing.
    dialog.reject();
  });
  EXPECT_EQ(AskSaveFilePath("导出 CSV", "主机列表.csv", &window), std::nullopt);
  EXPECT_EQ(title, QStringLiteral(u"导出 CSV"));
  EXPECT_EQ(filters,
            (QStringList{QStringLiteral(u"CSV 文件 (*.csv)"), QStringLiteral(u"所有文件 (*.*)")}));
  EXPECT_EQ(accept, QStringLiteral(u"保存(&S)"));
  EXPECT_EQ(typed, QStringLiteral(u"主机列表.csv"));
  // Modal to the owner means the dialog's parent is the window passed in and it blocks only that
  // window.
  EXPECT_TRUE(modalToOwner);

  // A name without extension gets ".csv"; the path is the file system's own
  // bytes, which name files GBK has no characters for.
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  const QString fresh = folder.filePath(QStringLiteral(u"延迟 한국"));
  WhenDialogOpen([&](QFileDialog& dialog) {
    dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->setText(fresh);
    static_cast<QDialog&>(dialog).accept();  // as the Save button does
  });
  // A null owner is allowed.
  std::optional<Text> path = AskSaveFilePath("导出", "x.csv", nullptr);
  ASSERT_TRUE(path.has_value());
  // decodeName turns the returned file-system bytes back into the name typed, with ".csv" added.
  EXPECT_EQ(QFile::decodeName(QByteArray::fromStdString(*path)), fresh + QStringLiteral(".csv"));
  // ShownPath gives the same path as readable text.
  EXPECT_EQ(ShownPath(*path), qt::ToText(fresh) + ".csv");

  // An existing file: the dialog asks, and stays open for a No.
  const QString existing = folder.filePath(QStringLiteral("hosts.csv"));
  QFile file(existing);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.close();
  QString question;
  WhenDialogOpen([&](QFileDialog& dialog) {
    dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->setText(existing);
    for (auto answer : {QMessageBox::No, QMessageBox::Yes}) {
      // answer is captured by value because the timer fires after the loop variable has moved on.
      // The timer answers the question box inside the nested loop that accept() starts.
      QTimer::singleShot(50, [&, answer] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        question = box->text();
        box->button(answer)->click();
      });
      static_cast<QDialog&>(dialog).accept();
      if (answer == QMessageBox::No) {
        // After No, the file dialog stays open for another name.
        EXPECT_TRUE(dialog.isVisible());
      }
    }
  });
  path = AskSaveFilePath("导出", "hosts.csv", &window);
  // The question names only the file, not its folder.
  EXPECT_EQ(question, QStringLiteral(u"hosts.csv 已存在。\n要替换它吗？"));
  ASSERT_TRUE(path.has_value());
  // After Yes, the existing file's path is returned unchanged.
  EXPECT_EQ(QFile::decodeName(QByteArray::fromStdString(*path)), existing);
}

}  // namespace
}  // namespace gui
