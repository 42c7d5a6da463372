// Every dialog as the person first sees it is tidy: it fits the screen, no
// control covers another or loses part of its caption, labels stand level
// with their boxes and the buttons stand in one row at the foot. The client
// form is also photographed filled with a sample client.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include "../clients/registration_sample_client.h"
#include "look_layout_checks.h"
#include "qt_test_support.h"
#include "ui/qt/qt_form.h"
#include "ui/qt/template_dialog.h"

namespace pawlodge {
namespace {

TEST(LookLayout, EveryTemplateIsTidy) {
    for (const DialogTemplate& layout : AllDialogTemplates()) {
        TemplateDialog dialog(layout, nullptr);
        dialog.show();
        QCoreApplication::processEvents();
        EXPECT_EQ(testing::LayoutFaults(dialog).join(QStringLiteral("; ")).toStdString(), "")
            << "dialog " << layout.id << " \"" << layout.title << "\"";
        dialog.hide();
    }
}

TEST(LookLayout, ClientFormFilledWithASampleClient) {
    const DialogTemplate* layout = FindDialogTemplate(1100);
    ASSERT_NE(layout, nullptr);
    TemplateDialog dialog(*layout, nullptr);
    QtForm form(dialog);
    testing::FillSampleClientForm(form);
    dialog.show();
    QCoreApplication::processEvents();
    EXPECT_EQ(testing::LayoutFaults(dialog).join(QStringLiteral("; ")).toStdString(), "");
    // Every filled box shows the whole of what it holds.
    for (QLineEdit* edit : dialog.findChildren<QLineEdit*>()) {
        const int needed = edit->fontMetrics().horizontalAdvance(edit->text());
        EXPECT_LE(needed, edit->contentsRect().width() - 4)
            << edit->objectName().toStdString() << " \"" << edit->text().toStdString() << "\"";
    }
    EXPECT_TRUE(
        dialog.grab().save(testing::ScreenshotFolder() + QStringLiteral("/filled-1100.png")));
}

}  // namespace
}  // namespace pawlodge
