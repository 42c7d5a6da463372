#include "ui/qt/tab_stop_delegate.h"

#include <QApplication>
#include <QPainter>
#include <cmath>

namespace pawlodge {

namespace {

constexpr int kDefaultTabUnits = 32;
// Pixels between a line's text and the list's sides, as in a list box.
constexpr int kTextMargin = 2;

}  // namespace

TabStopDelegate::TabStopDelegate(double unitWidth, QObject* parent)
    : QStyledItemDelegate(parent), unitWidth_(unitWidth) {}

void TabStopDelegate::SetStops(std::vector<int> stops) {
    // Only stops past zero and past the one before count; they are sorted out
    // here once, not for every tab of every line painted.
    stops_.clear();
    for (int s : stops) {
        if (s > 0 && (stops_.empty() || s > stops_.back())) {
            stops_.push_back(s);
        }
    }
}

int TabStopDelegate::NextStop(int offset) const {
    auto pixels = [this](int units) { return static_cast<int>(std::lround(units * unitWidth_)); };
    const std::vector<int>& stops = stops_;
    if (stops.size() <= 1) {
        const int interval = pixels(stops.empty() ? kDefaultTabUnits : stops.front());
        if (interval <= 0) {
            return offset + 1;
        }
        return (offset / interval + 1) * interval;
    }
    for (int s : stops) {
        if (pixels(s) > offset) {
            return pixels(s);
        }
    }
    const int interval = pixels(stops.back() - stops[stops.size() - 2]);
    int next = pixels(stops.back());
    while (next <= offset) {
        next += interval;
    }
    return next;
}

void TabStopDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                            const QModelIndex& index) const {
    QStyleOptionViewItem item = option;
    initStyleOption(&item, index);
    const QString line = item.text;
    const QWidget* widget = option.widget;
    QStyle* style = widget != nullptr ? widget->style() : QApplication::style();
    // Where the style puts the text (with its margins), found while the
    // item still has its text.
    const QRect area = style->subElementRect(QStyle::SE_ItemViewItemText, &item, widget)
                           .adjusted(kTextMargin, 0, -kTextMargin, 0);
    item.text.clear();
    // The row's background, selection and focus frame, without the text.
    style->drawControl(QStyle::CE_ItemViewItem, &item, painter, widget);
    painter->save();
    painter->setFont(item.font);
    const bool selected = (option.state & QStyle::State_Selected) != 0;
    painter->setPen(item.palette.color(
        option.state & QStyle::State_Enabled ? QPalette::Normal : QPalette::Disabled,
        selected ? QPalette::HighlightedText : QPalette::Text));
    const QFontMetrics metrics(item.font);
    int offset = 0;
    const QStringList fields = line.split(QLatin1Char('\t'));
    for (qsizetype i = 0; i < fields.size(); ++i) {
        if (i > 0) {
            offset = NextStop(offset);
        }
        const QRect cell(area.left() + offset, area.top(), area.width() - offset, area.height());
        if (cell.width() <= 0) {
            break;
        }
        painter->drawText(cell, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, fields[i]);
        offset += metrics.horizontalAdvance(fields[i]);
    }
    painter->restore();
}

}  // namespace pawlodge
