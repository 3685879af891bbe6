#pragma once
// The overview "Vosk Overview": the worlds of the game folder with the buttons that create,
// copy, link, delete and rename them, and the way into a world's "Gfx & Sound".

#include "worldhub/worldfolders.h"

#include <QWidget>

#include <functional>
#include <memory>

class QLineEdit;
class QListWidget;

namespace worldhub {

class GfxSoundWindow;

class OverviewWindow : public QWidget {
    Q_OBJECT
public:
    explicit OverviewWindow(WorldFolders& folders, QWidget* parent = nullptr);
    ~OverviewWindow() override;

    void refreshWorlds();

private:
    std::string selectedWorld() const;
    void createWorld();
    void copyWorld();
    void linkWorld();
    void copyAndLinkWorld();
    void deleteWorld();
    void renameWorld();
    void openGfxAndSound();
    // Asks the question about the selected world (nothing when there is none) and on Yes runs
    // the operation on it.
    template <typename Operation>
    void askAndRun(const std::function<QString(const QString& world)>& question, Operation operation);
    // Runs an operation and shows its error, then refreshes the list in any case.
    template <typename Operation>
    void runAndRefresh(Operation&& operation);

    WorldFolders& folders_;
    QListWidget* worldList_;
    QLineEdit* renameField_;
    std::unique_ptr<GfxSoundWindow> gfxSound_;
};

} // namespace worldhub
