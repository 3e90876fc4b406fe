/*
 * Serves the grid's cells to a Qt view and turns the grid's change notifications into Qt's model
 * signals. Every view row is shifted by one, because grid row 0 is served as the horizontal
 * header. Each Before call must be followed by its matching call so Qt's begin and end calls pair
 * up. Changes that touch only row 0 become headerDataChanged instead of row signals.
 */
#include "platform/gui/qt/GridModel.h"

#include <QColor>
#include <algorithm>

#include "platform/gui/qt/Gbk.h"

namespace gui::qt {
namespace {

QVariant AlignmentOf(Align align) {
  Qt::Alignment horizontal = align == Align::Center  ? Qt::AlignHCenter
                             : align == Align::Right ? Qt::AlignRight
                                                     : Qt::AlignLeft;
  // Any alignment other than Center or Right is left; text is always centred vertically.
  return QVariant::fromValue(horizontal | Qt::AlignVCenter);
}

// Platform colour 0x00BBGGRR.
QColor ColorOf(Color color) {
  // For 0x00336699 this gives red 0x99, green 0x66 and blue 0x33.
  return QColor(static_cast<int>(color & 0xFF), static_cast<int>((color >> 8) & 0xFF),
                static_cast<int>((color >> 16) & 0xFF));
}

QVariant CellData(const GridCell& cell, Align align, int role) {
  switch (role) {
    case Qt::DisplayRole:
      return ToQString(cell.text);
    case Qt::TextAlignmentRole:
      return AlignmentOf(align);
    case Qt::ForegroundRole:
      // The default colour gives no value, which leaves the view's own text colour.
      return cell.color == kDefaultTextColor ? QVariant() : QVariant(ColorOf(cell.color));
    default:
      return {};
  }
}

}  // namespace

int GridModel::rowCount(const QModelIndex& parent) const {
  // The header row is not counted; max keeps an empty grid at 0 rather than -1.
  return parent.isValid() ? 0 : std::max(0, cells_.Rows() - 1);
}

int GridModel::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : cells_.Columns();
}

QVariant GridModel::data(const QModelIndex& index, int role) const {
  // View row r reads grid row r + 1; a null cell gives an empty value.
  const GridCell* cell = index.isValid() ? cells_.Cell(index.row() + 1, index.column()) : nullptr;
  return cell ? CellData(*cell, cells_.Alignment(index.row() + 1, index.column()), role)
              : QVariant();
}

QVariant GridModel::headerData(int section, Qt::Orientation orientation, int role) const {
  // Only horizontal sections read row 0; the vertical header gets no data.
  const GridCell* cell = orientation == Qt::Horizontal ? cells_.Cell(0, section) : nullptr;
  return cell ? CellData(*cell, cells_.Alignment(0, section), role) : QVariant();
}

// Grid rows first..last; the data rows among them are the view's rows from
// max(first, 1) - 1.
void GridModel::BeforeRowsInserted(int first, int last) {
  // Inserting grid rows 0..3 begins view rows 0..2, while inserting row 0 alone begins nothing;
  // RowsInserted applies the same test so that its end matches this begin.
  if (std::max(first, 1) <= last) beginInsertRows({}, std::max(first, 1) - 1, last - 1);
}

void GridModel::RowsInserted(int first, int last) {
  if (std::max(first, 1) <= last) endInsertRows();
  if (first == 0) HeaderChanged();
}

void GridModel::BeforeRowsRemoved(int first, int last) {
  if (std::max(first, 1) <= last) beginRemoveRows({}, std::max(first, 1) - 1, last - 1);
}

void GridModel::RowsRemoved(int first, int last) {
  if (std::max(first, 1) <= last) endRemoveRows();
  if (first == 0) HeaderChanged();
}

// Going from 3 to 5 inserts columns 3..4; going from 5 to 3 removes columns 3..4.
void GridModel::BeforeColumnsChanged(int from, int to) {
  if (to > from)
    beginInsertColumns({}, from, to - 1);
  else
    beginRemoveColumns({}, to, from - 1);
}

void GridModel::ColumnsChanged(int from, int to) {
  if (to > from)
    endInsertColumns();
  else
    endRemoveColumns();
}

void GridModel::CellsChanged(const CellRectangle& cells) {
  if (cells.top == 0) emit headerDataChanged(Qt::Horizontal, cells.leftmost, cells.rightmost);
  // A rectangle with top 0 and bottom 2 refreshes the header's columns, then view rows 0..1.
  const int first = std::max(cells.top, 1);
  if (first <= cells.bottom)
    emit dataChanged(index(first - 1, cells.leftmost), index(cells.bottom - 1, cells.rightmost));
}

void GridModel::HeaderChanged() {
  // Skipped when there are no columns, where the range would be 0..-1.
  if (cells_.Columns() > 0) emit headerDataChanged(Qt::Horizontal, 0, cells_.Columns() - 1);
}

}  // namespace gui::qt
