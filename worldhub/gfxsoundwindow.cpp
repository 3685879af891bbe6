/*
 * A tool window that shows a world's two JPEG pictures as thumbnails and replaces pictures, gate
 * sounds and music by copying chosen files into the world folder through WorldFolders. showFor
 * must come first: it sets world_, which every action uses to find the folder, and activation
 * reloads nothing while world_ is empty. Each choice runs through a file dialog, a music check for
 * modules only, an overwrite question, exchangeFile, and then a redraw of both thumbnails. Closing
 * stops any playing sound and emits closed.
 */
#include "worldhub/gfxsoundwindow.h"

#include "platform/cp1252.h"
#include "platform/editorkit/filedialogs.h"
#include "platform/editorkit/messages.h"
#include "platform/jpeg.h"
#include "platform/modulemusic.h"
#include "worlddata/textfile.h"
#include "worlddata/wavefile.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>
#include <QStyle>

namespace worldhub {

using editorkit::Answer;

namespace {

// Thumbnails are stretched to this size whatever the picture's shape: an 800 x 600 picture is
// squeezed to 200 x 140.
constexpr QSize kPictureSize(200, 140);

QPushButton* button(QWidget* parent, const QString& text, const char* name, QRect place) {
    auto* created = new QPushButton(text, parent);
    created->setObjectName(name);
    created->setGeometry(place);
    return created;
}

QPushButton* playButton(QWidget* parent, const char* name, QRect place) {
    QPushButton* created = button(parent, QString(), name, place);
    created->setIcon(parent->style()->standardIcon(QStyle::SP_MediaPlay));
    created->setToolTip("Play");
    return created;
}

QLabel* picturePanel(QWidget* parent, const char* name, QPoint at) {
    auto* panel = new QLabel(parent);
    panel->setObjectName(name);
    panel->setGeometry(QRect(at, kPictureSize));
    panel->setAlignment(Qt::AlignCenter);
    panel->setFrameShape(QFrame::Panel);
    panel->setFrameShadow(QFrame::Sunken);
    panel->setAutoFillBackground(true);
    QPalette grey = panel->palette();
    grey.setColor(QPalette::Window, QColor(128, 128, 128));
    grey.setColor(QPalette::WindowText, Qt::white);
    panel->setPalette(grey);
    return panel;
}

// Every pixel gets 0xFF in its top byte, the value Format_RGB32 expects there, so the thumbnail is
// fully opaque.
QImage toImage(const worlddata::Picture& picture) {
    QImage image(picture.width, picture.height, QImage::Format_RGB32);
    for (int y = 0; y < picture.height; ++y) {
        auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < picture.width; ++x)
            row[x] = 0xFF000000u | picture.at(x, y);
    }
    return image;
}

} // namespace

// The panels are children of this window, so Qt deletes them along with it.
GfxSoundWindow::GfxSoundWindow(WorldFolders& folders)
    : QWidget(nullptr, Qt::Tool), folders_(folders),
      loadingPicture_(picturePanel(this, "loadingpicture", {14, 14})),
      changePicture_(picturePanel(this, "changepicture", {238, 14})) {
    setWindowTitle("Gfx & Sound");
    setFixedSize(452, 308);

    // Static, so the lambdas below reach them without capturing anything. They are built once and
    // outlive every window.
    static const Choice loading{kLoadingPicture, "Choose JPEG File", "Jpegs|*.jpg", "picture.jpg",
                                "Exchange existing Picture?"};
    static const Choice change{kChangePicture, "Choose JPEG File", "Jpegs|*.jpg", "picture.jpg",
                               "Exchange existing Picture?"};
    static const Choice closing{kClosingSound, "Choose Wave File", "Wave Files|*.wav", "sound.wav",
                                "Exchange existing Soundfile?"};
    static const Choice moving{kMovingSound, "Choose Wave File", "Wave Files|*.wav", "sound.wav",
                               "Exchange existing Soundfile?"};
    // The extra "All Files" filter lets any file be picked, which is why choose runs musicAccepted
    // for this target.
    static const Choice music{kMusic, "Choose Music File", "Modul Tracks|*.mod;*.it;*.s3m;*.xm|All Files|*.*",
                              "music.xm", "Exchange existing Musicfile?"};

    connect(button(this, "Choose Loading", "chooseloading", {14, 162, 200, 28}), &QPushButton::clicked, this,
            [this] { choose(loading); });
    connect(playButton(this, "playclose", {14, 198, 40, 28}), &QPushButton::clicked, this,
            [this] { play(kClosingSound); });
    connect(button(this, "Wall Close", "wallclose", {60, 198, 154, 28}), &QPushButton::clicked, this,
            [this] { choose(closing); });
    connect(button(this, "Choose Wall", "choosewall", {238, 162, 200, 28}), &QPushButton::clicked, this,
            [this] { choose(change); });
    connect(playButton(this, "playmove", {238, 198, 40, 28}), &QPushButton::clicked, this,
            [this] { play(kMovingSound); });
    connect(button(this, "Wall Move", "wallmove", {284, 198, 154, 28}), &QPushButton::clicked, this,
            [this] { choose(moving); });
    connect(button(this, "Choose Music", "choosemusic", {151, 236, 150, 28}), &QPushButton::clicked, this,
            [this] { choose(music); });
    connect(button(this, "OK", "ok", {186, 272, 80, 28}), &QPushButton::clicked, this, &QWidget::close);
}

void GfxSoundWindow::showFor(const std::string& world) {
    world_ = world;
    // Centred on the primary screen each time it is shown; with no primary screen, the window
    // keeps its position.
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
    show();
    raise();
    activateWindow();
    showPictures();
}

bool GfxSoundWindow::event(QEvent* event) {
    // The pictures are read again whenever the window becomes active: they may have changed.
    if (event->type() == QEvent::WindowActivate && !world_.empty())
        showPictures();
    return QWidget::event(event);
}

void GfxSoundWindow::closeEvent(QCloseEvent* event) {
    // The sound is stopped before the window goes away, so it does not keep playing after closing.
    if (player_)
        player_->stop();
    emit closed();
    QWidget::closeEvent(event);
}

void GfxSoundWindow::showPictures() {
    // Always the world's own files: a link is not followed for these.
    showPicture(loadingPicture_, kLoadingPicture);
    showPicture(changePicture_, kChangePicture);
}

void GfxSoundWindow::showPicture(QLabel* panel, const char* file) {
    panel->clear();
    // A missing file is shown as text in the panel rather than as an error.
    if (!folders_.hasFile(world_, file)) {
        panel->setText("No Picture");
        return;
    }
    try {
        const QImage image = toImage(platform::loadJpeg(folders_.folder(world_) / file));
        panel->setPixmap(QPixmap::fromImage(image.scaled(kPictureSize, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)));
    } catch (const std::exception&) {
        // Shown in the panel, not in a box: a box would come back at every activation.
        panel->setText("Damaged Picture");
    }
}

// Returns true when the bytes load as a module; the ModuleMusic object is thrown away, since only
// whether its construction succeeds matters. On any failure to read or load, the user decides, and
// only a Yes accepts the file.
bool GfxSoundWindow::musicAccepted(const std::filesystem::path& file) {
    try {
        const std::vector<std::uint8_t> bytes = worlddata::readBytes(file);
        platform::ModuleMusic check(bytes);
        return true;
    } catch (const std::exception&) {
        return editorkit::askYesNo(this, QString::fromStdString(file.filename().string()) +
                                             " is not a music module the game can play. Use it anyway?") ==
               Answer::Yes;
    }
}

void GfxSoundWindow::choose(const Choice& choice) {
    const std::optional<std::filesystem::path> file =
        editorkit::chooseFileToOpen(this, choice.title, choice.filter, choice.proposedName);
    if (!file)
        return;
    // The targets are compared as strings, by content, not as raw const char* pointers.
    if (choice.target == std::string(kMusic) && !musicAccepted(*file))
        return;
    // The overwrite question appears only when the world already has the target file; a new file
    // is copied without asking.
    if (folders_.hasFile(world_, choice.target) && editorkit::askYesNo(this, choice.question) != Answer::Yes)
        return;
    try {
        folders_.exchangeFile(world_, *file, choice.target);
    } catch (const WorldError& error) {
        editorkit::showError(this, QString::fromLocal8Bit(error.what()));
    }
    showPictures();
}

// Nothing happens when the world has no such sound. The player is created only at the first play
// and then reused.
void GfxSoundWindow::play(const char* file) {
    if (!folders_.hasFile(world_, file))
        return;
    try {
        // readWaveFile checks the header, so a damaged wave raises an error that is shown in a box
        // and never reaches the player.
        const std::vector<std::uint8_t> wave = worlddata::readWaveFile(folders_.folder(world_) / file);
        if (!player_)
            player_ = std::make_unique<editorkit::WavePlayer>();
        player_->playAndWait(wave);
    } catch (const std::exception& error) {
        editorkit::showError(this, QString::fromLocal8Bit(error.what()));
    }
}

} // namespace worldhub
