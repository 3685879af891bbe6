#pragma once
// The Objects page without its window: the object selector, the page's own state (variant,
// animation set, picture row, dig direction), what showing an object enables and fills, and
// every edit. Controls store into the selected object at once; the edits after which the page
// shows the object again return the new view.

#include "obsmith/model/eventslots.h"
#include "obsmith/model/numberboxes.h"
#include "obsmith/model/typelayout.h"
#include "worlddata/objectdef.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace obsmith {

inline constexpr const char* kCannotDeleteStartFinish = "You cannot delete the Start and Finish Objects.";
inline constexpr const char* kDeleteQuestion = "Delete this Object?";
inline constexpr const char* kSetAsBorder = "Set as Border";
inline constexpr const char* kSelectedBorder = "Selected Border";
inline constexpr int kMaxVariantItems = 9;
inline constexpr int kEarthPictureChoices = 12; // Left1 .. Left3, Right1 .. Right3, Up1 .. Up3, Down1 .. Down3

// The check boxes of the page.
enum class Flag { CanFall, SideFall, FallRound, Pushable, DeathOnContact, DeathOnHit, Destroyable1, Destroyable2,
                  Destroyable3, Hot, BangOnFall, ActiveOnFall, ActiveOnPickup, HeadToLeft, Count };
inline constexpr int kFlags = static_cast<int>(Flag::Count);

struct EventGroupView {
    std::string label = kNotInUse;
    bool enabled = false;
    bool variantBox = false;
    std::string effect;
    std::string sound;
    int variantRow = 0;
};

// Everything the page shows for the selected object.
struct ObjectView {
    bool selected = false;
    int number = 0;
    std::string typeText;  // the type, or "start" and "finish" for objects 1 and 2
    int typeChoice = -1;   // index into kTypeChoices; -1 when the type is not among them
    std::string name;
    ControlSet enabled;
    std::array<EventGroupView, kEventGroups> events;
    int variantItems = 1;
    int variantRow = 0;
    bool statOn = false;
    std::string borderCaption = kSetAsBorder;
    int speed = 1;
    int steps = 1;
    std::array<std::string, worlddata::kMaxAniSteps> pictures; // of the selected variant and set
    int pictureRow = 0;
    int earthChoice = 0;
    std::string earthPicture;
    std::array<bool, kFlags> flags{};
    int radiusRow = -1;     // -1: the value is outside the drop-down
    int expTypeRow = -1;
    int heavynessRow = -1;
    NumberTexts numbers;
};

class ObjectPage {
public:
    explicit ObjectPage(worlddata::WorldObjects& world);

    // The selector: objects 1 to 148 in use, ascending, as "number. name".
    int rowCount() const { return static_cast<int>(numbers_.size()); }
    int numberAt(int row) const { return numbers_[static_cast<std::size_t>(row)]; }
    std::string itemText(int row) const;
    // Rebuilds the selector; the selected row stays, or moves to the one before it when the
    // list got shorter.
    void refreshList();
    int selectedRow() const { return selectedRow_; }
    int selectedNumber() const { return selectedRow_ >= 0 ? numberAt(selectedRow_) : 0; }

    // Shows the selected object (the last one when none is selected).
    const ObjectView& show();
    const ObjectView& view() const { return view_; }
    // The variant the preview and the picture edits use (from 1).
    int variant() const { return variantRow_ + 1; }
    bool statOn() const { return statOn_; }

    // Choices that show the object again.
    const ObjectView& selectRow(int row);
    const ObjectView& chooseVariant(int row);
    const ObjectView& setStat(bool on);
    const ObjectView& chooseEarthPicture(int choice);
    // Only remembers the row "V" and "Blank" store into.
    void choosePictureRow(int row) { pictureRow_ = row; }

    // Edits that only store.
    void setName(const std::string& name); // also refreshes the selector's item text
    void setSpeed(int speed);
    void setSteps(int steps);
    void setFlag(Flag flag, bool on);
    void setRadius(int row);
    void setExplosionType(int row);
    void setHeavyness(int row);
    NumberTexts storeNumbers(const NumberTexts& texts); // returns the cleaned texts

    // Edits that show the object again.
    const ObjectView& setType(int choice);
    const ObjectView& spinVariants(bool up);
    const ObjectView& setPicture(const std::string& picture); // at the chosen row, which stays chosen
    const ObjectView& setEarthPicture(const std::string& picture);
    const ObjectView& setAsBorder();

    // Add, Duplicate and Delete. Add and Duplicate return false when numbers 3 to 148 are all
    // in use (or, for Duplicate, when start or finish is selected); nothing changes then.
    bool add();
    bool duplicate();
    bool canDelete() const { return selectedRow_ >= 2; }
    void deleteSelected(); // after the question was answered Yes

    // The four event groups (1..4). Each returns the message to show, if any.
    std::optional<std::string> assignEffect(int group, const std::string& effect);
    std::optional<std::string> assignSound(int group, const std::string& sample, const SampleLookup& hasSample);
    std::optional<std::string> chooseEventVariants(int group, int row, const SampleLookup& hasSample);
    void blankEvent(int group);
    // The sample the group's play button plays; empty when the group is not in use.
    std::string sampleToPlay(int group) const;

private:
    worlddata::ObjectDef& selected();
    const worlddata::ObjectDef& selected() const;
    worlddata::EventSlot* slotOf(int group);
    std::optional<int> lowestFreeNumber() const;
    void selectNumber(int number);
    const ObjectView& showKeepingPictureRow();

    worlddata::WorldObjects& world_;
    std::vector<int> numbers_;
    int selectedRow_ = -1;
    int variantRow_ = 0;
    int variantItems_ = 1;
    bool statOn_ = false;
    int pictureRow_ = 0;
    int earthChoice_ = 0;
    ObjectView view_;
};

} // namespace obsmith
