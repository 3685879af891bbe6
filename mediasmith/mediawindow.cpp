/*
 * Builds the fixed-layout media window from hand-placed widgets and keeps it a mirror of the
 * MediaWorld. Every user action runs through perform, which calls into the world or its list
 * editors, turns any exception into a message box, and then syncs all widgets from the world's
 * state. Sync blocks widget signals while it writes, so shown values do not come back as new
 * edits. After each message box or question, activated refreshes both lists, which reselects their
 * last entries.
 */
#include "mediasmith/mediawindow.h"

#include "mediasmith/placeholders.h"
#include "platform/cp1252.h"
#include "platform/editorkit/filedialogs.h"
#include "platform/editorkit/messages.h"
#include "platform/fonts.h"
#include "platform/windowplacement.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QSlider>
#include <QStyle>
#include <QToolButton>
#include <QValidator>

#include <exception>

namespace mediasmith {

namespace {

// The preview is square. A picture larger than this gets a negative offset and is cut at the
// pixmap's edges.
constexpr int kPreviewSize = 256;
// The same grey fills both the preview pixmap and the panel behind it, so the picture sits on one
// continuous background.
const QColor kPreviewGrey(128, 128, 128);

// Forces what is typed into a name field to small letters.
class LowerCaseValidator : public QValidator {
public:
    using QValidator::QValidator;
    // Every input is accepted after lowering it, so the validator never rejects typing; it only
    // rewrites it.
    State validate(QString& input, int&) const override {
        input = input.toLower();
        return Acceptable;
    }
};

// List lines and names are held as CP-1252 bytes, and every such text shown goes through this
// conversion.
QString toQt(const std::string& text) { return platform::fromCp1252(text); }

// The picture unscaled and centred on grey; pixels of its colour key let the grey show through.
QPixmap previewPixmap(const worlddata::GraphicsEntry* entry) {
    // With no selection the blank picture is previewed, keyed in magenta like a freshly added
    // entry.
    const worlddata::Picture& picture = entry != nullptr ? entry->picture : blankPicture();
    const bool keyed = entry == nullptr || entry->transparent;
    const std::uint32_t key = entry != nullptr ? entry->transparentColor : worlddata::kMagenta;
    QImage image(picture.width, picture.height, QImage::Format_ARGB32);
    for (int y = 0; y < picture.height; ++y) {
        auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < picture.width; ++x) {
            const std::uint32_t pixel = picture.at(x, y);
            // Key-coloured pixels become fully transparent (0); every other pixel keeps its colour
            // with alpha forced to 0xFF.
            row[x] = keyed && pixel == key ? 0u : 0xFF000000u | pixel;
        }
    }
    QPixmap preview(kPreviewSize, kPreviewSize);
    preview.fill(kPreviewGrey);
    QPainter painter(&preview);
    // Centring offset: a 64 by 32 picture is drawn at (96, 112) on the 256-pixel square.
    painter.drawImage((kPreviewSize - picture.width) / 2, (kPreviewSize - picture.height) / 2, image);
    return preview;
}

} // namespace

// The world is moved in, so the window owns the state being edited. The lists reach the widgets
// only at the first show event.
MediaEditorWindow::MediaEditorWindow(MediaWorld world, QWidget* parent)
    : QWidget(parent, Qt::Tool), world_(std::move(world)) {
    setObjectName("mediaEditor");
    setWindowTitle(kEditorCaption);
    // All child geometry below is given in absolute pixels inside this fixed size.
    setFixedSize(778, 493);
    buildSounds();
    buildGraphics();
    buildColour();
    platform::centreOnScreen(*this);
}

QPushButton* MediaEditorWindow::button(QWidget* parent, const char* objectName, const QString& text,
                                       const QRect& place, std::function<void()> action) {
    auto* pushButton = new QPushButton(text, parent);
    pushButton->setObjectName(objectName);
    pushButton->setGeometry(place);
    // Each button's action goes through perform, so its errors become messages and the window
    // resyncs afterwards.
    connect(pushButton, &QPushButton::clicked, this, [this, action = std::move(action)] { perform(action); });
    return pushButton;
}

void MediaEditorWindow::connectSelection(QListWidget* list, std::function<void(int)> select) {
    // A click shows the entry even when its line was selected already; keys move the selection.
    connect(list, &QListWidget::currentRowChanged, this, [this, select](int row) { perform([&] { select(row); }); });
    // A click on a new line emits both signals. The second select finds the name field already
    // showing that entry and changes nothing more.
    connect(list, &QListWidget::itemClicked, this,
            [this, list, select](QListWidgetItem* item) { perform([&] { select(list->row(item)); }); });
}

void MediaEditorWindow::buildSounds() {
    auto* group = new QGroupBox("Sounds", this);
    group->setObjectName("soundGroup");
    group->setGeometry(8, 4, 214, 436);
    sounds_.group = group;

    sounds_.list = new QListWidget(group);
    sounds_.list->setObjectName("soundList");
    sounds_.list->setGeometry(10, 22, 194, 228);
    // A row of -1 from an emptied list is dropped by the editor's range check in select.
    connectSelection(sounds_.list, [this](int row) { world_.sounds().select(row); });

    auto* play = new QToolButton(group);
    play->setObjectName("soundPlay");
    play->setIcon(style()->standardIcon(QStyle::SP_MediaPlay));
    play->setIconSize(QSize(22, 22));
    play->setToolTip("Play");
    play->setGeometry(10, 258, 36, 36);
    connect(play, &QToolButton::clicked, this, [this] {
        perform([this] {
            // Playing is skipped when the selected wave is empty.
            if (!world_.sounds().selectedWave().empty())
                player_.play(world_.sounds().selectedWave());
        });
    });

    auto* nameLabel = new QLabel("Entry Name", group);
    nameLabel->setGeometry(54, 256, 150, 16);
    sounds_.name = new QLineEdit(group);
    sounds_.name->setObjectName("soundName");
    sounds_.name->setGeometry(54, 272, 150, 22);
    sounds_.name->setValidator(new LowerCaseValidator(sounds_.name));
    // textEdited fires only for the user's typing, not for setText in syncList, so shown names
    // never reach typeName.
    connect(sounds_.name, &QLineEdit::textEdited, this, [this](const QString& text) {
        // The text is captured by reference, which holds because perform runs the lambda at once,
        // before this slot returns.
        perform([this, &text] { world_.sounds().typeName(platform::toCp1252(text)); });
    });

    // Shared column, width and height of the stacked buttons, placed 26 pixels apart.
    const int x = 10, w = 194, h = 24;
    button(group, "soundSave", "Save Sounds", {x, 304, w, h}, [this] { world_.saveSounds(); });
    button(group, "soundImport", "Import Wave", {x, 330, w, h}, [this] { importWave(); });
    button(group, "soundDelete", "Delete", {x, 356, w, h}, [this] { world_.sounds().deleteSelected(); });
    button(group, "soundExport", "Export Wave", {x, 382, w, h}, [this] { exportWave(); });
    button(group, "soundClear", "Clear All", {x, 408, w, h}, [this] {
        // askYesNo refreshes both lists after its dialog, before clearAll runs; a No leaves the
        // list as it was.
        if (askYesNo("This will clear the whole Soundlist, Proceed?"))
            world_.sounds().clearAll();
    });

    // Beside the group: usable also while the group is disabled.
    button(this, "soundAdd", "Add", {8, 448, 104, 28}, [this] { world_.sounds().add(); });
    // A damaged sounds file throws here; perform then shows the error, and per ListEditor::reload
    // the list and changed flag stay unchanged.
    button(this, "soundReload", "Reload", {118, 448, 104, 28}, [this] {
        if (askYesNo("This will Reload the Soundsfile and all new stuff since your last Save will be Lost, Proceed?"))
            world_.reloadSounds();
    });
}

void MediaEditorWindow::buildGraphics() {
    auto* group = new QGroupBox("Graphics", this);
    group->setObjectName("graphicsGroup");
    group->setGeometry(230, 4, 540, 330);
    graphics_.group = group;

    graphics_.list = new QListWidget(group);
    graphics_.list->setObjectName("graphicsList");
    graphics_.list->setGeometry(10, 22, 150, 298);
    connectSelection(graphics_.list, [this](int row) { world_.graphics().select(row); });

    auto* panel = new QLabel(group);
    panel->setGeometry(168, 22, 260, 260);
    panel->setAutoFillBackground(true);
    QPalette grey = panel->palette();
    grey.setColor(QPalette::Window, kPreviewGrey);
    panel->setPalette(grey);
    panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    // The preview sits 2 pixels inside the sunken 260-pixel panel, leaving room for the frame on
    // each side.
    preview_ = new QLabel(panel);
    preview_->setObjectName("graphicsPreview");
    preview_->setGeometry(2, 2, kPreviewSize, kPreviewSize);

    width_ = new QLabel("Width : ", group);
    width_->setObjectName("graphicsWidth");
    width_->setGeometry(168, 286, 90, 16);
    height_ = new QLabel("Height : ", group);
    height_->setObjectName("graphicsHeight");
    height_->setGeometry(260, 286, 90, 16);
    // The count label changes only in saveGraphics, so it shows the size at the last save, not the
    // current one.
    count_ = new QLabel("Count", group);
    count_->setObjectName("graphicsCount");
    count_->setGeometry(352, 286, 76, 16);
    count_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

    auto* nameLabel = new QLabel("Entry Name", group);
    nameLabel->setGeometry(168, 302, 70, 22);
    graphics_.name = new QLineEdit(group);
    graphics_.name->setObjectName("graphicsName");
    graphics_.name->setGeometry(240, 302, 188, 22);
    graphics_.name->setValidator(new LowerCaseValidator(graphics_.name));
    connect(graphics_.name, &QLineEdit::textEdited, this, [this](const QString& text) {
        perform([this, &text] { world_.graphics().typeName(platform::toCp1252(text)); });
    });

    // Button column to the right of the preview panel, placed 30 pixels apart.
    const int x = 436, w = 96, h = 26;
    button(group, "graphicsDelete", "Delete", {x, 22, w, h}, [this] { world_.graphics().deleteSelected(); });
    button(group, "graphicsImport", "Import Bitmap", {x, 52, w, h}, [this] { importBitmap(); });
    button(group, "graphicsExport", "Export Bitmap", {x, 82, w, h}, [this] { exportBitmap(); });
    button(group, "graphicsSave", "Save Graphics", {x, 112, w, h}, [this] { saveGraphics(); });
    button(group, "graphicsClear", "Clear All", {x, 142, w, h}, [this] {
        if (askYesNo("This will clear the whole Graphicslist, Proceed?"))
            world_.graphics().clearAll();
    });

    // Add and Reload sit outside the group, so they stay usable while an empty list disables it.
    button(this, "graphicsAdd", "Add", {230, 340, 104, 28}, [this] { world_.graphics().add(); });
    button(this, "graphicsReload", "Reload", {340, 340, 104, 28}, [this] {
        if (askYesNo("This will Reload the Graphicsfile and all new stuff since your last Save will be Lost, Proceed?"))
            world_.reloadGraphics();
    });
}

void MediaEditorWindow::buildColour() {
    auto* title = new QLabel("Textcolor :", this);
    title->setGeometry(236, 378, 120, 18);

    // Makes one labelled 0–255 slider. Any change sends all three current slider values together
    // as the new colour.
    const auto slider = [this](const char* name, int y, QLabel*& label) {
        label = new QLabel(this);
        label->setObjectName(QString(name) + "Label");
        label->setGeometry(236, y, 80, 22);
        auto* bar = new QSlider(Qt::Horizontal, this);
        bar->setObjectName(name);
        bar->setRange(0, 255);
        bar->setGeometry(316, y, 220, 22);
        connect(bar, &QSlider::valueChanged, this, [this] {
            perform([this] { world_.setColour({red_->value(), green_->value(), blue_->value()}); });
        });
        return bar;
    };
    // The labels stay empty until the first sync writes "Red : n" and the like into them.
    red_ = slider("red", 398, redLabel_);
    green_ = slider("green", 424, greenLabel_);
    blue_ = slider("blue", 450, blueLabel_);

    sample_ = new QLabel("TEST", this);
    sample_->setObjectName("colourSample");
    sample_->setGeometry(548, 378, 222, 70);
    sample_->setAlignment(Qt::AlignCenter);
    sample_->setAutoFillBackground(true);
    // The sample text is drawn in 32-point bold italic Arial, so the colour can be judged on large
    // strokes.
    QFont font = platform::fontFor("arial", 32, true);
    font.setItalic(true);
    sample_->setFont(font);

    // Saves only the colour, separately from both lists.
    button(this, "colourSave", "Save Color", {548, 452, 222, 28}, [this] { world_.saveColour(); });
}

// ---- showing the world ----

void MediaEditorWindow::showEvent(QShowEvent* event) {
    // Only the first show activates here; later activations come after each dialog, through
    // showError and askYesNo.
    QWidget::showEvent(event);
    if (!shownOnce_) {
        // The first activation: the lists are shown and their changed flags start clear.
        shownOnce_ = true;
        activated();
    }
}

void MediaEditorWindow::activated() {
    // The refresh reselects the last entry of each list, and sync then copies that state into the
    // widgets.
    world_.activate();
    sync();
}

// Copies the state of both lists, the graphics preview and the colour into the widgets.
void MediaEditorWindow::sync() {
    const SoundsEditor& sounds = world_.sounds();
    syncList(sounds_, sounds.lines(), sounds.selectedLine(), sounds.nameField(), sounds.enabled());
    const GraphicsEditor& graphics = world_.graphics();
    syncList(graphics_, graphics.lines(), graphics.selectedLine(), graphics.nameField(), graphics.enabled());
    syncPreview();
    syncColour();
}

void MediaEditorWindow::syncList(const ListControls& controls, const std::vector<std::string>& lines, int selected,
                                 const std::string& name, bool enabled) {
    // Blocked so that rebuilding items and setting the current row do not call back into select.
    const QSignalBlocker blockList(controls.list);
    QListWidget& list = *controls.list;
    const int count = static_cast<int>(lines.size());
    // Items are reused and only changed texts are rewritten. For example, 5 items shown and 3
    // lines wanted deletes the last 2 items and rewrites any of the first 3 that differ.
    while (list.count() > count)
        delete list.takeItem(list.count() - 1);
    for (int i = 0; i < count; ++i) {
        const QString text = toQt(lines[i]);
        if (i < list.count()) {
            if (list.item(i)->text() != text)
                list.item(i)->setText(text);
        } else {
            list.addItem(text);
        }
    }
    // A selected value of -1 clears the current row, and nothing is scrolled.
    if (list.currentRow() != selected) {
        list.setCurrentRow(selected);
        if (selected >= 0)
            list.scrollToItem(list.item(selected));
    }

    const QString field = toQt(name);
    // The field is written only when it differs, so its cursor stays put while the user's typing
    // already matches the world.
    if (controls.name->text() != field) {
        const QSignalBlocker blockName(controls.name);
        controls.name->setText(field);
    }
    // Disabling the group greys its list, name field and buttons; the Add and Reload buttons
    // outside the group are unaffected.
    controls.group->setEnabled(enabled);
}

void MediaEditorWindow::syncPreview() {
    // With nothing selected, the blank picture is previewed and the size labels keep their last
    // text.
    const worlddata::GraphicsEntry* entry = world_.graphics().selectedEntry();
    preview_->setPixmap(previewPixmap(entry));
    if (entry != nullptr) {
        width_->setText("Width : " + QString::number(entry->width()));
        height_->setText("Height : " + QString::number(entry->height()));
    }
}

void MediaEditorWindow::syncColour() {
    const worlddata::TextColour& colour = world_.colour();
    // Blocked so that writing one slider does not send a colour mixing new and old channel values
    // back to the world.
    const QSignalBlocker blockRed(red_), blockGreen(green_), blockBlue(blue_);
    red_->setValue(colour.red);
    green_->setValue(colour.green);
    blue_->setValue(colour.blue);
    redLabel_->setText("Red : " + QString::number(colour.red));
    greenLabel_->setText("Green : " + QString::number(colour.green));
    blueLabel_->setText("Blue : " + QString::number(colour.blue));
    QPalette palette = sample_->palette();
    // The sample shows the chosen colour as text on black.
    palette.setColor(QPalette::Window, Qt::black);
    palette.setColor(QPalette::WindowText, QColor(colour.red, colour.green, colour.blue));
    sample_->setPalette(palette);
}

// ---- operations ----

void MediaEditorWindow::perform(const std::function<void()>& operation) {
    // Sync runs on both paths. On an error it runs before the message, so the box appears over the
    // state the failed operation left behind.
    try {
        operation();
    } catch (const std::exception& error) {
        sync();
        // The message text is read as local 8-bit, whereas list texts go through CP-1252.
        showError(QString::fromLocal8Bit(error.what()));
        return;
    }
    sync();
}

void MediaEditorWindow::showError(const QString& text) {
    editorkit::showError(this, text);
    // After every message box, both lists are refreshed again, which reselects their last entries.
    activated();
}

bool MediaEditorWindow::askYesNo(const QString& text) {
    const bool yes = editorkit::askYesNo(this, text) == editorkit::Answer::Yes;
    // The lists are refreshed whatever the answer, before the caller acts on it.
    activated();
    return yes;
}

void MediaEditorWindow::importWave() {
    // A cancelled dialog yields no file, and the import is skipped.
    if (const auto file = editorkit::chooseFileToOpen(this, "Import Wave", "Wave Files|*.wav"))
        world_.sounds().importWave(*file);
}

void MediaEditorWindow::exportWave() {
    const QString proposed = toQt(world_.sounds().proposedExportName());
    if (const auto file = editorkit::chooseFileToSave(this, "Export Wave", "Wave File|*.wav", proposed))
        world_.sounds().exportWave(*file);
}

void MediaEditorWindow::importBitmap() {
    if (const auto file =
            editorkit::chooseFileToOpen(this, "Import Bitmap", "Bitmap Files|*.bmp|PNG Pictures|*.png"))
        world_.graphics().importBitmap(*file);
}

void MediaEditorWindow::exportBitmap() {
    // With no selection the proposal is empty, and the later export call does nothing.
    const QString proposed = toQt(world_.graphics().proposedExportName());
    if (const auto file = editorkit::chooseFileToSave(this, "Export Bitmap", "Bitmap Files|*.bmp", proposed))
        world_.graphics().exportBitmap(*file);
}

void MediaEditorWindow::saveGraphics() {
    // The count is updated before the save, so it changes even when the save then throws.
    count_->setText(QString::number(world_.graphics().list().count()));
    world_.saveGraphics();
}

void MediaEditorWindow::closeEvent(QCloseEvent* event) {
    // Sounds are saved before graphics. If the graphics save throws, the sounds file is already
    // written. Answering No closes without saving.
    if (world_.listsChanged() && askYesNo("Save changes?")) {
        try {
            world_.saveSounds();
            world_.saveGraphics();
        } catch (const std::exception& error) {
            // Nothing is lost: the editor stays open with its changes for another try.
            sync();
            showError(QString::fromLocal8Bit(error.what()));
            event->ignore();
            return;
        }
    }
    // Playback is stopped before the application quits.
    player_.stop();
    event->accept();
    // Closing the editor ends the whole program, the same as closing the chooser does.
    QApplication::quit();
}

} // namespace mediasmith
