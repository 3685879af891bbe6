/*
 * Builds the four level dialogs on a shared base that is frameless, modal and kept on top, with a
 * raised panel, a large centred title and a row holding OK and an optional Cancel. Each dialog is
 * filled by its prepare before it is shown. The map-size and properties dialogs write each change
 * to a control straight into the commands' MapSizeChoice or the editor's values. Load and number
 * pass the chosen entry or number only when OK is pressed. OK and Cancel call into LevelCommands,
 * which hides the dialog. Level text is converted between CP-1252 bytes and QString here.
 */
#include "cavesmith/leveldialogs.h"

#include "platform/cp1252.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QSlider>
#include <QToolButton>
#include <QVBoxLayout>

namespace cavesmith {

// ---- the common frame ----

LevelDialogBase::LevelDialogBase(const QString& objectName, const QString& title, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint) {
    setObjectName(objectName);
    setWindowTitle(title);
    // Being modal and shown with show() rather than exec() lets the dialog block other windows
    // while the caller returns at once. That is what lets the commands end and wait for OK.
    setModal(true);
    // Without a window frame, a raised panel edges the dialog.
    auto* outer = new QVBoxLayout(this);
    // The zero outer margin lets the raised panel run to the dialog's edge, where it stands in for
    // the missing window frame.
    outer->setContentsMargins(0, 0, 0, 0);
    auto* panel = new QFrame(this);
    panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
    panel->setLineWidth(2);
    outer->addWidget(panel);
    body_ = new QVBoxLayout(panel);
    body_->setContentsMargins(14, 10, 14, 12);
    auto* heading = new QLabel(title, panel);
    heading->setObjectName("title");
    QFont large = heading->font();
    large.setPointSize(14);
    large.setBold(true);
    heading->setFont(large);
    heading->setAlignment(Qt::AlignHCenter);
    body_->addWidget(heading);
}

void LevelDialogBase::addButtons(bool cancel) {
    auto* row = new QHBoxLayout;
    row->addStretch();
    auto* ok = new QPushButton("OK");
    // As the default button, OK is pressed by Enter.
    ok->setDefault(true);
    row->addWidget(ok);
    // The virtual okPressed call lets each dialog route OK to its own command.
    connect(ok, &QPushButton::clicked, this, [this] { okPressed(); });
    if (cancel) {
        auto* no = new QPushButton("Cancel");
        row->addWidget(no);
        connect(no, &QPushButton::clicked, this, [this] { cancelPressed(); });
    }
    row->addStretch();
    body_->addLayout(row);
}

void LevelDialogBase::showOver(QWidget* owner) {
    // adjustSize comes first so that width() and height() are final. For example, an owner centred
    // at (400,300) and a 200x100 dialog give a top-left of (300,250).
    adjustSize();
    if (owner != nullptr)
        move(owner->geometry().center() - QPoint(width() / 2, height() / 2));
    show();
    // Raising and activating gives the frameless, always-on-top dialog the keyboard focus.
    raise();
    activateWindow();
}

// ---- map size ----

// The preview of the new map: 2X x 2Y pixels, teal cross-hatched, edged in green.
class PreviewRectangle : public QWidget {
public:
    explicit PreviewRectangle(QWidget* parent) : QWidget(parent) {
        setObjectName("preview");
        // The widget is fixed at the largest preview so the layout does not jump as the sliders
        // move. The 4 extra pixels leave room for the 3-pixel pen around a rectangle drawn from
        // (2,2).
        setFixedSize(2 * worlddata::kMaxMapWidth + 4, 2 * worlddata::kMaxMapHeight + 4);
    }
    void setPreviewSize(int width, int height) {
        size_ = {width, height};
        update();
    }
    QSize previewSize() const { return size_; }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setPen(QPen(QColor(0, 128, 0), 3));
        painter.setBrush(QBrush(QColor(0, 128, 128), Qt::DiagCrossPattern));
        // With a pen, Qt's drawRect covers one pixel more than the given width and height, so one
        // is taken off each.
        painter.drawRect(2, 2, size_.width() - 1, size_.height() - 1);
    }

private:
    QSize size_;
};

MapSizeDialog::MapSizeDialog(LevelCommands& commands, QWidget* parent)
    : LevelDialogBase("mapsizedialog", "Enter Map Size", parent), commands_(commands) {
    // Each call adds a caption label and a slider, hands the label back through the reference and
    // connects the slider to sizesChanged.
    auto slider = [this](const char* name, int lowest, int highest, QLabel*& label) {
        label = new QLabel(this);
        label->setObjectName(QString(name) + "label");
        auto* s = new QSlider(Qt::Horizontal, this);
        s->setObjectName(name);
        s->setRange(lowest, highest);
        s->setMinimumWidth(200);
        body()->addWidget(label);
        body()->addWidget(s);
        connect(s, &QSlider::valueChanged, this, [this] { sizesChanged(); });
        return s;
    };
    sizeX_ = slider("mapx", worlddata::kMinMapWidth, worlddata::kMaxMapWidth, labelX_);
    sizeY_ = slider("mapy", worlddata::kMinMapHeight, worlddata::kMaxMapHeight, labelY_);
    preview_ = new PreviewRectangle(this);
    body()->addWidget(preview_, 0, Qt::AlignHCenter);
    body()->addWidget(new QLabel("Fill with", this));
    fill_ = new QComboBox(this);
    fill_->setObjectName("fillbox");
    body()->addWidget(fill_);
    // The combo index goes straight into the choice's selected field.
    connect(fill_, &QComboBox::currentIndexChanged, this, [this](int index) { commands_.mapSize().selected = index; });
    addButtons(true);
}

void MapSizeDialog::prepare() {
    const MapSizeChoice& choice = commands_.mapSize();
    {
        // The signals are blocked while loading. Otherwise setting sizeX would run sizesChanged,
        // which would copy the old sizeY slider value into the choice before sizeY is set, and
        // clear() would overwrite selected.
        const QSignalBlocker blockX(sizeX_), blockY(sizeY_), blockFill(fill_);
        sizeX_->setValue(choice.sizeX);
        sizeY_->setValue(choice.sizeY);
        fill_->clear();
        for (const MapSizeChoice::FillEntry& entry : choice.fill)
            fill_->addItem(platform::fromCp1252(entry.name));
        fill_->setCurrentIndex(choice.selected);
    }
    // One call after unblocking updates the labels and the preview. It also writes back any value
    // the slider clamped to its range.
    sizesChanged();
}

void MapSizeDialog::sizesChanged() {
    MapSizeChoice& choice = commands_.mapSize();
    choice.sizeX = sizeX_->value();
    choice.sizeY = sizeY_->value();
    labelX_->setText(QString::fromStdString(choice.xLabel()));
    labelY_->setText(QString::fromStdString(choice.yLabel()));
    preview_->setPreviewSize(choice.previewWidth(), choice.previewHeight());
}

// ---- properties ----

PropertiesDialog::PropertiesDialog(LevelCommands& commands, LevelEditor& editor, QWidget* parent)
    : LevelDialogBase("propertiesdialog", "Level Properties", parent), commands_(commands), editor_(editor) {
    timeLabel_ = new QLabel(this);
    // Time and diamonds get up/down buttons; pace is a plain slider with its own row of captions.
    time_ = addSlider("time", 1, kMaxTime, timeLabel_, true);
    diamondsLabel_ = new QLabel(this);
    diamonds_ = addSlider("diamonds", 1, kMaxDiamonds, diamondsLabel_, true);

    auto* paceRow = new QHBoxLayout;
    paceRow->addWidget(new QLabel("Faster", this));
    pace_ = new QSlider(Qt::Horizontal, this);
    pace_->setObjectName("pace");
    pace_->setRange(kMinPace, kMaxPace);
    // A page step of 1 makes a click on the groove move pace by a single step.
    pace_->setPageStep(1);
    paceRow->addWidget(pace_, 1);
    paceRow->addWidget(new QLabel("Slower", this));
    body()->addLayout(paceRow);
    paceLabel_ = new QLabel(this);
    paceLabel_->setObjectName("pacecaption");
    body()->addWidget(paceLabel_);
    connect(pace_, &QSlider::valueChanged, this, [this] { valuesChanged(); });

    auto field = [this](const char* name, const char* caption) {
        body()->addWidget(new QLabel(caption, this));
        auto* edit = new QLineEdit(this);
        edit->setObjectName(name);
        body()->addWidget(edit);
        // Every keystroke in a field goes through valuesChanged to the editor.
        connect(edit, &QLineEdit::textChanged, this, [this] { valuesChanged(); });
        return edit;
    };
    name_ = field("cavename", "Cave Name :");
    author_ = field("author", "Author :");
    intermission_ = new QCheckBox("intermission", this);
    intermission_->setObjectName("intermission");
    body()->addWidget(intermission_);
    connect(intermission_, &QCheckBox::toggled, this, [this] { valuesChanged(); });
    // The dialog has OK only, and cancelPressed also confirms, because the values are already
    // applied.
    addButtons(false);
    setMinimumWidth(320);
}

QSlider* PropertiesDialog::addSlider(const char* name, int lowest, int highest, QLabel* label, bool withSpin) {
    label->setObjectName(QString(name) + "label");
    body()->addWidget(label);
    auto* row = new QHBoxLayout;
    auto* slider = new QSlider(Qt::Horizontal, this);
    slider->setObjectName(name);
    slider->setRange(lowest, highest);
    row->addWidget(slider, 1);
    if (withSpin) {
        // The up/down button moves the slider by one within its range.
        auto* buttons = new QVBoxLayout;
        buttons->setSpacing(0);
        for (const bool up : {true, false}) {
            auto* button = new QToolButton(this);
            button->setObjectName(QString(name) + (up ? "up" : "down"));
            button->setArrowType(up ? Qt::UpArrow : Qt::DownArrow);
            button->setFixedSize(18, 11);
            button->setAutoRepeat(true);
            buttons->addWidget(button);
            // setValue keeps to the slider's range, so at either end the button does nothing.
            // Auto-repeat lets a held button step on.
            connect(button, &QToolButton::clicked, slider, [slider, up] { slider->setValue(slider->value() + (up ? 1 : -1)); });
        }
        row->addLayout(buttons);
    }
    body()->addLayout(row);
    connect(slider, &QSlider::valueChanged, this, [this] { valuesChanged(); });
    return slider;
}

void PropertiesDialog::prepare() {
    const LevelValues& values = editor_.level().values;
    // preparing_ is used instead of signal blockers so that each setValue still updates the
    // labels. valuesChanged does not then push a half-loaded mix of old and new controls into the
    // editor, which would mark the level changed.
    preparing_ = true;
    time_->setValue(values.time);
    diamonds_->setValue(values.diamonds);
    pace_->setValue(values.pace);
    name_->setText(platform::fromCp1252(values.name));
    author_->setText(platform::fromCp1252(values.author));
    intermission_->setChecked(values.intermission);
    preparing_ = false;
    // The labels are set once more at the end, because setValue emits nothing when a control
    // already holds the value.
    showLabels();
}

void PropertiesDialog::showLabels() {
    timeLabel_->setText(QString("Time : %1").arg(time_->value()));
    diamondsLabel_->setText(QString("Diamonds to win : %1").arg(diamonds_->value()));
    paceLabel_->setText(QString::fromStdString(paceCaption(pace_->value())));
}

void PropertiesDialog::valuesChanged() {
    showLabels();
    if (preparing_)
        return;
    // The values are rebuilt from every control. setValues does nothing when they equal the
    // level's current values.
    LevelValues values;
    values.time = time_->value();
    values.diamonds = diamonds_->value();
    values.pace = pace_->value();
    values.name = platform::toCp1252(name_->text());
    values.author = platform::toCp1252(author_->text());
    values.intermission = intermission_->isChecked();
    editor_.setValues(values);
}

// ---- load ----

LoadDialog::LoadDialog(LevelCommands& commands, QWidget* parent)
    : LevelDialogBase("loaddialog", "Load Level", parent), commands_(commands) {
    list_ = new QListWidget(this);
    list_->setObjectName("levellist");
    list_->setMinimumSize(200, 180);
    body()->addWidget(list_);
    // A double-click counts as OK.
    connect(list_, &QListWidget::itemDoubleClicked, this, [this] { okPressed(); });
    addButtons(true);
}

void LoadDialog::prepare() {
    list_->clear();
    for (const std::string& entry : commands_.loadEntries())
        list_->addItem(QString::fromStdString(entry));
    // Selecting the first row lets OK work without a click; an empty list has no current item.
    list_->setCurrentRow(0);
}

void LoadDialog::okPressed() {
    const QListWidgetItem* item = list_->currentItem();
    // With no current item, kNoLevels is passed as the entry, so loadConfirmed takes the same path
    // as for that text.
    commands_.loadConfirmed(item != nullptr ? item->text().toStdString() : std::string(kNoLevels));
}

// ---- number ----

NumberDialog::NumberDialog(LevelCommands& commands, QWidget* parent)
    : LevelDialogBase("numberdialog", "Select Number for Level to Save", parent), commands_(commands) {
    // The label is set here because setValue(1) on a slider already at its minimum of 1 emits no
    // valueChanged.
    label_ = new QLabel(QString::fromStdString(numberLabel(1)), this);
    label_->setObjectName("numberlabel");
    body()->addWidget(label_);
    number_ = new QSlider(Qt::Horizontal, this);
    number_->setObjectName("number");
    number_->setRange(1, worlddata::kMaxLevel);
    number_->setValue(1);
    body()->addWidget(number_);
    connect(number_, &QSlider::valueChanged, this,
            [this](int value) { label_->setText(QString::fromStdString(numberLabel(value))); });
    addButtons(true);
}

// The bare slider value is passed on; numberConfirmed formats it and checks for existing files.
void NumberDialog::okPressed() { commands_.numberConfirmed(number_->value()); }

} // namespace cavesmith
