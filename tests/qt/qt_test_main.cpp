// The GUI tests run in one QApplication on the offscreen platform, with the
// program's own font substitutes and face.
#include <gtest/gtest.h>

#include <QApplication>
#include <cstdlib>

#include "ui/qt/desk_font.h"

namespace {

QtMessageHandler qtHandler = nullptr;

// The offscreen platform says it cannot size windows to their hints; that is
// no news to the tests.
void QuietOffscreenNotes(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (text.contains(QLatin1String("propagateSizeHints"))) {
        return;
    }
    qtHandler(type, context, text);
}

}  // namespace

int main(int argc, char** argv) {
    qtHandler = qInstallMessageHandler(QuietOffscreenNotes);
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    setenv("PAWLODGE_RESOURCE_DIR", PAWLODGE_SOURCE_DIR "/resources", 0);
    setenv("FONTCONFIG_FILE", PAWLODGE_SOURCE_DIR "/resources/fonts.conf", 0);
    QApplication app(argc, argv);
    // The program's own face, so that the pictures are what the person sees.
    pawlodge::UseDeskFont();
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
