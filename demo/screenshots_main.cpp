// pawlodge-demo-screenshots: photographs the real program at work on the
// demonstration cattery, for the user's guide.
//
//   QT_QPA_PLATFORM=offscreen pawlodge-demo-screenshots OUT_FOLDER
//
// The demonstration data set is written for today into a temporary folder;
// the program is started on it and a few tours are taken through the menu
// commands, each dialog photographed as a person sees it, with its title.
// The first-run "Directory Setup" dialog is photographed on a settings file
// of its own. Nothing outside the temporary folder and OUT_FOLDER is touched.
#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPointer>
#include <QTemporaryDir>
#include <QTimer>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "demo/demo_data_set.h"
#include "store/dates.h"
#include "ui/application.h"
#include "ui/clock.h"
#include "ui/collator.h"
#include "ui/disk_file_system.h"
#include "ui/qt/main_window.h"
#include "ui/qt/qt_program.h"
#include "ui/qt/resource_paths.h"
#include "ui/settings.h"

namespace {

using namespace pawlodge;

constexpr int kTitleHeight = 26;

// What to do with one modal window as it opens.
using Act = std::function<void(QWidget*)>;

// The home folder the pictures show in place of the temporary one.
const QString kShownHome = QStringLiteral("/home/helen");

class Photographer {
  public:
    Photographer(QString folder, QString home)
        : folder_(std::move(folder)), home_(std::move(home)) {}

    // The window with a plain title bar above it, as the window system frames
    // it; the temporary home folder is shown as a person's own.
    bool Save(QWidget* window, const QString& name) {
        for (QLabel* label : window->findChildren<QLabel*>()) {
            if (label->text().contains(home_)) {
                label->setText(label->text().replace(home_, kShownHome));
            }
        }
        for (QLineEdit* edit : window->findChildren<QLineEdit*>()) {
            if (edit->text().contains(home_)) {
                edit->setText(edit->text().replace(home_, kShownHome));
            }
        }
        QApplication::processEvents();
        const QPixmap content = window->grab();
        QImage framed(content.width(), content.height() + kTitleHeight, QImage::Format_RGB32);
        framed.fill(QColor(0x3c, 0x4a, 0x5c));
        QPainter painter(&framed);
        painter.drawPixmap(0, kTitleHeight, content);
        painter.setPen(Qt::white);
        QFont font = painter.font();
        font.setBold(true);
        painter.setFont(font);
        painter.drawText(QRect(10, 0, content.width() - 20, kTitleHeight),
                         Qt::AlignVCenter | Qt::AlignLeft,
                         window->windowTitle().replace(home_, kShownHome));
        painter.end();
        const QString file = folder_ + QLatin1Char('/') + name + QStringLiteral(".png");
        if (!framed.save(file)) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(file));
            return false;
        }
        std::printf("%s\n", qPrintable(file));
        ++saved_;
        return true;
    }
    int Saved() const { return saved_; }

  private:
    QString folder_;
    QString home_;
    int saved_ = 0;
};

template <typename T>
T* Control(QWidget* dialog, int id) {
    return dialog->findChild<T*>(QStringLiteral("ctl%1").arg(id));
}

void Close(QWidget* window) {
    if (auto* dialog = qobject_cast<QDialog*>(window)) {
        dialog->reject();
    } else {
        window->close();
    }
}

// Types into edits, clicks the buttons named, in that order.
Act Fill(std::vector<std::pair<int, QString>> texts, std::vector<int> clicks) {
    return [texts = std::move(texts), clicks = std::move(clicks)](QWidget* dialog) {
        for (const auto& [id, text] : texts) {
            if (auto* edit = Control<QLineEdit>(dialog, id)) {
                edit->setText(text);
            }
        }
        for (int id : clicks) {
            if (auto* button = Control<QAbstractButton>(dialog, id)) {
                button->click();
            }
        }
    };
}

Act Photograph(Photographer& camera, QString name) {
    return [&camera, name = std::move(name)](QWidget* window) {
        camera.Save(window, name);
        Close(window);
    };
}

// Runs `run`, meeting the modal windows it opens with `acts` in turn; any
// window beyond them (a question after Cancel, say) is closed.
void WithModals(const std::function<void()>& run, std::vector<Act> acts) {
    std::size_t next = 0;
    QPointer<QWidget> last;
    QTimer poll;
    poll.setInterval(20);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal == nullptr || modal == last) {
            return;
        }
        last = modal;
        Act act = next < acts.size() ? acts[next++] : Act(Close);
        // Let the window lay itself out and paint before it is acted on.
        QTimer::singleShot(150, modal, [act, modal] { act(modal); });
    });
    poll.start();
    run();
    poll.stop();
}

struct Tour {
    int command;
    std::vector<Act> acts;
};

// Surname typed into "Client Index", then the first match taken.
std::vector<Act> PickClient(const QString& surname) {
    return {Fill({{102, surname}}, {1}), Fill({}, {1})};
}

std::vector<Act> Then(std::vector<Act> first, const std::vector<Act>& more) {
    first.insert(first.end(), more.begin(), more.end());
    return first;
}

void PhotographFirstRun(Photographer& camera, const QString& home) {
    DiskFileSystem files;
    Settings settings((home + QStringLiteral("/first-run.ini")).toStdString());
    QtProgram program(settings, files);
    WithModals([&] { program.App().Start({}); }, {Photograph(camera, QStringLiteral("first-run"))});
}

}  // namespace

int main(int argc, char** argv) {
    UseBundledFontConfig();
    QApplication qt(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: pawlodge-demo-screenshots OUT_FOLDER\n");
        return 2;
    }
    const QString out = QDir(QString::fromLocal8Bit(argv[1])).absolutePath();
    QTemporaryDir home;
    if (!home.isValid() || !QDir().mkpath(out)) {
        std::fprintf(stderr, "cannot make the folders\n");
        return 1;
    }
    Photographer camera(out, home.path());
    PhotographFirstRun(camera, home.path());

    // Where the first run would have put it.
    const QString dataFolder = home.filePath(QStringLiteral("PawLodge/CatData"));
    const std::string data = dataFolder.toStdString() + "/";
    DiskFileSystem files;
    QDir().mkpath(dataFolder);
    SystemClock clock;
    const auto collator = MakeNameCollator();
    const demo::DemoDataSet written =
        demo::WriteDemoDataSet(files, data, *collator, demo::DayOf(clock.Now()));
    if (!written.ok) {
        std::fprintf(stderr, "%s\n", written.error.c_str());
        return 1;
    }
    Settings settings(home.filePath(QStringLiteral("MEWSTER.INI")).toStdString());
    settings.Set("CurrentDir", data);
    settings.Set("LastBkDate", std::to_string(clock.Now() - kSecondsPerDay));
    settings.Set(kPdfFolderKey, home.filePath(QStringLiteral("Printouts")).toStdString(),
                 kPrintingSection);

    QtProgram program(settings, files);
    Application& app = program.App();
    MainWindow& window = program.Window();
    bool started = false;
    WithModals([&] { started = app.Start({}); }, {});
    if (!started || app.Ended()) {
        std::fprintf(stderr, "the program did not start on the demonstration data\n");
        return 1;
    }
    window.SyncWithApplication();
    window.show();
    for (int i = 0; i < 20; ++i) {
        QApplication::processEvents();
    }
    camera.Save(&window, QStringLiteral("main-window"));

    const QString yearAgo = QString::fromStdString(TextDateOf(clock.Now() - 365 * kSecondsPerDay));
    const std::vector<Tour> tours = {
        {11854, Then(PickClient("Abbott"), {Photograph(camera, "client-form")})},
        {11859, Then(PickClient("Fairweather"), {Photograph(camera, "client-details")})},
        {11857, Then(PickClient("Hartley"), {Photograph(camera, "arrival-check-in")})},
        {11851, Then(PickClient("MacLeod"), {Photograph(camera, "account-preparation")})},
        {11850, Then(PickClient("Chandra"), {Photograph(camera, "past-accounts")})},
        {11859, {Photograph(camera, "client-index")}},
        {11777, {Photograph(camera, "global-search")}},
        {942, {Photograph(camera, "rates")}},
        {11843, {Photograph(camera, "establishment-details")}},
        {11858, {Photograph(camera, "backup-options")}},
        {11874, {Fill({{106, yearAgo}}, {1}), Photograph(camera, "client-usage-summary")}},
    };
    for (const Tour& tour : tours) {
        WithModals([&] { window.RunCommand(tour.command); }, tour.acts);
    }
    std::printf("%d screenshots\n", camera.Saved());
    return 0;
}
