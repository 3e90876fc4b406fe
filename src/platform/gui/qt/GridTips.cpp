// Tooltips over the grid's cells, asked of the provider when the mouse rests.
#include <QTextDocument>
#include <QToolTip>

#include "platform/gui/qt/Gbk.h"
#include "platform/gui/qt/GridExtras.h"

namespace gui {
namespace qt {
namespace {

// A tooltip shows a text that looks like markup as markup: such a text is
// given as markup that shows it as it stands, lines kept.
QString ShownTip(const Text& text) {
  const QString plain = ToQString(text);
  return Qt::mightBeRichText(plain) ? Qt::convertFromPlainText(plain, Qt::WhiteSpacePre) : plain;
}

}  // namespace

Text CellToolTipText(const QTableView& view, int row, int column) {
  auto core = GridCoreOf(view);
  return core ? CellToolTip(core->gridEvents, row, column, GridRows(view), GridColumns(view))
              : Text();
}

bool ServeCellToolTip(QTableView& view, const QHelpEvent& event) {
  auto core = GridCoreOf(view);
  if (!core || !core->gridEvents.toolTip) return false;
  const CellPlace cell = CellAtPoint(view, event.pos());
  const Text text = CellToolTipText(view, cell.row, cell.column);
  if (text.empty()) {
    QToolTip::hideText();
    return true;
  }
  // Shown until the mouse leaves the cell; resting on another asks again.
  const QModelIndex index = view.model()->index(cell.row - 1, cell.column);
  QToolTip::showText(event.globalPos(), ShownTip(text), view.viewport(), view.visualRect(index));
  return true;
}

}  // namespace qt

void Grid::OnToolTip(std::function<Text(int row, int column)> provider) {
  qt::CallOnGui([&] {
    if (core_ && core_->alive.load()) core_->gridEvents.toolTip = std::move(provider);
  });
}

Text Grid::UserHoverCell(int row, int column) {
  return qt::WithWidget<QTableView>(
      core_, Text(), [&](QTableView& view) { return qt::CellToolTipText(view, row, column); });
}

}  // namespace gui
