#pragma once
// The main editor window "Vosk 3in1 Level Editor": toolbar, menus, palette, the level view and
// the status bar. It owns the editor's model, runs the view's 50 ms tick while the application
// is active, and does for the level commands what needs windows: dialogs, messages, the start
// of the game and the end of the program.

#include "cavesmith/leveldialogs.h"
#include "cavesmith/levelcommands.h"
#include "cavesmith/leveleditor.h"
#include "cavesmith/levelpainter.h"
#include "cavesmith/worldopening.h"
#include "platform/editorkit/picturelookup.h"
#include "platform/instancelock.h"
#include "platform/picturebook.h"
#include "platform/randomsource.h"
#include "platform/steering.h"
#include "platform/surface.h"
#include "platform/testscript.h"

#include <QMainWindow>
#include <QTimer>

#include <deque>
#include <memory>
#include <optional>

class QAction;
class QLabel;

namespace cavesmith {

class AboutWindow;
class LevelView;
class PalettePanel;

class EditorWindow : public QMainWindow, public CommandHost {
    Q_OBJECT
public:
    EditorWindow(OpenedWorld world, WorldPlace place, std::unique_ptr<platform::InstanceLock> lock,
                 bool testReturn);
    ~EditorWindow() override;

    // Shows the window centred on the desktop and starts the tick.
    void start();
    // The editor's own end-to-end script commands: expect-cell X Y OBJECT, expect-level NUMBER.
    std::optional<int> scriptCommand(const platform::ScriptCommand& command);

    // CommandHost
    void showDialog(LevelDialog dialog) override;
    void hideDialog(LevelDialog dialog) override;
    void information(const std::string& text) override;
    void error(const std::string& text) override;
    Reply askYesNoCancel(const std::string& text) override;
    Reply askYesNo(const std::string& text) override;
    void stopTick() override;
    void restartTick() override;
    void levelReady() override;
    bool startGame(const std::string& world) override;
    void endProgram() override;

protected:
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    struct Commands; // the toolbar's and the menu's actions

    void buildMenus();
    void buildToolbar();
    void buildCentre();
    void buildStatusBar();
    void fitToClientSize();

    void tick();
    void updateTimer();
    void refreshPalette();
    void showStatus();
    void setEnabledBoth(QAction* tool, QAction* item, bool enabled);
    void toggleCompleteView();
    void undo();
    void randomFill();
    void showAbout();
    void reportLater(const std::string& text);
    void showReports();

    OpenedWorld world_;
    std::filesystem::path gameFolder_;
    platform::PictureBook book_;
    editorkit::PictureLookup lookup_;
    platform::ClockSeededRandom random_;
    LevelEditor editor_;
    LevelCommands commands_;
    std::unique_ptr<platform::InstanceLock> lock_;
    platform::Surface surface_{kViewWidth, kViewHeight};
    LevelPainter painter_;
    platform::JoystickSteering joystick_;
    QTimer timer_;
    bool tickWanted_ = false;
    bool ending_ = false;
    std::deque<std::string> reports_;
    bool reporting_ = false;

    std::unique_ptr<Commands> actions_;
    PalettePanel* palette_ = nullptr;
    QWidget* viewArea_ = nullptr;
    LevelView* view_ = nullptr;
    QLabel* itemPanel_ = nullptr;
    QLabel* diamondsPanel_ = nullptr;
    QLabel* cameraPanel_ = nullptr;
    QLabel* cursorPanel_ = nullptr;
    QLabel* currentItemPanel_ = nullptr;
    MapSizeDialog* mapSizeDialog_ = nullptr;
    PropertiesDialog* propertiesDialog_ = nullptr;
    LoadDialog* loadDialog_ = nullptr;
    NumberDialog* numberDialog_ = nullptr;
    AboutWindow* about_ = nullptr;
};

} // namespace cavesmith
