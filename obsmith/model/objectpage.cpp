/*
 * Keeps an editing page over the shared object table: a sorted list of the numbers in use, a
 * selected row into it, and page-only state (variant row, stat set, picture row, dig direction)
 * that picks which part of the selected object edits touch. Plain edits write into the selected
 * object and return. Edits that change what is enabled or listed call show, which rebuilds the
 * whole ObjectView from the object and the type's layout and caches it in view_. The event-group
 * edits read their labels from that cached view, so a show must run after each selection change
 * before them.
 */
#include "obsmith/model/objectpage.h"

#include <algorithm>
#include <stdexcept>

namespace obsmith {

namespace {

using worlddata::EventSlot;
using worlddata::ObjectDef;

// Names and picture names longer than this are cut to their first 255 characters before they are
// stored.
constexpr std::size_t kMaxName = 255;

// The field a plain check box stores into (`Def` is ObjectDef or const ObjectDef).
template <class Def>
auto& flagField(Def& def, Flag flag) {
    // Returns a reference, so the same switch serves reading in flagValue and writing in setFlag.
    // FallRound and HeadToLeft are stored as text and reach the throw, so both callers handle them
    // before calling here.
    switch (flag) {
    case Flag::CanFall: return def.canFall;
    case Flag::SideFall: return def.sideFall;
    case Flag::Pushable: return def.pushable;
    case Flag::DeathOnContact: return def.deathOnContact;
    case Flag::DeathOnHit: return def.deathOnHeadbut;
    case Flag::Destroyable1: return def.destroyableExp1;
    case Flag::Destroyable2: return def.destroyableExp2;
    case Flag::Destroyable3: return def.destroyableExp3;
    case Flag::Hot: return def.explosive;
    case Flag::BangOnFall: return def.onFall;
    case Flag::ActiveOnFall: return def.activeOnFall;
    case Flag::ActiveOnPickup: return def.activeOnPickup;
    default: break;
    }
    throw std::logic_error("this check box stores a text");
}

// FallRound reads as checked only for the exact text "round", and HeadToLeft only for "left"; any
// other text shows unchecked.
bool flagValue(const ObjectDef& def, Flag flag) {
    if (flag == Flag::FallRound)
        return def.fallType == "round";
    if (flag == Flag::HeadToLeft)
        return def.movingType == "left";
    return flagField(def, flag);
}

// The row of a drop-down whose items stand for first, first + 1, ...; -1 outside it.
int rowOf(int value, int first, int items) { return value >= first && value < first + items ? value - first : -1; }

// choice / 3 picks the direction and choice % 3 + 1 the picture within it. For example, choice 7
// gives 7 / 3 = 2, so picup, and 7 % 3 + 1 = 2, so picup[2]. Any choice from 9 upward lands on
// picdown.
worlddata::PictureRow& earthRow(ObjectDef& def, int choice) {
    switch (choice / 3) {
    case 0: return def.picleft;
    case 1: return def.picright;
    case 2: return def.picup;
    default: return def.picdown;
    }
}

} // namespace

// Builds the list at once, so rowCount and numberAt are valid as soon as the page exists; nothing
// is selected until show or selectRow.
ObjectPage::ObjectPage(worlddata::WorldObjects& world) : world_(world) { refreshList(); }

// Needs a row from 0 to rowCount() - 1; numberAt does no range check.
std::string ObjectPage::itemText(int row) const {
    const int number = numberAt(row);
    return std::to_string(number) + ". " + world_.objects[static_cast<std::size_t>(number)].name;
}

// Scans from kObjectStart to kMaxObjectNumber, so the rows stay in ascending number order.
void ObjectPage::refreshList() {
    const int before = rowCount();
    numbers_.clear();
    for (int n = worlddata::kObjectStart; n <= worlddata::kMaxObjectNumber; ++n)
        if (world_.objects[static_cast<std::size_t>(n)].exists)
            numbers_.push_back(n);
    // After a delete shortens the list, the selection moves back one row. With 5 rows and row 4
    // selected, removing one gives 4 rows and row 3. The clamp below then keeps the row within -1
    // to rowCount() - 1, which is -1 once the list is empty.
    if (rowCount() < before)
        --selectedRow_;
    selectedRow_ = std::clamp(selectedRow_, -1, rowCount() - 1);
}

// With no selection, selectedNumber() is 0, so callers check selectedRow_ first.
ObjectDef& ObjectPage::selected() { return world_.objects[static_cast<std::size_t>(selectedNumber())]; }
const ObjectDef& ObjectPage::selected() const { return world_.objects[static_cast<std::size_t>(selectedNumber())]; }

// A fresh show always returns the picture row to the first step.
const ObjectView& ObjectPage::show() {
    pictureRow_ = 0;
    return showKeepingPictureRow();
}

const ObjectView& ObjectPage::showKeepingPictureRow() {
    ObjectView view;
    // With no selection the last row is taken. Only an empty list leaves the default, unselected
    // view.
    if (selectedRow_ < 0)
        selectedRow_ = rowCount() - 1;
    if (selectedRow_ < 0) {
        view_ = view;
        return view_;
    }
    const int number = selectedNumber();
    ObjectDef& def = selected();
    view.selected = true;
    view.number = number;
    // Start and finish are shown by their fixed numbers whatever their stored type, so their
    // layouts come from those names.
    view.typeText = number == worlddata::kObjectStart    ? worlddata::type::start
                    : number == worlddata::kObjectFinish ? worlddata::type::finish
                                                         : def.type;
    const auto choice = std::find(kTypeChoices.begin(), kTypeChoices.end(), view.typeText);
    view.typeChoice = choice == kTypeChoices.end() ? -1 : static_cast<int>(choice - kTypeChoices.begin());
    view.name = def.name;

    const TypeLayout& layout = layoutOf(view.typeText);
    view.enabled = layout.controls;
    // A stored variant count below 1 is shown as one item. The kept variant row resets for
    // FirstItem layouts, or when it no longer fits the count.
    variantItems_ = std::max(1, def.aniVar);
    if (layout.variant == VariantMode::FirstItem || variantRow_ >= variantItems_)
        variantRow_ = 0;
    // Only layouts with StatMode::Keep let the open-animation set stay chosen; every other type
    // drops back to the normal set.
    if (layout.stat == StatMode::SetOff)
        statOn_ = false;
    view.variantItems = variantItems_;
    view.variantRow = variantRow_;
    view.statOn = statOn_;

    for (int g = 0; g < kEventGroups; ++g) {
        EventGroupView& group = view.events[static_cast<std::size_t>(g)];
        // A group with no label in the layout, or with no slot for that label, stays disabled with
        // its default view.
        if (layout.events[static_cast<std::size_t>(g)].empty())
            continue;
        group.label = layout.events[static_cast<std::size_t>(g)];
        const EventSlot* slot = eventSlot(def, g + 1, group.label);
        if (slot == nullptr)
            continue;
        group.enabled = true;
        group.variantBox = hasVariantBox(group.label);
        group.effect = slot->effect;
        group.sound = slot->sound;
        // The slot's variant count maps to a drop-down row. For example, 3 variants give row 2; 0
        // or fewer give row 0, and 10 or more give row 8.
        group.variantRow = std::clamp(int{slot->variants} - 1, 0, kMaxVariantItems - 1);
    }

    // A block already marked as border shows "Selected Border" and turns off its own Set as Border
    // button.
    const bool border = def.type == worlddata::type::block && def.border;
    view.borderCaption = border ? kSelectedBorder : kSetAsBorder;
    if (border)
        view.enabled.reset(static_cast<std::size_t>(Control::SetAsBorder));

    view.speed = statOn_ ? def.openAniSpeed : def.aniSpeed;
    view.steps = statOn_ ? def.openAniSteps : def.aniSteps;
    const worlddata::PictureTable& table = statOn_ ? def.openAniPic : def.aniPic;
    // variant() counts from 1, so view.pictures[0] shows step 1 of the table. The step index is
    // offset by one in the same way.
    const std::size_t v = static_cast<std::size_t>(std::min(variant(), worlddata::kMaxAniVariants));
    for (std::size_t s = 0; s < view.pictures.size(); ++s)
        view.pictures[s] = table[v][s + 1];
    view.pictureRow = pictureRow_;

    view.earthChoice = earthChoice_;
    // Same direction and index split as earthRow.
    view.earthPicture = earthRow(def, earthChoice_)[static_cast<std::size_t>(earthChoice_ % 3 + 1)];
    for (int f = 0; f < kFlags; ++f)
        view.flags[static_cast<std::size_t>(f)] = flagValue(def, static_cast<Flag>(f));
    // Radius rows start at value 0, while explosion type and heaviness rows start at value 1. For
    // example, explosionType 3 shows as row 2, and 4 shows as -1.
    view.radiusRow = rowOf(def.radius, 0, 5);
    view.expTypeRow = rowOf(def.explosionType, 1, 3);
    view.heavynessRow = rowOf(def.heavyness, 1, 5);
    view.numbers = numberBoxTexts(def);
    view_ = view;
    return view_;
}

const ObjectView& ObjectPage::selectRow(int row) {
    // -1 is allowed here, but show then moves the selection to the last row.
    selectedRow_ = std::clamp(row, -1, rowCount() - 1);
    return show();
}

const ObjectView& ObjectPage::chooseVariant(int row) {
    // The row is kept within the current variant count.
    variantRow_ = std::clamp(row, 0, variantItems_ - 1);
    return show();
}

const ObjectView& ObjectPage::setStat(bool on) {
    statOn_ = on;
    return show();
}

const ObjectView& ObjectPage::chooseEarthPicture(int choice) {
    earthChoice_ = std::clamp(choice, 0, kEarthPictureChoices - 1);
    return show();
}

void ObjectPage::setName(const std::string& name) {
    if (selectedRow_ < 0)
        return;
    // The list is rebuilt so its item text shows the new name. The count does not change, so the
    // selection stays.
    selected().name = name.substr(0, kMaxName);
    view_.name = selected().name;
    refreshList();
}

void ObjectPage::setSpeed(int speed) {
    if (selectedRow_ < 0)
        return;
    // The Stat box chooses whether speed and steps go to the open animation or the normal one.
    if (statOn_)
        selected().openAniSpeed = static_cast<std::int8_t>(speed);
    else
        selected().aniSpeed = speed;
}

void ObjectPage::setSteps(int steps) {
    if (selectedRow_ < 0)
        return;
    if (statOn_)
        selected().openAniSteps = static_cast<std::int8_t>(steps);
    else
        selected().aniSteps = static_cast<std::int8_t>(steps);
}

void ObjectPage::setFlag(Flag flag, bool on) {
    if (selectedRow_ < 0)
        return;
    if (flag == Flag::FallRound)
        selected().fallType = on ? "round" : "edge";
    else if (flag == Flag::HeadToLeft)
        selected().movingType = on ? "left" : "right";
    else
        flagField(selected(), flag) = on;
}

// Row -1, meaning nothing chosen in the drop-down, is ignored. The radius row is stored as it
// stands, while the next two store row + 1, the reverse of rowOf in show.
void ObjectPage::setRadius(int row) {
    if (selectedRow_ >= 0 && row >= 0)
        selected().radius = static_cast<std::int8_t>(row);
}

void ObjectPage::setExplosionType(int row) {
    if (selectedRow_ >= 0 && row >= 0)
        selected().explosionType = static_cast<std::int8_t>(row + 1);
}

void ObjectPage::setHeavyness(int row) {
    if (selectedRow_ >= 0 && row >= 0)
        selected().heavyness = static_cast<std::int8_t>(row + 1);
}

NumberTexts ObjectPage::storeNumbers(const NumberTexts& texts) {
    // Without a selection the texts come back unchanged and nothing is stored.
    if (selectedRow_ < 0)
        return texts;
    return storeNumberBoxes(selected(), texts);
}

const ObjectView& ObjectPage::setType(int choice) {
    // A choice outside kTypeChoices leaves the type as it was, but the page is still shown again.
    if (selectedRow_ >= 0 && choice >= 0 && choice < static_cast<int>(kTypeChoices.size()))
        selected().type = kTypeChoices[static_cast<std::size_t>(choice)];
    return show();
}

const ObjectView& ObjectPage::spinVariants(bool up) {
    if (selectedRow_ >= 0) {
        // The count stays between 1 and kMaxVariantItems. It is stored as aniVar and the newly
        // last variant is selected, so a spin up opens the added variant.
        if (up && variantItems_ < kMaxVariantItems)
            ++variantItems_;
        else if (!up && variantItems_ > 1)
            --variantItems_;
        selected().aniVar = variantItems_;
        variantRow_ = variantItems_ - 1;
    }
    return show();
}

const ObjectView& ObjectPage::setPicture(const std::string& picture) {
    // Picture rows count from 0 and table steps from 1, so row 0 stores step 1. An out-of-range
    // row stores nothing but still redraws.
    if (selectedRow_ >= 0 && pictureRow_ >= 0 && pictureRow_ < worlddata::kMaxAniSteps) {
        worlddata::PictureTable& table = statOn_ ? selected().openAniPic : selected().aniPic;
        table[static_cast<std::size_t>(variant())][static_cast<std::size_t>(pictureRow_ + 1)] =
            picture.substr(0, kMaxName);
    }
    return showKeepingPictureRow();
}

const ObjectView& ObjectPage::setEarthPicture(const std::string& picture) {
    if (selectedRow_ >= 0)
        earthRow(selected(), earthChoice_)[static_cast<std::size_t>(earthChoice_ % 3 + 1)] = picture.substr(0, kMaxName);
    return show();
}

const ObjectView& ObjectPage::setAsBorder() {
    if (selectedRow_ >= 0) {
        // Clears the mark on every number from kFirstFreeObject upward before setting it on the
        // selection. Within that range the selected object ends up the only one marked.
        for (int n = worlddata::kFirstFreeObject; n <= worlddata::kMaxObjectNumber; ++n)
            world_.objects[static_cast<std::size_t>(n)].border = false;
        selected().border = true;
    }
    return show();
}

// Returns the first number from kFirstFreeObject whose object is not in use, or nullopt when all
// are taken.
std::optional<int> ObjectPage::lowestFreeNumber() const {
    for (int n = worlddata::kFirstFreeObject; n <= worlddata::kMaxObjectNumber; ++n)
        if (!world_.objects[static_cast<std::size_t>(n)].exists)
            return n;
    return std::nullopt;
}

void ObjectPage::selectNumber(int number) {
    // Refreshes first so the new or copied number is in the list. If the number is not found, the
    // selection stays where refreshList left it.
    refreshList();
    const auto at = std::find(numbers_.begin(), numbers_.end(), number);
    if (at != numbers_.end())
        selectedRow_ = static_cast<int>(at - numbers_.begin());
    show();
}

bool ObjectPage::add() {
    const std::optional<int> number = lowestFreeNumber();
    if (!number)
        return false;
    ObjectDef& def = world_.objects[static_cast<std::size_t>(*number)];
    // A border mark left behind by a deleted block stays with the number, as it always did.
    const bool border = def.border;
    // Every other field returns to its default; only the border mark is carried over.
    def = ObjectDef();
    def.name = "New Object";
    def.exists = true;
    def.border = border;
    selectNumber(*number);
    return true;
}

bool ObjectPage::duplicate() {
    const std::optional<int> number = lowestFreeNumber();
    // Start and finish are never copied. The copy keeps every field of the original, including its
    // name and exists flag, so it joins the list under the new number.
    if (selectedRow_ < 2 || !number)
        return false;
    world_.objects[static_cast<std::size_t>(*number)] = selected();
    selectNumber(*number);
    return true;
}

void ObjectPage::deleteSelected() {
    if (!canDelete())
        return;
    // Only the exists flag is cleared; the object's data stays until add or duplicate reuses the
    // number.
    selected().exists = false;
    refreshList();
    show();
}

EventSlot* ObjectPage::slotOf(int group) {
    if (selectedRow_ < 0 || group < 1 || group > kEventGroups)
        return nullptr;
    // The label comes from the last shown view, so it matches whatever layout show applied to this
    // selection.
    return eventSlot(selected(), group, view_.events[static_cast<std::size_t>(group - 1)].label);
}

std::optional<std::string> ObjectPage::assignEffect(int group, const std::string& effect) {
    // Always returns no message; an invalid group just redraws.
    if (EventSlot* slot = slotOf(group))
        slot->effect = effect.substr(0, kMaxName);
    show();
    return std::nullopt;
}

std::optional<std::string> ObjectPage::assignSound(int group, const std::string& sample, const SampleLookup& hasSample) {
    EventSlot* slot = slotOf(group);
    if (slot == nullptr)
        return std::nullopt;
    std::optional<std::string> message;
    // Whole-sample events store the name as given. Other events go through assignFamilySound, and
    // if that accepts it, the variant count is reset to 1 and checked against hasSample. The first
    // message found is returned after the redraw.
    if (isWholeSampleEvent(view_.events[static_cast<std::size_t>(group - 1)].label)) {
        slot->sound = sample.substr(0, kMaxName);
    } else {
        message = assignFamilySound(*slot, sample);
        if (!message)
            message = setVariants(*slot, 1, hasSample);
    }
    show();
    return message;
}

std::optional<std::string> ObjectPage::chooseEventVariants(int group, int row, const SampleLookup& hasSample) {
    EventSlot* slot = slotOf(group);
    if (slot == nullptr)
        return std::nullopt;
    // Drop-down row r asks for r + 1 variants.
    std::optional<std::string> message = setVariants(*slot, row + 1, hasSample);
    show();
    return message;
}

void ObjectPage::blankEvent(int group) {
    if (EventSlot* slot = slotOf(group))
        blankObjectEvent(*slot);
    show();
}

std::string ObjectPage::sampleToPlay(int group) const {
    if (selectedRow_ < 0 || group < 1 || group > kEventGroups)
        return {};
    const EventSlot* slot = eventSlot(selected(), group, view_.events[static_cast<std::size_t>(group - 1)].label);
    if (slot == nullptr)
        return {};
    // The extra flag is true only for group 1 while one of the first two rows is selected.
    return obsmith::sampleToPlay(*slot, group == 1 && selectedRow_ < 2);
}

} // namespace obsmith
