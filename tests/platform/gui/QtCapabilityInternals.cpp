// The Qt toolkit's answers to ToolkitInternals.h for the capabilities
// beyond the fixed windows: its tooltip, its menu and its drawing.
#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QHelpEvent>
#include <QImage>
#include <QTableView>
#include <QTextDocument>
#include <QToolTip>

#include "TestWindow.h"
#include "ToolkitInternals.h"
#include "platform/gui/qt/Cores.h"
#include "platform/gui/qt/Gbk.h"
#include "platform/gui/qt/GridExtras.h"

namespace gui::test {
namespace {

// Returns the first control with exactly this name, or null when none matches or its view is not a
// QWidget.
QWidget* WidgetOf(const Window& window, const Text& name) {
  for (const auto& control : window.Core()->controls)
    if (control->name == name) return dynamic_cast<QWidget*>(control->view);
  return nullptr;
}

// What the user reads: a tip given as markup, as its plain text.
Text PlainTip(const QString& tip) {
  // Plain tips pass through as they are; markup is parsed so tags never reach the caller, e.g.
  // "<b>1</b>" reads "1".
  if (!Qt::mightBeRichText(tip)) return qt::ToText(tip);
  QTextDocument document;
  document.setHtml(tip);
  return qt::ToText(document.toPlainText());
}

}  // namespace

Text ToolTipShownAt(const Window& window, const Text& gridName, int row, int column) {
  auto* view = qobject_cast<QTableView*>(WidgetOf(window, gridName));
  if (!view) return "no grid";
  // A tip shown before fades out first.
  QToolTip::hideText();
  // Waits up to two seconds for an earlier tip to go, so the visibility check below reflects only
  // this event.
  PumpUntil([] { return !QToolTip::isVisible(); }, std::chrono::seconds(2));
  // Rows count from 1 here but the model from 0, so row 2 is model row 1; the column passes
  // through unchanged.
  const QPoint point = view->visualRect(view->model()->index(row - 1, column)).center();
  // A ToolTip help event at the cell's centre stands in for the mouse coming to rest, delivered to
  // the viewport at once by sendEvent.
  QHelpEvent event(QEvent::ToolTip, point, view->viewport()->mapToGlobal(point));
  QCoreApplication::sendEvent(view->viewport(), &event);
  return QToolTip::isVisible() ? PlainTip(QToolTip::text()) : Text();
}

std::vector<ShownMenuItem> ShownMenu() {
  std::vector<ShownMenuItem> items;
  // With no menu being shown, the list stays empty.
  if (QMenu* menu = qt::MenuBeingShown())
    for (QAction* action : menu->actions())
      items.push_back({qt::ToText(action->text()), action->isEnabled(), action->isSeparator()});
  return items;
}

DrawnGraph DrawGraph(const Window& window, const Text& graphName) {
  DrawnGraph drawn;
  QWidget* graph = WidgetOf(window, graphName);
  if (!graph) return drawn;
  // RGB32 makes each pixel 0xffRRGGBB, so the alpha is masked off below before comparing colours.
  const QImage image = graph->grab().toImage().convertToFormat(QImage::Format_RGB32);
  drawn.width = image.width();
  for (int x = 0; x < image.width(); ++x) {
    bool lost = false;
    for (int y = 0; y < image.height(); ++y) {
      const QRgb pixel = image.pixel(x, y) & 0xFFFFFF;
      // A column is listed once if any of its pixels has the lost colour; reply pixels are counted
      // over the whole image.
      lost = lost || pixel == 0xFF0000;
      if (pixel == 0x008000) ++drawn.replyPixels;
    }
    if (lost) drawn.lostColumns.push_back(x);
  }
  return drawn;
}

}  // namespace gui::test
