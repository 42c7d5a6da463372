#pragma once
// A modal dialog built from a dialog template: one widget per control (object
// name "ctl<ID>"), laid out on the template's grid. The dialog only builds and
// shows; QtDesk connects it to the dialog's logic.

#include <QDialog>
#include <functional>
#include <map>
#include <vector>

#include "ui/dialog_template.h"

class QButtonGroup;
class QGridLayout;

namespace pawlodge {

class TabStopDelegate;

// Pixels of one horizontal dialog unit for a font: a quarter of the average
// width of the letters. Widths and tab stops of the templates are in these units.
struct DialogUnits {
    double x = 1.5;
    static DialogUnits For(const QFont& font);
};

class TemplateDialog : public QDialog {
    Q_OBJECT
  public:
    TemplateDialog(const DialogTemplate& dialog, QWidget* parent);

    const DialogTemplate& Template() const { return template_; }
    // The widget of control `id` (the first, when several share the id); nullptr if none.
    QWidget* Control(int id) const;
    QButtonGroup* RadioGroup(int group) const;
    TabStopDelegate* TabStops(int listId) const;
    const DialogUnits& Units() const { return units_; }

    // The close box and Escape: the logic decides whether the dialog ends.
    std::function<void()> onCancel;
    void reject() override;
    void setVisible(bool visible) override;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    QWidget* MakeControl(const ControlTemplate& control);
    int SpannedHeight(int rowSpan);
    void Arrange();

    DialogTemplate template_;
    DialogUnits units_;
    int rowHeight_ = 0;    // of a one-line edit, found when first needed
    bool opened_ = false;  // shown once already
    std::vector<std::pair<const ControlTemplate*, QWidget*>> widgets_;
    std::map<int, QWidget*> byId_;
    std::map<int, QButtonGroup*> radioGroups_;
    std::map<int, TabStopDelegate*> tabStops_;
};

// The caption a label shows for its text: Windows static texts turn "&x" into
// an underlined x and "&&" into "&"; a label has no keyboard focus to go to.
QString LabelCaption(const QString& text);

}  // namespace pawlodge
