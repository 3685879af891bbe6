// worldhub: the world manager. Started in the game folder, it lists the worlds and creates,
// copies, links, renames and deletes them, and chooses a world's gate pictures, gate sounds
// and music.

#include "platform/editorkit/editorapplication.h"
#include "platform/editorkit/editorstart.h"
#include "platform/editorkit/gamefolder.h"
#include "platform/editorkit/messages.h"
#include "platform/editorkit/widgetscript.h"
#include "worldhub/overviewwindow.h"

#include <QGuiApplication>
#include <QScreen>
#include <QTimer>

#include <filesystem>

namespace {

void centre(QWidget& window) {
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        window.move(screen->availableGeometry().center() - window.rect().center());
}

} // namespace

int main(int argc, char** argv) {
    editorkit::EditorApplication app(argc, argv);
    QApplication::setApplicationName("Vosk 3 in 1");

    const editorkit::EditorStart editorStart;
    if (!editorStart.ok())
        return editorStart.exitCode();
    editorkit::startScriptFromEnvironment();
    const std::filesystem::path& gameFolder = editorStart.gameFolder();
    if (!editorkit::hasGameProgram(gameFolder)) {
        editorkit::showError(nullptr, "File gemtrove.exe not found!.");
        return 1;
    }

    // The start window shows for a moment (four ticks of 1 ms), then the overview takes over.
    QWidget startWindow(nullptr, Qt::FramelessWindowHint);
    startWindow.setFixedSize(400, 301);
    startWindow.setStyleSheet("background-color: #10101c;");
    centre(startWindow);
    startWindow.show();

    worldhub::WorldFolders folders(gameFolder);
    worldhub::OverviewWindow overview(folders);
    centre(overview);

    QTimer startTimer;
    int ticks = 0;
    QObject::connect(&startTimer, &QTimer::timeout, [&] {
        ++ticks;
        if (ticks == 3)
            startWindow.hide();
        if (ticks == 4) {
            overview.show();
            startTimer.stop();
        }
    });
    startTimer.start(1);
    return QApplication::exec();
}
