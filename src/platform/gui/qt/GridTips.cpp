// Tooltips over the grid's cells, with the text the provider gives.
#include <QTextDocument>
#include <QToolTip>

#include "platform/gui/qt/Gbk.h"
#include "platform/gui/qt/GridExtras.h"

namespace gui::qt {
namespace {

// A tooltip shows a text that looks like markup as markup: such a text is
// given as markup that shows it as it stands, lines kept.
QString ShownTip(const Text& text) {
  const QString plain = ToQString(text);
  return Qt::mightBeRichText(plain) ? Qt::convertFromPlainText(plain, Qt::WhiteSpacePre) : plain;
}

}  // namespace

void ShowCellToolTip(QTableView& view, const QHelpEvent& event, CellPlace cell, const Text& text) {
  if (text.empty()) {
    QToolTip::hideText();
    return;
  }
  // Shown until the mouse leaves the cell; resting on another asks again.
  const QModelIndex index = view.model()->index(cell.row - 1, cell.column);
  QToolTip::showText(event.globalPos(), ShownTip(text), view.viewport(), view.visualRect(index));
}

}  // namespace gui::qt
