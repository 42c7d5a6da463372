#pragma once
// The real program in its main window, over a settings file and a file
// system: the desk, the printer, the services and the application, made in
// the order they need one another.

#include <memory>

#include "ui/application.h"
#include "ui/clock.h"
#include "ui/collator.h"
#include "ui/file_system.h"
#include "ui/qt/main_window.h"
#include "ui/qt/qt_desk.h"
#include "ui/qt/qt_printer.h"
#include "ui/random.h"
#include "ui/services.h"
#include "ui/settings.h"

namespace pawlodge {

class QtProgram {
  public:
    QtProgram(Settings& settings, FileSystem& files)
        : collator_(MakeNameCollator()),
          printer_(settings, files, clock_, desk_),
          services_{desk_, printer_, settings, files, clock_, random_, *collator_},
          app_(MakeApplication(services_)),
          window_(*app_, desk_) {}

    Application& App() { return *app_; }
    MainWindow& Window() { return window_; }

  private:
    SystemClock clock_;
    Random random_;
    std::unique_ptr<Collator> collator_;
    QtDesk desk_;
    QtPrinter printer_;
    Services services_;
    std::unique_ptr<Application> app_;
    MainWindow window_;
};

}  // namespace pawlodge
