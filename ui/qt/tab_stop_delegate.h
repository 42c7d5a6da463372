#pragma once
// Draws list-box lines whose fields are separated by tabs: each field starts
// at its tab stop, as the program's lists expect.

#include <QStyledItemDelegate>
#include <vector>

namespace pawlodge {

class TabStopDelegate : public QStyledItemDelegate {
    Q_OBJECT
  public:
    // `unitWidth`: pixels of one horizontal dialog unit.
    TabStopDelegate(double unitWidth, QObject* parent);

    // Stops in dialog units. None: every 32 units; one: every that many
    // units; several: at each, and past the last at the last interval.
    void SetStops(std::vector<int> stops);

    // The pixel offset from the line's start of the stop after `offset`.
    int NextStop(int offset) const;

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;

  private:
    double unitWidth_;
    std::vector<int> stops_;  // positive and increasing
};

}  // namespace pawlodge
