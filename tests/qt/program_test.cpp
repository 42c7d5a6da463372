// The real program in the Qt window system: it starts on a fresh data folder,
// meets its start-up dialogs and messages, and shows its main window.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <memory>
#include <string>
#include <vector>

#include "qt_test_support.h"
#include "ui/application.h"
#include "ui/disk_file_system.h"
#include "ui/qt/main_window.h"
#include "ui/qt/qt_program.h"
#include "ui/settings.h"

namespace pawlodge {
namespace {

// Meets any window the program opens the way a hurried person would: a
// message box with its default answer, a dialog with Cancel. Each one is
// photographed first.
testing::ModalAct Dismiss(std::vector<QString>& seen) {
    return [&seen](QWidget* window) {
        const QString name = QStringLiteral("program-start-%1.png").arg(seen.size() + 1);
        window->grab().save(testing::ScreenshotFolder() + QLatin1Char('/') + name);
        seen.push_back(window->windowTitle());
        if (auto* box = qobject_cast<QMessageBox*>(window)) {
            testing::PressDefault(box);
        } else if (auto* dialog = qobject_cast<QDialog*>(window)) {
            dialog->reject();
        }
    };
}

TEST(Program, StartsOnAFreshDataFolderAndShowsItsMainWindow) {
    QTemporaryDir home;
    const std::string data = home.filePath(QStringLiteral("CatData")).toStdString() + "/";
    DiskFileSystem files;
    ASSERT_TRUE(files.MakeFolder(data.substr(0, data.size() - 1)));
    Settings settings(home.filePath(QStringLiteral("MEWSTER.INI")).toStdString());
    settings.Set("CurrentDir", data);
    settings.Set("PdfFolder", home.filePath(QStringLiteral("Printouts")).toStdString(),
                 kPrintingSection);
    QtProgram program(settings, files);
    Application& app = program.App();
    MainWindow& window = program.Window();

    std::vector<QString> seen;
    const std::vector<testing::ModalAct> acts(12, Dismiss(seen));
    const bool started = testing::WithModals([&] { return app.Start({}); }, acts);
    ASSERT_TRUE(started);
    ASSERT_FALSE(app.Ended());
    window.SyncWithApplication();
    EXPECT_TRUE(window.windowTitle().contains(QString::fromStdString(data)))
        << window.windowTitle().toStdString();
    window.show();
    QCoreApplication::processEvents();
    EXPECT_TRUE(window.grab().save(testing::ScreenshotFolder() +
                                   QStringLiteral("/main-window-program.png")));

    // The digital clock, chosen from the Setup menu, then back to the clock face.
    auto* digital = window.findChild<QAction*>(QStringLiteral("cmd11861"));
    ASSERT_NE(digital, nullptr);
    digital->trigger();
    QCoreApplication::processEvents();
    EXPECT_TRUE(window.grab().save(testing::ScreenshotFolder() +
                                   QStringLiteral("/main-window-program-digital.png")));
    EXPECT_EQ(settings.Get("ClkTyp"), "D");
    digital->trigger();
    EXPECT_EQ(settings.Get("ClkTyp"), "C");

    // The tool-bar Exit ends the program.
    const std::vector<testing::ModalAct> exitActs(4, Dismiss(seen));
    testing::WithModals(
        [&] {
            window.findChild<QAction*>(QStringLiteral("tool21861"))->trigger();
            return 0;
        },
        exitActs);
    EXPECT_TRUE(app.Ended());
    EXPECT_FALSE(window.isVisible());
}

}  // namespace
}  // namespace pawlodge
