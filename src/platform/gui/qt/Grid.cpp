// The grid: a table whose row 0 is drawn as the header, with a cursor cell.
#include <QHeaderView>
#include <QMouseEvent>
#include <QTableView>

#include "platform/gui/GridView.h"
#include "platform/gui/qt/ControlWidgets.h"
#include "platform/gui/qt/Cores.h"
#include "platform/gui/qt/GridModel.h"

namespace gui::qt {
namespace {

// The cells come first: they outlive the view and its model.
class GridWidget : public detail::GridView, public QTableView, public ControlWidget {
 public:
  explicit GridWidget(QWidget* parent) : QTableView(parent), model_(new GridModel(this, cells)) {
    cells.SetObserver(model_);
    setModel(model_);
    verticalHeader()->hide();  // column 0 holds the row numbers
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
    QHeaderView* header = horizontalHeader();
    header->setSectionsClickable(false);
    header->setHighlightSections(false);
    header->setSectionResizeMode(QHeaderView::Interactive);
    header->setStretchLastSection(false);
    header->setMinimumSectionSize(1);
    header->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    setWordWrap(false);
    cells.SetRows(1);
    // A click on the header row takes the cursor off the data rows.
    header->viewport()->installEventFilter(this);
    QObject::connect(selectionModel(), &QItemSelectionModel::currentChanged, this, [this] {
      if (programChanges_ == 0) Raise(core, &ControlCore::onEvent);
    });
  }
  // What the program does to the grid moves no cursor event.
  void AsProgram(const std::function<void()>& change) override {
    ++programChanges_;
    struct Done {
      int& count;
      ~Done() { --count; }
    } done{programChanges_};
    change();
  }

  int CursorRow() const override { return currentIndex().isValid() ? currentIndex().row() + 1 : 0; }
  int CursorColumn() const override {
    return currentIndex().isValid() ? currentIndex().column() : 0;
  }

  void PlaceCursor(int row, int column) override {
    if (row >= 1 && row < cells.Rows() && column >= 0 && column < cells.Columns()) {
      selectionModel()->setCurrentIndex(
          model_->index(row - 1, column),
          QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    } else {
      selectionModel()->clearSelection();
      selectionModel()->clearCurrentIndex();
    }
  }

  // The view tells the user's moves itself.
  void UserPlaceCursor(int row, int column) override { PlaceCursor(row, column); }

  // The right button acts on the cursor cell, wherever it is pressed: it
  // never moves the cursor.
  void RightClick() override { Raise(core, &ControlCore::onSecondEvent); }

 protected:
  void ShowWidth(int column, int pixels) override {
    horizontalHeader()->setSectionHidden(column, pixels == 0);
    if (pixels > 0) horizontalHeader()->resizeSection(column, pixels);
  }

  // Getting the focus must not put a cursor on the first row by itself: the
  // cursor moves only when the user moves it.
  void focusInEvent(QFocusEvent* event) override {
    const bool hadCursor = currentIndex().isValid();
    AsProgram([&] {
      QTableView::focusInEvent(event);
      if (!hadCursor) selectionModel()->clearCurrentIndex();
    });
  }

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == horizontalHeader()->viewport() && event->type() == QEvent::MouseButtonPress) {
      if (static_cast<QMouseEvent*>(event)->button() == Qt::RightButton) {
        RightClick();
        return true;
      }
      PlaceCursor(0, 0);
    }
    return QTableView::eventFilter(watched, event);
  }

  void mousePressEvent(QMouseEvent* event) override {
    if (event->button() != Qt::RightButton) {
      QTableView::mousePressEvent(event);
      return;
    }
    RightClick();
  }

 private:
  GridModel* model_;
  int programChanges_ = 0;
};

}  // namespace

QWidget* NewGridWidget(QWidget* parent) {
  return new GridWidget(parent);
}

}  // namespace gui::qt
