/*
 * Builds the "Objects" page widget as a view over an ObjectPage (page_), which holds the editing
 * rules. Each input handler calls one page_ method. When that method returns an ObjectView, render
 * fills every widget from it with signals held back, and renderAndList also rebuilds the object
 * selector first. page_ exists only after load, so every handler checks it first. Which controls
 * are enabled comes from the view's control set and whether an object is selected. Number boxes
 * are stored on each key release, and the cleaned text is written back. The four event rows take
 * the effect and sound selected in the lists at the bottom. Messages returned by page_ are shown
 * as information boxes.
 */
#include "obsmith/window/objectspage.h"

#include "obsmith/window/eventrow.h"
#include "platform/editorkit/messages.h"

#include <QButtonGroup>
#include <QEvent>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace obsmith {

namespace {

// One check box: the flag it sets, the control whose presence in a type's layout enables it, and
// its object name and caption.
struct FlagBox {
    Flag flag;
    Control control;
    const char* objectName;
    const char* caption;
};

// Entry i sits at row i / 2, column i % 2 of the check box grid; Hot (entry 9) goes to row 4,
// column 1. The three Destroyable flags share one control, so they are enabled together.
constexpr std::array<FlagBox, kFlags> kFlagBoxes = {{
    {Flag::CanFall, Control::CanFall, "obj_canfall", "Can Fall"},
    {Flag::SideFall, Control::SideFall, "obj_sidefall", "Side Fall"},
    {Flag::FallRound, Control::FallRound, "obj_fallround", "Fall Round"},
    {Flag::Pushable, Control::Pushable, "obj_pushable", "Pushable"},
    {Flag::DeathOnContact, Control::DeathOnContact, "obj_deathoncontact", "Death on Contact"},
    {Flag::DeathOnHit, Control::DeathOnHit, "obj_deathonhit", "Death on Hit"},
    {Flag::Destroyable1, Control::Destroyable, "obj_destr1", "Destr. Exp1"},
    {Flag::Destroyable2, Control::Destroyable, "obj_destr2", "Destr. Exp 2"},
    {Flag::Destroyable3, Control::Destroyable, "obj_destr3", "Destr. Exp 3"},
    {Flag::Hot, Control::Hot, "obj_hot", "Hot"},
    {Flag::BangOnFall, Control::BangOnFall, "obj_bangonfall", "Bang on Fall"},
    {Flag::ActiveOnFall, Control::ActiveOnFall, "obj_activeonfall", "Active on Fall"},
    {Flag::ActiveOnPickup, Control::ActiveOnPickup, "obj_activeonpickup", "Active on PIckup"},
    {Flag::HeadToLeft, Control::HeadToLeft, "obj_headtoleft", "Head to Left"},
}};

// Entry i is the control that enables number box i, so this table must follow the NumberBox order
// that render loops over.
constexpr std::array<Control, kNumberBoxes> kNumberControls = {
    Control::Delay,      Control::Ratio,     Control::FullTime, Control::Activate, Control::Spawn,    Control::ClosedSpawn,
    Control::Transform,  Control::UpDiamonds, Control::UpLives, Control::UpTime,   Control::UpScore1, Control::UpScore2};

// The range includes both ends: numberItems(0, 4) gives "0" to "4", so a radius row equals its
// value, while for numberItems(1, 3) row 0 is "1".
QStringList numberItems(int first, int last) {
    QStringList items;
    for (int i = first; i <= last; ++i)
        items << QString::number(i);
    return items;
}

QToolButton* arrowButton(const QString& objectName, Qt::ArrowType arrow, QWidget* parent) {
    auto* button = new QToolButton(parent);
    button->setObjectName(objectName);
    button->setArrowType(arrow);
    button->setFixedSize(18, 12);
    return button;
}

} // namespace

ObjectsPage::ObjectsPage(EditorContext& context, QPushButton* borderButton, QWidget* parent)
    : QWidget(parent), context_(context), border_(borderButton) {
    auto* top = new QHBoxLayout;
    top->addWidget(buildSelector());
    top->addWidget(buildAnimation());
    top->addWidget(buildProperties(), 1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top, 1);
    layout->addWidget(buildEvents());
    // connectInputs runs after every build step because it connects widgets those steps create.
    connectInputs();
}

ObjectsPage::~ObjectsPage() = default;

QWidget* ObjectsPage::buildSelector() {
    auto* box = new QWidget(this);
    selector_ = namedList("obj", box);
    selector_->setMinimumWidth(170);
    auto* add = namedButton("obj_add", "Add", box);
    auto* duplicate = namedButton("obj_dublicate", "Dublicate", box);
    auto* remove = namedButton("obj_del", "Del", box);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(add);
    buttons->addWidget(duplicate);
    buttons->addWidget(remove);
    auto* layout = new QVBoxLayout(box);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(selector_, 1);
    layout->addLayout(buttons);

    connect(add, &QPushButton::clicked, this, [this] {
        // When add or duplicate returns false, nothing changed, so nothing is redrawn.
        if (page_ && page_->add())
            renderAndList(page_->view());
    });
    connect(duplicate, &QPushButton::clicked, this, [this] {
        if (page_ && page_->duplicate())
            renderAndList(page_->view());
    });
    connect(remove, &QPushButton::clicked, this, &ObjectsPage::deletePressed);
    return box;
}

QWidget* ObjectsPage::buildAnimation() {
    auto* box = new QWidget(this);
    box->setFixedWidth(270);
    name_ = new QLineEdit(box);
    name_->setObjectName("obj_name");
    name_->setMaxLength(255);
    type_ = namedChoice("obj_type", {}, box);
    for (const char* type : kTypeChoices)
        type_->addItem(type);

    // The single "1" is only a start value; render rebuilds the items for each object.
    variant_ = namedChoice("obj_var", {"1"}, box);
    variantUp_ = arrowButton("obj_varup", Qt::UpArrow, box);
    variantDown_ = arrowButton("obj_vardown", Qt::DownArrow, box);
    auto* spin = new QVBoxLayout;
    spin->setSpacing(0);
    spin->addWidget(variantUp_);
    spin->addWidget(variantDown_);
    auto* variantRow = new QHBoxLayout;
    variantRow->addWidget(variant_, 1);
    variantRow->addLayout(spin);

    stat_ = new QGroupBox("Stat", box);
    stat_->setObjectName("obj_stat");
    statOff_ = new QRadioButton("Off", stat_);
    statOff_->setObjectName("obj_stat_off");
    statOn_ = new QRadioButton("On", stat_);
    statOn_->setObjectName("obj_stat_on");
    statOff_->setChecked(true);
    auto* statLayout = new QHBoxLayout(stat_);
    statLayout->setContentsMargins(6, 2, 6, 2);
    statLayout->addWidget(statOff_);
    statLayout->addWidget(statOn_);

    speed_ = new TrackBar("obj_speed", 1, 15, box);
    steps_ = new TrackBar("obj_steps", 1, 15, box);
    pictures_ = namedList("obj_anipic", box);
    setPicture_ = namedButton("obj_v", "V", box);
    blankPicture_ = namedButton("obj_blank", "Blank", box);
    auto* pictureButtons = new QVBoxLayout;
    pictureButtons->addWidget(setPicture_);
    pictureButtons->addWidget(blankPicture_);
    pictureButtons->addStretch();
    auto* pictureRow = new QHBoxLayout;
    pictureRow->addWidget(pictures_, 1);
    pictureRow->addLayout(pictureButtons);

    earthChoice_ = namedChoice("obj_earthchoose", {}, box);
    // The twelve items go direction by direction: index 0 is "Left1" and index 4 is "Right2".
    for (const char* direction : {"Left", "Right", "Up", "Down"})
        for (int i = 1; i <= 3; ++i)
            earthChoice_->addItem(QString("%1%2").arg(direction).arg(i));
    earthChoice_->setFixedWidth(72);
    earthPicture_ = slotText("obj_earth", box);
    setEarthPicture_ = namedButton("obj_earthset", "<", box);
    auto* earthRow = new QHBoxLayout;
    earthRow->addWidget(earthChoice_);
    earthRow->addWidget(earthPicture_, 1);
    earthRow->addWidget(setEarthPicture_);

    auto* form = new QFormLayout(box);
    form->setContentsMargins(0, 0, 0, 0);
    form->addRow("Entry Name", name_);
    form->addRow("Type", type_);
    form->addRow("Var", variantRow);
    form->addRow(stat_);
    form->addRow("Speed", speed_);
    form->addRow("Steps", steps_);
    form->addRow(new QLabel("Ani Pics", box));
    form->addRow(pictureRow);
    form->addRow("Earth Pic", earthRow);
    return box;
}

QWidget* ObjectsPage::buildProperties() {
    auto* box = new QWidget(this);
    auto* checks = new QGridLayout;
    for (int i = 0; i < kFlags; ++i) {
        const FlagBox& info = kFlagBoxes[static_cast<std::size_t>(i)];
        auto* check = new QCheckBox(info.caption, box);
        check->setObjectName(info.objectName);
        // flags_ is indexed by the flag's value, not by table position, so render can find a box
        // from its flag alone.
        flags_[static_cast<std::size_t>(info.flag)] = check;
        checks->addWidget(check, i / 2, i % 2);
        // clicked fires only on user clicks. The flag is stored without a render, because the
        // check box already shows the new state.
        connect(check, &QCheckBox::clicked, this, [this, flag = info.flag](bool on) {
            if (page_)
                page_->setFlag(flag, on);
        });
    }
    radius_ = namedChoice("obj_radius", numberItems(0, 4), box);
    expType_ = namedChoice("obj_exptype", numberItems(1, 3), box);
    heavyness_ = namedChoice("obj_heavyness", numberItems(1, 5), box);
    auto* choices = new QFormLayout;
    choices->addRow("Radius", radius_);
    choices->addRow("Exp Type", expType_);
    choices->addRow("Heavyness", heavyness_);

    auto* numbers = new QGridLayout;
    for (int i = 0; i < kNumberBoxes; ++i) {
        const NumberBoxInfo& info = numberBoxInfo(static_cast<NumberBox>(i));
        auto* text = new QLineEdit(box);
        text->setObjectName(info.objectName);
        text->setMaxLength(info.maxLength);
        text->setMaximumWidth(56);
        // The page filters the events of each number box, so every key release in any of them
        // stores all twelve numbers through eventFilter.
        text->installEventFilter(this);
        numbers_[static_cast<std::size_t>(i)] = text;
        // Two boxes share a grid row, each as a label and a text pair: box 3 goes to row 1, label
        // in column 2 and text in column 3.
        numbers->addWidget(new QLabel(info.label, box), i / 2, (i % 2) * 2);
        numbers->addWidget(text, i / 2, (i % 2) * 2 + 1);
    }

    auto* layout = new QVBoxLayout(box);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addLayout(checks);
    layout->addLayout(choices);
    layout->addLayout(numbers);
    layout->addStretch();
    return box;
}

QWidget* ObjectsPage::buildEvents() {
    auto* box = new QGroupBox("Events", this);
    auto* rows = new QVBoxLayout;
    // Groups are numbered 1 to 4 for page_ calls and stored at index g - 1 in events_.
    for (int g = 1; g <= kEventGroups; ++g) {
        const QString n = QString::number(g);
        auto* row = new EventRow({"on_label" + n, "on_sfx" + n, "on_sound" + n, "on_addsfx" + n, "on_addsound" + n,
                                  "on_play" + n, "on_var" + n, "on_blank" + n},
                                 kNotInUse, "Sfx", "Sound", box);
        events_[static_cast<std::size_t>(g - 1)] = row;
        rows->addWidget(row);
        connect(row, &EventRow::addEffectPressed, this, [this, g] {
            const std::string effect = selectedItem(effects_);
            // An empty name means no effect is selected, so nothing is assigned.
            if (page_ && !effect.empty()) {
                page_->assignEffect(g, effect);
                render(page_->view());
            }
        });
        connect(row, &EventRow::addSoundPressed, this, [this, g] { assignSound(g); });
        connect(row, &EventRow::variantsChosen, this, [this, g](int r) { chooseVariants(g, r); });
        connect(row, &EventRow::blankPressed, this, [this, g] {
            if (page_) {
                page_->blankEvent(g);
                render(page_->view());
            }
        });
        connect(row, &EventRow::playPressed, this, [this, g] {
            // Without page_, or when page_ gives no sample for the group, nothing is played.
            const std::string sample = page_ ? page_->sampleToPlay(g) : std::string();
            if (!sample.empty())
                context_.play(sample);
        });
    }
    // The lambdas above read effects_ and sounds_ only when clicked, so creating the lists after
    // the rows is enough.
    effects_ = namedList("objsfxlist", box);
    sounds_ = namedList("objsoundlist", box);
    effects_->setFixedWidth(130);
    sounds_->setFixedWidth(130);
    auto* effectColumn = new QVBoxLayout;
    effectColumn->addWidget(new QLabel("Avaialbe Sfx", box));
    effectColumn->addWidget(effects_);
    auto* soundColumn = new QVBoxLayout;
    soundColumn->addWidget(new QLabel("Avaialbe Sounds", box));
    soundColumn->addWidget(sounds_);
    auto* layout = new QHBoxLayout(box);
    layout->addLayout(rows, 1);
    layout->addLayout(effectColumn);
    layout->addLayout(soundColumn);
    box->setFixedHeight(170);
    return box;
}

void ObjectsPage::connectInputs() {
    connect(selector_, &QListWidget::currentRowChanged, this, [this](int row) {
        // A row of -1 (no selection) is ignored.
        if (page_ && row >= 0)
            render(page_->selectRow(row));
    });
    connect(name_, &QLineEdit::textEdited, this, [this](const QString& text) {
        if (!page_)
            return;
        // The name is stored and only the selector is rebuilt, so the item text follows the typing
        // while the name field is not refilled under the cursor.
        page_->setName(stored(text));
        fillSelector();
    });
    connect(type_, &QComboBox::activated, this, [this](int choice) {
        if (page_)
            render(page_->setType(choice));
    });
    connect(variant_, &QComboBox::activated, this, [this](int row) {
        if (page_)
            render(page_->chooseVariant(row));
    });
    connect(variantUp_, &QToolButton::clicked, this, [this] {
        if (page_)
            render(page_->spinVariants(true));
    });
    connect(variantDown_, &QToolButton::clicked, this, [this] {
        if (page_)
            render(page_->spinVariants(false));
    });
    connect(statOff_, &QRadioButton::clicked, this, [this] {
        if (page_)
            render(page_->setStat(false));
    });
    connect(statOn_, &QRadioButton::clicked, this, [this] {
        if (page_)
            render(page_->setStat(true));
    });
    connect(speed_, &TrackBar::valueChanged, this, [this](int value) {
        // Speed and steps are stored without a render; the track bar already shows its value.
        if (page_)
            page_->setSpeed(value);
    });
    connect(steps_, &TrackBar::valueChanged, this, [this](int value) {
        if (page_)
            page_->setSteps(value);
    });
    connect(pictures_, &QListWidget::currentRowChanged, this, [this](int row) {
        // Choosing a picture row only tells page_ which row ">" and "Blank" will replace.
        if (page_)
            page_->choosePictureRow(row);
    });
    connect(setPicture_, &QPushButton::clicked, this, [this] {
        const std::string picture = context_.selectedGraphic();
        // Nothing is set while no graphic is selected in the window's shared list.
        if (page_ && !picture.empty())
            render(page_->setPicture(picture));
    });
    connect(blankPicture_, &QPushButton::clicked, this, [this] {
        if (page_)
            render(page_->setPicture("blank"));
    });
    connect(earthChoice_, &QComboBox::activated, this, [this](int choice) {
        if (page_)
            render(page_->chooseEarthPicture(choice));
    });
    connect(setEarthPicture_, &QPushButton::clicked, this, [this] {
        const std::string picture = context_.selectedGraphic();
        if (page_ && !picture.empty())
            render(page_->setEarthPicture(picture));
    });
    connect(radius_, &QComboBox::activated, this, [this](int row) {
        if (page_)
            page_->setRadius(row);
    });
    connect(expType_, &QComboBox::activated, this, [this](int row) {
        if (page_)
            page_->setExplosionType(row);
    });
    connect(heavyness_, &QComboBox::activated, this, [this](int row) {
        if (page_)
            page_->setHeavyness(row);
    });
    // The border button belongs to the window's side column, but its click is handled here,
    // against the object shown.
    connect(border_, &QPushButton::clicked, this, [this] {
        if (page_)
            render(page_->setAsBorder());
    });
}

bool ObjectsPage::eventFilter(QObject* watched, QEvent* event) {
    // Each key release in a number box triggers storeNumbers, and the event then goes on to the
    // base class handling.
    if (event->type() == QEvent::KeyRelease)
        storeNumbers();
    return QWidget::eventFilter(watched, event);
}

void ObjectsPage::load() {
    // Each load replaces page_ with a new ObjectPage over the open world's objects. The sound list
    // shows only the first listedSoundCount sounds.
    page_ = std::make_unique<ObjectPage>(context_.world().objects());
    const EditorWorld& world = context_.world();
    std::vector<std::string> sounds;
    for (int i = 0; i < world.listedSoundCount(); ++i)
        sounds.push_back(world.sounds().entry(i).name);
    setItems(sounds_, sounds);
    renderAndList(page_->show());
}

void ObjectsPage::refresh() {
    // Before the first load there is nothing to refresh.
    if (!page_)
        return;
    // The object list is re-read from the world before the view is shown, so objects changed
    // elsewhere appear.
    page_->refreshList();
    renderAndList(page_->show());
}

void ObjectsPage::setEffectNames(const std::vector<std::string>& names) {
    setItems(effects_, names);
    // The first effect is selected when there is one, so a ">" press has something to assign.
    selectRow(effects_, names.empty() ? -1 : 0);
}

void ObjectsPage::fillSelector() {
    std::vector<std::string> items;
    // The selector rows come from page_, so this must run only after load; its callers check page_
    // or run from load.
    for (int row = 0; row < page_->rowCount(); ++row)
        items.push_back(page_->itemText(row));
    setItems(selector_, items);
    selectRow(selector_, page_->selectedRow());
}

void ObjectsPage::renderAndList(const ObjectView& view) {
    fillSelector();
    render(view);
}

void ObjectsPage::render(const ObjectView& view) {
    // Every input is filled with its change signals held back: filling is not an edit.
    std::vector<QObject*> inputs = {selector_, name_, type_, variant_, statOff_, statOn_, pictures_, earthChoice_,
                                    radius_, expType_, heavyness_};
    inputs.insert(inputs.end(), flags_.begin(), flags_.end());
    inputs.insert(inputs.end(), numbers_.begin(), numbers_.end());
    // The blockers live until render returns, and destroying the vector restores every input's
    // signals. The track bars are not in the list because setValueQuietly blocks them itself, and
    // showSlot does the same for the event rows.
    std::vector<std::unique_ptr<QSignalBlocker>> blockers;
    for (QObject* input : inputs)
        blockers.push_back(std::make_unique<QSignalBlocker>(input));

    // A control is enabled only when an object is selected and the object's control set contains
    // it.
    auto enabled = [&view](Control control) { return view.selected && has(view.enabled, control); };
    selector_->setCurrentRow(page_->selectedRow());
    name_->setText(shown(view.name));
    name_->setEnabled(view.selected);
    type_->setCurrentIndex(view.typeChoice);
    // When the type is not one of the drop-down's choices, typeChoice can be -1, and the
    // placeholder then shows the type's own text.
    type_->setPlaceholderText(shown(view.typeText));
    type_->setEnabled(enabled(Control::Type));

    // The variant items are rebuilt per object: variantItems 3 gives "1", "2" and "3".
    variant_->clear();
    for (int i = 1; i <= view.variantItems; ++i)
        variant_->addItem(QString::number(i));
    variant_->setCurrentIndex(view.variantRow);
    for (QWidget* control : {static_cast<QWidget*>(variant_), static_cast<QWidget*>(variantUp_),
                             static_cast<QWidget*>(variantDown_)})
        control->setEnabled(enabled(Control::Variant));
    (view.statOn ? statOn_ : statOff_)->setChecked(true);
    stat_->setEnabled(enabled(Control::Stat));

    speed_->setValueQuietly(view.speed);
    steps_->setValueQuietly(view.steps);
    for (QWidget* control : {static_cast<QWidget*>(speed_), static_cast<QWidget*>(steps_),
                             static_cast<QWidget*>(pictures_), static_cast<QWidget*>(setPicture_),
                             static_cast<QWidget*>(blankPicture_)})
        control->setEnabled(view.selected);
    // The picture list is rebuilt each time, and pictureRow chooses the row that ">" and "Blank"
    // will replace.
    pictures_->clear();
    for (const std::string& picture : view.pictures)
        pictures_->addItem(shown(picture));
    pictures_->setCurrentRow(view.pictureRow);

    earthChoice_->setCurrentIndex(view.earthChoice);
    earthPicture_->setText(shown(view.earthPicture));
    for (QWidget* control : {static_cast<QWidget*>(earthChoice_), static_cast<QWidget*>(earthPicture_),
                             static_cast<QWidget*>(setEarthPicture_)})
        control->setEnabled(enabled(Control::EarthPictures));

    for (const FlagBox& info : kFlagBoxes) {
        QCheckBox* check = flags_[static_cast<std::size_t>(info.flag)];
        check->setChecked(view.flags[static_cast<std::size_t>(info.flag)]);
        check->setEnabled(enabled(info.control));
    }
    radius_->setCurrentIndex(view.radiusRow);
    radius_->setEnabled(enabled(Control::Radius));
    expType_->setCurrentIndex(view.expTypeRow);
    expType_->setEnabled(enabled(Control::ExpType));
    heavyness_->setCurrentIndex(view.heavynessRow);
    heavyness_->setEnabled(enabled(Control::Heavyness));
    for (int i = 0; i < kNumberBoxes; ++i) {
        numbers_[static_cast<std::size_t>(i)]->setText(QString::fromStdString(view.numbers[static_cast<std::size_t>(i)]));
        numbers_[static_cast<std::size_t>(i)]->setEnabled(enabled(kNumberControls[static_cast<std::size_t>(i)]));
    }

    for (int g = 0; g < kEventGroups; ++g) {
        const EventGroupView& group = view.events[static_cast<std::size_t>(g)];
        EventRow* row = events_[static_cast<std::size_t>(g)];
        row->setLabel(shown(group.label));
        row->showSlot(group.effect, group.sound, group.variantRow);
        // The whole row and its variant box are enabled separately, so a row can be usable while
        // its "Var" drop-down is not.
        row->setEnabled(group.enabled);
        row->setVariantBoxEnabled(group.variantBox);
    }

    border_->setText(shown(view.borderCaption));
    // The window's border button takes its caption from the view and is enabled only for types
    // whose layout has SetAsBorder.
    border_->setEnabled(enabled(Control::SetAsBorder));
}

void ObjectsPage::storeNumbers() {
    if (!page_)
        return;
    NumberTexts texts;
    for (int i = 0; i < kNumberBoxes; ++i)
        texts[static_cast<std::size_t>(i)] = numbers_[static_cast<std::size_t>(i)]->text().toStdString();
    // page_ returns the cleaned texts. Only boxes whose text changed are written back, so a box
    // that already held clean text keeps its cursor.
    const NumberTexts cleaned = page_->storeNumbers(texts);
    for (int i = 0; i < kNumberBoxes; ++i)
        if (cleaned[static_cast<std::size_t>(i)] != texts[static_cast<std::size_t>(i)])
            numbers_[static_cast<std::size_t>(i)]->setText(QString::fromStdString(cleaned[static_cast<std::size_t>(i)]));
}

void ObjectsPage::deletePressed() {
    if (!page_)
        return;
    // When page_ says the selected object cannot be deleted, an error box is shown and nothing is
    // asked.
    if (!page_->canDelete()) {
        editorkit::showError(context_.messageParent(), kCannotDeleteStartFinish);
        return;
    }
    // Deleting needs a Yes; any other answer leaves the object.
    if (editorkit::askYesNo(context_.messageParent(), kDeleteQuestion) != editorkit::Answer::Yes)
        return;
    page_->deleteSelected();
    renderAndList(page_->view());
}

void ObjectsPage::assignSound(int group) {
    const std::string sample = selectedItem(sounds_);
    if (!page_ || sample.empty())
        return;
    // The callback lets page_ check the open world for a sample name. page_ may return a message,
    // which is shown only after the page is redrawn.
    const auto message =
        page_->assignSound(group, sample, [this](const std::string& name) { return context_.world().hasSample(name); });
    render(page_->view());
    inform(message);
}

void ObjectsPage::chooseVariants(int group, int row) {
    if (!page_)
        return;
    const auto message = page_->chooseEventVariants(
        group, row, [this](const std::string& name) { return context_.world().hasSample(name); });
    // The widgets are redrawn before the message box opens, so the page shows the new state behind
    // it.
    render(page_->view());
    inform(message);
}

void ObjectsPage::inform(const std::optional<std::string>& message) {
    // No message means nothing is shown.
    if (message)
        editorkit::showInformation(context_.messageParent(), shown(*message));
}

} // namespace obsmith
