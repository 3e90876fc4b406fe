#pragma once
// The grid's cells (GridCells) as a Qt table model. Row 0 is the header row
// and is given to the view as its horizontal header; data rows 1..n-1 are
// the view's rows 0..n-2.

#include <QAbstractTableModel>

#include "platform/gui/GridCells.h"

namespace gui::qt {

class GridModel : public QAbstractTableModel, public GridObserver {
 public:
  GridModel(QObject* parent, const GridCells& cells) : QAbstractTableModel(parent), cells_(cells) {}

  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

  void BeforeRowsInserted(int first, int last) override;
  void RowsInserted(int first, int last) override;
  void BeforeRowsRemoved(int first, int last) override;
  void RowsRemoved(int first, int last) override;
  void BeforeColumnsChanged(int from, int to) override;
  void ColumnsChanged(int from, int to) override;
  void CellsChanged(const CellRectangle& cells) override;

 private:
  void HeaderChanged();

  const GridCells& cells_;
};

}  // namespace gui::qt
