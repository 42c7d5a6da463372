// The real program on the demonstration cattery: the main dialogs are opened
// through their menu commands, filled by the program as the person sees them,
// photographed (filled-<id>.png) and checked for a tidy layout. List boxes
// are checked for columns that line up at their tab stops.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QCheckBox>
#include <QDate>
#include <QDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPointer>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "look_layout_checks.h"
#include "qt_test_support.h"
#include "ui/application.h"
#include "ui/clock.h"
#include "ui/collator.h"
#include "ui/disk_file_system.h"
#include "ui/qt/main_window.h"
#include "ui/qt/qt_desk.h"
#include "ui/qt/qt_printer.h"
#include "ui/qt/tab_stop_delegate.h"
#include "ui/qt/template_dialog.h"
#include "ui/random.h"
#include "ui/services.h"
#include "ui/settings.h"

namespace pawlodge {
namespace {

using DialogAct = std::function<void(QDialog*)>;

template <typename T>
T* ControlOf(QWidget* dialog, int id) {
    return dialog->findChild<T*>(QStringLiteral("ctl%1").arg(id), Qt::FindDirectChildrenOnly);
}

int TemplateIdOf(const QWidget* window) {
    const QString name = window->objectName();
    return name.startsWith(QLatin1String("dialog")) ? name.mid(6).toInt() : 0;
}

void Click(QDialog* dialog, int id) {
    if (auto* button = ControlOf<QAbstractButton>(dialog, id)) {
        button->click();
    } else {
        ADD_FAILURE() << "dialog " << TemplateIdOf(dialog) << " has no control " << id;
    }
}

void Type(QDialog* dialog, int id, const QString& text) {
    if (auto* edit = ControlOf<QLineEdit>(dialog, id)) {
        edit->setText(text);
    } else {
        ADD_FAILURE() << "dialog " << TemplateIdOf(dialog) << " has no edit " << id;
    }
}

// Where each tab-separated field of a line starts, in pixels from the text's
// left edge, as the list draws it.
std::vector<int> FieldStarts(const TabStopDelegate& stops, const QFontMetrics& metrics,
                             const QString& line) {
    std::vector<int> starts;
    int offset = 0;
    const QStringList fields = line.split(QLatin1Char('\t'));
    for (qsizetype i = 0; i < fields.size(); ++i) {
        if (i > 0) {
            offset = stops.NextStop(offset);
        }
        starts.push_back(offset);
        offset += metrics.horizontalAdvance(fields[i]);
    }
    return starts;
}

// The lines of a list whose fields are tab-separated stand in columns: every
// line with the same number of fields starts each field at the same place.
// A field is either wholly in view or wholly beyond the right edge (where a
// list keeps what the program reads but the person need not see), never cut
// by the edge.
QStringList ColumnFaults(QDialog* dialog) {
    QStringList faults;
    auto* templ = qobject_cast<TemplateDialog*>(dialog);
    if (templ == nullptr) {
        return faults;
    }
    for (QListWidget* list : dialog->findChildren<QListWidget*>()) {
        const TabStopDelegate* stops = templ->TabStops(list->objectName().mid(3).toInt());
        if (stops == nullptr || list->isHidden()) {
            continue;
        }
        const QFontMetrics metrics(list->font());
        const int edge = list->viewport()->width() - 4;   // the text's own margin
        std::map<std::size_t, std::vector<int>> columns;  // fields: starts of the first such line
        for (int row = 0; row < list->count(); ++row) {
            const QString line = list->item(row)->text();
            if (!line.contains(QLatin1Char('\t'))) {
                continue;
            }
            const std::vector<int> starts = FieldStarts(*stops, metrics, line);
            auto [first, added] = columns.emplace(starts.size(), starts);
            if (!added && first->second != starts) {
                faults << list->objectName() + QStringLiteral(": line %1 \"%2\" is out of column")
                                                   .arg(row)
                                                   .arg(QString(line).replace('\t', " | "));
            }
            const QStringList fields = line.split(QLatin1Char('\t'));
            for (qsizetype i = 0; i < fields.size(); ++i) {
                const int start = starts[static_cast<std::size_t>(i)];
                const int end = start + metrics.horizontalAdvance(fields[i]);
                if (start < edge && end > edge) {
                    faults << list->objectName() +
                                  QStringLiteral(": line %1 field \"%2\" is cut by the edge")
                                      .arg(row)
                                      .arg(fields[i]);
                }
            }
        }
    }
    return faults;
}

void Shoot(QDialog* dialog, const QString& name) {
    QCoreApplication::processEvents();
    const QString file = testing::ScreenshotFolder() + QStringLiteral("/filled-%1.png").arg(name);
    EXPECT_TRUE(dialog->grab().save(file)) << file.toStdString();
    QStringList faults = testing::LayoutFaults(*dialog);
    faults << ColumnFaults(dialog);
    EXPECT_EQ(faults.join(QStringLiteral("; ")).toStdString(), "")
        << "dialog " << name.toStdString() << " \"" << dialog->windowTitle().toStdString() << "\"";
}

DialogAct ShootAndClose(QString name = {}) {
    return [name](QDialog* dialog) {
        Shoot(dialog, name.isEmpty() ? QString::number(TemplateIdOf(dialog)) : name);
        dialog->reject();
    };
}

// Runs `command`, meeting each dialog it opens with the next act given for
// that dialog's template id. A dialog with no act left is cancelled, a
// message box answered with its default button; each act runs once per
// window, and each must have found its window by the end.
class Tour {
  public:
    Tour& On(int templateId, DialogAct act) {
        acts_[templateId].push_back(std::move(act));
        return *this;
    }
    // The lookup of a client: the surname typed, then the first match taken.
    Tour& Picking(const QString& surname, bool photograph = false) {
        On(4, [surname, photograph](QDialog* d) {
            Type(d, 102, surname);
            if (photograph) {
                Shoot(d, QStringLiteral("4"));
            }
            Click(d, 1);
        });
        return On(2, [photograph](QDialog* d) {
            if (photograph) {
                Shoot(d, QStringLiteral("2"));
            }
            Click(d, 1);
        });
    }

    void Run(const std::function<void()>& command) {
        std::vector<QPointer<QWidget>> met;
        QPointer<QWidget> current;
        int idle = 0;
        QTimer poll;
        poll.setInterval(10);
        QObject::connect(&poll, &QTimer::timeout, [&] {
            QWidget* modal = QApplication::activeModalWidget();
            if (modal != current) {
                current = modal;
                idle = 0;
            }
            if (modal == nullptr) {
                return;
            }
            const bool seen =
                std::ranges::any_of(met, [modal](const auto& p) { return p == modal; });
            if (seen) {
                // A window its act left open, or that came back after a
                // message: it is closed after a while.
                if (++idle > 300) {
                    ADD_FAILURE() << "window \"" << modal->windowTitle().toStdString()
                                  << "\" was left open";
                    idle = 0;
                    Dismiss(modal);
                }
                return;
            }
            met.emplace_back(modal);
            QTimer::singleShot(0, modal, [this, modal] { Meet(modal); });
        });
        poll.start();
        command();
        poll.stop();
        // Every dialog the tour was written for did open.
        for (const auto& [id, left] : acts_) {
            EXPECT_TRUE(left.empty()) << "dialog " << id << " did not open";
        }
    }

  private:
    static void Dismiss(QWidget* window) {
        if (auto* box = qobject_cast<QMessageBox*>(window)) {
            testing::PressDefault(box);
        } else if (auto* dialog = qobject_cast<QDialog*>(window)) {
            dialog->reject();
        } else {
            window->close();
        }
    }

    void Meet(QWidget* window) {
        auto* dialog = qobject_cast<QDialog*>(window);
        const int id = TemplateIdOf(window);
        auto it = acts_.find(id);
        if (dialog == nullptr || id == 0 || it == acts_.end() || it->second.empty()) {
            Dismiss(window);
            return;
        }
        DialogAct act = std::move(it->second.front());
        it->second.erase(it->second.begin());
        act(dialog);
    }

    std::map<int, std::vector<DialogAct>> acts_;
};

// The demonstration cattery in a folder of its own, and the program on it.
class LookFilledDialogs : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        home_ = new QTemporaryDir;
        const QString maker = QStringLiteral(PAWLODGE_BINARY_DIR "/bin/pawlodge-demo-data");
        QProcess make;
        make.start(maker, {home_->path()});
        ready_ = make.waitForFinished(30000) && make.exitStatus() == QProcess::NormalExit &&
                 make.exitCode() == 0;
    }
    static void TearDownTestSuite() {
        delete home_;
        home_ = nullptr;
    }

    void SetUp() override {
        if (!ready_) {
            GTEST_SKIP() << "the demonstration data set could not be written (is "
                            "pawlodge-demo-data built?)";
        }
        settings_ = std::make_unique<Settings>(
            home_->filePath(QStringLiteral("MEWSTER.INI")).toStdString());
        printer_ = std::make_unique<QtPrinter>(*settings_, files_, clock_, desk_);
        services_ = std::make_unique<Services>(
            Services{desk_, *printer_, *settings_, files_, clock_, random_, *collator_});
        app_ = MakeApplication(*services_);
        window_ = std::make_unique<MainWindow>(*app_, desk_);
        Tour start;
        bool started = false;
        start.Run([&] { started = app_->Start({}); });
        ASSERT_TRUE(started);
        ASSERT_FALSE(app_->Ended());
        window_->SyncWithApplication();
        window_->show();
        QCoreApplication::processEvents();
    }

    void TearDown() override {
        window_.reset();
        app_.reset();
    }

    void Command(Tour& tour, int command) {
        tour.Run([&] { window_->RunCommand(command); });
    }

    static inline QTemporaryDir* home_ = nullptr;
    static inline bool ready_ = false;

    DiskFileSystem files_;
    SystemClock clock_;
    Random random_;
    std::unique_ptr<Collator> collator_ = MakeNameCollator();
    QtDesk desk_;
    std::unique_ptr<Settings> settings_;
    std::unique_ptr<QtPrinter> printer_;
    std::unique_ptr<Services> services_;
    std::unique_ptr<Application> app_;
    std::unique_ptr<MainWindow> window_;
};

TEST_F(LookFilledDialogs, ClientsAndTheirDetails) {
    {
        Tour tour;
        tour.Picking(QStringLiteral("Abbott"), true).On(1100, ShootAndClose("1100-demo"));
        Command(tour, 11854);
    }
    {
        Tour tour;
        tour.Picking(QStringLiteral("Fairweather"))
            .On(12,
                [](QDialog* d) {
                    Shoot(d, QStringLiteral("12"));
                    Click(d, 102);  // See Other Cats
                    d->reject();
                })
            .On(52, ShootAndClose());
        Command(tour, 11859);
    }
    {
        Tour tour;
        tour.On(10, ShootAndClose());
        Command(tour, 11855);
    }
    {
        Tour tour;
        tour.On(53, ShootAndClose());
        Command(tour, 11864);
    }
    {
        Tour tour;
        tour.Picking(QStringLiteral("Iyer")).On(40, ShootAndClose());
        Command(tour, 11852);
    }
}

TEST_F(LookFilledDialogs, NotesMemosAndSearch) {
    {
        Tour tour;
        tour.Picking(QStringLiteral("Abbott")).On(45, ShootAndClose());
        Command(tour, 11866);
    }
    {
        Tour tour;
        tour.Picking(QStringLiteral("Brennan")).On(62, ShootAndClose());
        Command(tour, 11868);
    }
    {
        Tour tour;
        tour.On(37,
                [](QDialog* d) {
                    Type(d, 104, QStringLiteral("Moggy"));
                    Click(d, 119);  // Tick all
                    Shoot(d, QStringLiteral("37"));
                    Click(d, 118);  // Search
                })
            .On(38, ShootAndClose());
        Command(tour, 11777);
    }
}

TEST_F(LookFilledDialogs, AccountsAndArrival) {
    {
        Tour tour;
        tour.Picking(QStringLiteral("MacLeod")).On(8, ShootAndClose());
        Command(tour, 11851);
    }
    {
        Tour tour;
        tour.Picking(QStringLiteral("Chandra"))
            .On(25,
                [](QDialog* d) {
                    Shoot(d, QStringLiteral("25"));
                    if (auto* list = ControlOf<QListWidget>(d, 101)) {
                        list->setCurrentRow(0);
                    }
                    Click(d, 1);  // Show Summary
                    d->reject();
                })
            .On(26, ShootAndClose());
        Command(tour, 11850);
    }
    {
        Tour tour;
        tour.Picking(QStringLiteral("Hartley")).On(6, ShootAndClose());
        Command(tour, 11857);
    }
    {
        // A client with an auto memo: it pops up before the check-in.
        Tour tour;
        tour.Picking(QStringLiteral("Brennan")).On(63, ShootAndClose());
        Command(tour, 11857);
    }
}

TEST_F(LookFilledDialogs, SetupReportsAndBackup) {
    const struct {
        int command;
        int dialog;
    } plain[] = {
        {942, 14},   {11843, 13}, {11846, 23}, {11869, 1200}, {11880, 77}, {11882, 80}, {943, 15},
        {11860, 44}, {11872, 68}, {11878, 74}, {11877, 76},   {11884, 82}, {11871, 66},
    };
    for (const auto& p : plain) {
        Tour tour;
        tour.On(p.dialog, ShootAndClose());
        Command(tour, p.command);
    }
    Tour backup;
    backup.On(42, [](QDialog* d) {
        Shoot(d, QStringLiteral("42"));
        Click(d, 104);  // Use another drive: the drive and folder boxes appear
        Shoot(d, QStringLiteral("42-drive"));
        d->reject();
    });
    Command(backup, 11858);
    Tour usage;
    usage
        .On(70,
            [](QDialog* d) {
                // The demonstration's stays lie in the two years up to today.
                const QDate today = QDate::currentDate();
                Type(d, 106, today.addYears(-2).toString(QStringLiteral("dd/MM/yy")));
                Type(d, 107, today.toString(QStringLiteral("dd/MM/yy")));
                Shoot(d, QStringLiteral("70"));
                Click(d, 1);
            })
        .On(71, ShootAndClose());
    Command(usage, 11874);
}

}  // namespace
}  // namespace pawlodge
