#pragma once
// "Gfx & Sound": a world's loading picture, level-change picture, the two level-change sounds
// and its music, chosen from files and copied into the world's own folder.

#include "worldhub/worldfolders.h"

#include "platform/editorkit/waveplayer.h"

#include <QWidget>

#include <memory>
#include <string>

class QLabel;

namespace worldhub {

class GfxSoundWindow : public QWidget {
    Q_OBJECT
public:
    // A window of its own: disabling the overview must not disable it too.
    explicit GfxSoundWindow(WorldFolders& folders);

    void showFor(const std::string& world);

signals:
    void closed();

protected:
    bool event(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    struct Choice {
        const char* target;
        const char* title;
        const char* filter;
        const char* proposedName;
        const char* question;
    };

    void showPictures();
    void showPicture(QLabel* panel, const char* file);
    void choose(const Choice& choice);
    bool musicAccepted(const std::filesystem::path& file);
    void play(const char* file);

    WorldFolders& folders_;
    std::string world_;
    QLabel* loadingPicture_;
    QLabel* changePicture_;
    std::unique_ptr<editorkit::WavePlayer> player_; // opened at the first play
};

} // namespace worldhub
