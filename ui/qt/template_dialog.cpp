#include "ui/qt/template_dialog.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QEvent>
#include <QFontMetricsF>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <algorithm>
#include <cmath>
#include <set>

#include "ui/qt/qt_text.h"
#include "ui/qt/tab_stop_delegate.h"
#include "ui/qt/text_entry.h"

namespace pawlodge {

namespace {

// Labels longer than this wrap onto several lines instead of widening the dialog.
constexpr int kWrapAtCharacters = 60;
// Standard push-button width, in dialog units.
constexpr int kButtonWidthUnits = 50;
constexpr int kRowSpacing = 6;
// Dialog units of one character of ordinary text in an edit box: a quarter
// less than the average letter's four.
constexpr double kTextUnitsPerCharacter = 3.4;
constexpr int kEditFrame = 16;  // pixels of an edit box's frame and margins
// Pixels between a push button's caption and its edges, both sides together.
constexpr int kButtonPadding = 24;

bool IsEntry(ControlKind kind) {
    return kind == ControlKind::Edit || kind == ControlKind::Memo || kind == ControlKind::List;
}

// A static text that the program has not filled in yet takes no height, so
// a row of blank texts (the cats a client does not have, a result still to
// come) leaves no gap; it takes its room once it has something to say.
class StaticText : public QLabel {
  public:
    using QLabel::QLabel;
    QSize sizeHint() const override {
        return Blank() ? Flat(QLabel::sizeHint()) : QLabel::sizeHint();
    }
    QSize minimumSizeHint() const override {
        return Blank() ? Flat(QLabel::minimumSizeHint()) : QLabel::minimumSizeHint();
    }
    int heightForWidth(int width) const override {
        return Blank() ? 0 : QLabel::heightForWidth(width);
    }

  private:
    bool Blank() const { return text().isEmpty(); }
    static QSize Flat(QSize size) { return {size.width(), 0}; }
};

void KeepPlaceWhenHidden(QWidget* widget, bool keep) {
    QSizePolicy policy = widget->sizePolicy();
    if (policy.retainSizeWhenHidden() != keep) {
        policy.setRetainSizeWhenHidden(keep);
        widget->setSizePolicy(policy);
    }
}

}  // namespace

DialogUnits DialogUnits::For(const QFont& font) {
    const QFontMetricsF metrics(font);
    const double letters = metrics.horizontalAdvance(
        QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"));
    DialogUnits units;
    units.x = letters / 52.0 / 4.0;
    return units;
}

QString LabelCaption(const QString& text) {
    QString shown;
    shown.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == QLatin1Char('&') && i + 1 < text.size()) {
            ++i;  // "&&" shows one '&'; "&x" shows x
        }
        shown += text[i];
    }
    return shown;
}

TemplateDialog::TemplateDialog(const DialogTemplate& dialog, QWidget* parent)
    : QDialog(parent), template_(dialog) {
    setObjectName(QStringLiteral("dialog%1").arg(template_.id));
    setWindowTitle(ToQt(template_.title));
    setModal(true);
    units_ = DialogUnits::For(font());
    for (const ControlTemplate& control : template_.controls) {
        QWidget* widget = MakeControl(control);
        widget->setObjectName(QStringLiteral("ctl%1").arg(control.id));
        widget->setEnabled(control.enabled);
        // Like a dialog resource: hiding a control leaves its place empty.
        KeepPlaceWhenHidden(widget, true);
        widget->installEventFilter(this);
        widgets_.emplace_back(&control, widget);
        byId_.emplace(control.id, widget);
    }
    Arrange();
    for (const auto& [control, widget] : widgets_) {
        if (!control->visible) {
            widget->hide();
        }
    }
}

QWidget* TemplateDialog::Control(int id) const {
    auto it = byId_.find(id);
    return it == byId_.end() ? nullptr : it->second;
}

QButtonGroup* TemplateDialog::RadioGroup(int group) const {
    auto it = radioGroups_.find(group);
    return it == radioGroups_.end() ? nullptr : it->second;
}

TabStopDelegate* TemplateDialog::TabStops(int listId) const {
    auto it = tabStops_.find(listId);
    return it == tabStops_.end() ? nullptr : it->second;
}

void TemplateDialog::reject() {
    if (onCancel) {
        onCancel();
    } else {
        QDialog::reject();
    }
}

void TemplateDialog::setVisible(bool visible) {
    if (visible && !opened_) {
        opened_ = true;
        // What is hidden when the person first sees the dialog (rows of a
        // short list of matches, a choice not yet made) takes no room, so
        // the dialog has no holes; a control hidden later keeps its place,
        // so nothing moves under the person's hand.
        for (const auto& [control, widget] : widgets_) {
            if (widget->isHidden()) {
                KeepPlaceWhenHidden(widget, false);
            }
        }
    }
    QDialog::setVisible(visible);
}

bool TemplateDialog::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::ShowToParent) {
        if (auto* widget = qobject_cast<QWidget*>(watched)) {
            KeepPlaceWhenHidden(widget, true);
        }
    }
    return QDialog::eventFilter(watched, event);
}

int TemplateDialog::SpannedHeight(int rowSpan) {
    // A grid row is as tall as a one-line edit; a box over several rows fills them.
    if (rowHeight_ == 0) {
        rowHeight_ = QLineEdit().sizeHint().height();
    }
    const int rows = std::max(2, rowSpan);
    return rows * rowHeight_ + (rows - 1) * kRowSpacing;
}

QWidget* TemplateDialog::MakeControl(const ControlTemplate& control) {
    const QString text = ToQt(control.text);
    const QFontMetrics metrics(font());
    auto units = [this](double dialogUnits) {
        return static_cast<int>(std::lround(dialogUnits * units_.x));
    };
    switch (control.kind) {
        case ControlKind::Label: {
            auto* label = new StaticText(this);
            label->setTextFormat(Qt::PlainText);
            label->setProperty("windowsText", text);
            label->setText(LabelCaption(text));
            const bool longText =
                std::ranges::any_of(text.split(QLatin1Char('\n')),
                                    [](const QString& l) { return l.size() > kWrapAtCharacters; });
            if (longText) {
                label->setWordWrap(true);
                label->setMinimumWidth(metrics.averageCharWidth() * kWrapAtCharacters);
            }
            if (control.width > 0) {
                label->setMinimumWidth(units(control.width));
            }
            return label;
        }
        case ControlKind::Edit: {
            auto* edit = new QLineEdit(this);
            edit->setValidator(new EntryValidator(edit, control.limit));
            edit->setReadOnly(control.readOnly);
            edit->setText(text);
            // Room for its limit of ordinary text (narrower than the average
            // letter), up to 40 characters, and the frame's margins.
            const int characters = control.limit > 0 ? std::clamp(control.limit, 4, 40) : 24;
            const int natural = units(characters * kTextUnitsPerCharacter) + kEditFrame;
            if (control.width > 0 && control.columnSpan <= 1) {
                // A box given its width in one cell is that wide, whatever
                // else shares its column.
                edit->setFixedWidth(units(control.width));
            } else {
                edit->setMinimumWidth(control.width > 0 ? units(control.width) : natural);
                if (control.width == 0 && control.limit > 0 && control.limit <= 12) {
                    edit->setMaximumWidth(natural);
                }
            }
            return edit;
        }
        case ControlKind::Memo: {
            auto* memo = new MemoEdit(control.limit, this);
            memo->setReadOnly(control.readOnly);
            memo->setPlainText(MultiLineToQt(control.text));
            memo->setMinimumWidth(control.width > 0 ? units(control.width) : units(180));
            memo->setFixedHeight(SpannedHeight(control.rowSpan));
            return memo;
        }
        case ControlKind::Button: {
            auto* button = new QPushButton(text, this);
            button->setAutoDefault(true);
            button->setDefault(control.id == template_.defaultButton);
            // A caption longer than the standard width keeps some air at its ends.
            const int width = units(control.width > 0 ? control.width : kButtonWidthUnits);
            const int captioned =
                metrics.horizontalAdvance(LabelCaption(button->text())) + kButtonPadding;
            button->setMinimumWidth(std::max({width, button->sizeHint().width(), captioned}));
            return button;
        }
        case ControlKind::Check:
            return new QCheckBox(text, this);
        case ControlKind::Radio: {
            auto* radio = new QRadioButton(text, this);
            radio->setAutoExclusive(false);
            QButtonGroup*& group = radioGroups_[control.group];
            if (group == nullptr) {
                group = new QButtonGroup(this);
                group->setExclusive(true);
            }
            group->addButton(radio, control.id);
            return radio;
        }
        case ControlKind::List: {
            auto* list = new QListWidget(this);
            list->setProperty("windowsText", text);
            list->setSelectionMode(QAbstractItemView::SingleSelection);
            list->setUniformItemSizes(true);
            auto* delegate = new TabStopDelegate(units_.x, list);
            delegate->SetStops(control.tabStops);
            list->setItemDelegate(delegate);
            tabStops_.emplace(control.id, delegate);
            int width = units(120);
            if (!control.tabStops.empty()) {
                width = std::max(width, units(control.tabStops.back() + 60));
            }
            list->setMinimumWidth(control.width > 0 ? units(control.width) : width);
            list->setFixedHeight(SpannedHeight(control.rowSpan));
            return list;
        }
    }
    return new QWidget(this);
}

void TemplateDialog::Arrange() {
    // Rows that hold only buttons become a button row under the controls above.
    std::set<int> rowsWithOthers;
    for (const auto& [control, widget] : widgets_) {
        if (control->kind != ControlKind::Button) {
            for (int r = control->row; r < control->row + std::max(1, control->rowSpan); ++r) {
                rowsWithOthers.insert(r);
            }
        }
    }
    auto* grid = new QGridLayout(this);
    grid->setSizeConstraint(QLayout::SetFixedSize);
    grid->setHorizontalSpacing(8);
    grid->setVerticalSpacing(kRowSpacing);
    grid->setContentsMargins(12, 12, 12, 12);

    std::map<int, std::vector<std::pair<int, QWidget*>>> buttonRows;
    for (const auto& [control, widget] : widgets_) {
        const int rowSpan = std::max(1, control->rowSpan);
        const int columnSpan = std::max(1, control->columnSpan);
        if (control->kind == ControlKind::Button && !rowsWithOthers.contains(control->row)) {
            buttonRows[control->row].emplace_back(control->column, widget);
            continue;
        }
        Qt::Alignment alignment;
        switch (control->kind) {
            case ControlKind::Button:
            case ControlKind::Check:
            case ControlKind::Radio:
                alignment = Qt::AlignLeft | Qt::AlignVCenter;
                break;
            case ControlKind::Edit:
                if (widget->maximumWidth() < QWIDGETSIZE_MAX) {
                    alignment = Qt::AlignLeft | Qt::AlignVCenter;
                }
                break;
            default:
                break;
        }
        grid->addWidget(widget, control->row, control->column, rowSpan, columnSpan, alignment);
    }
    for (auto& [row, buttons] : buttonRows) {
        std::stable_sort(buttons.begin(), buttons.end(),
                         [](const auto& a, const auto& b) { return a.first < b.first; });
        auto* line = new QHBoxLayout;
        line->setSpacing(8);
        line->addStretch(1);
        for (const auto& [column, button] : buttons) {
            line->addWidget(button);
        }
        // A little air between the controls and the buttons under them.
        if (!rowsWithOthers.empty() && row > *rowsWithOthers.rbegin()) {
            line->setContentsMargins(0, 6, 0, 0);
        }
        grid->addLayout(line, row, 0, 1, -1);
    }

    // A label with an entry control on its right names that control: its
    // mnemonic moves the focus there.
    for (const auto& [control, widget] : widgets_) {
        if (control->kind != ControlKind::Label) {
            continue;
        }
        for (const auto& [other, otherWidget] : widgets_) {
            if (IsEntry(other->kind) && other->row == control->row &&
                other->column == control->column + std::max(1, control->columnSpan)) {
                auto* label = static_cast<QLabel*>(widget);
                label->setText(label->property("windowsText").toString());
                label->setBuddy(otherWidget);
                break;
            }
        }
    }
}

}  // namespace pawlodge
