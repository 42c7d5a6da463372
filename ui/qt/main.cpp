// The PawLodge program: the application's logic in the Qt main window.
#include <QApplication>
#include <QStringList>
#include <string>
#include <vector>

#include "ui/application.h"
#include "ui/disk_file_system.h"
#include "ui/qt/desk_font.h"
#include "ui/qt/main_window.h"
#include "ui/qt/qt_program.h"
#include "ui/qt/qt_text.h"
#include "ui/qt/resource_paths.h"
#include "ui/settings.h"

int main(int argc, char** argv) {
    using namespace pawlodge;
    // The font substitutes must be known before the first font is looked up.
    UseBundledFontConfig();
    QApplication qt(argc, argv);
    QApplication::setApplicationName(QStringLiteral("PawLodge"));
    UseDeskFont();

    Settings settings(DefaultSettingsPath());
    DiskFileSystem files;
    QtProgram program(settings, files);
    Application& app = program.App();
    MainWindow& window = program.Window();
    // The program's own arguments, without its name and Qt's options.
    std::vector<std::string> args;
    const QStringList given = QCoreApplication::arguments();
    for (qsizetype i = 1; i < given.size(); ++i) {
        args.push_back(FromQt(given[i]));
    }
    // The frame exists: its set-up runs the start-up steps, which may end the program.
    if (!app.Start(args) || app.Ended()) {
        return 0;
    }
    window.SyncWithApplication();
    window.show();
    return QApplication::exec();
}
