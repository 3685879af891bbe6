/*
 * Builds the Player page: one grid row per player animation, two event rows (push, walk) and the
 * lists of available effects and sounds. Each animation row edits one picture row of the world's
 * player through an accessor lambda. Each event row edits one of the player's event slots, chosen
 * through slot(). Every event handler writes into the world first and then calls refresh(), which
 * redraws the inherited rows and shows each slot's effect, sound and variant count.
 */
#include "obsmith/window/playerpage.h"

#include "obsmith/model/eventslots.h"
#include "obsmith/window/eventrow.h"
#include "platform/editorkit/messages.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

namespace obsmith {

namespace {

// One animation row's caption and the object names of its controls, passed to addRow in this field
// order.
struct Animation {
    const char* label;
    const char* selector;
    const char* text;
    const char* button;
};

// In the order of the player's picture rows.
constexpr std::array<Animation, worlddata::kPlayerAnimations> kAnimations = {{
    {"Run Left", "player_runleft", "pl_runleft", "Button19"},
    {"Run Right", "player_runright", "pl_runright", "Button20"},
    {"Run Up", "player_runup", "pl_runup", "Button21"},
    {"Run Down", "player_rundown", "pl_rundown", "Button22"},
    {"Stand Left", "player_standleft", "pl_standleft", "Button26"},
    {"Stand Right", "player_standright", "pl_standright", "Button25"},
    {"Stand Up", "player_standup", "pl_standup", "Button24"},
    {"Stand Down", "player_standdown", "pl_standdown", "Button23"},
    {"Boring", "player_bored", "pl_bored", "Button31"},
    {"Dig Left", "player_digleft", "pl_digleft", "Button27"},
    {"Dig Right", "player_digright", "pl_digright", "Button28"},
    {"Dig Up", "player_digup", "pl_digup", "Button29"},
    {"Dig Down", "player_digdown", "pl_digdown", "Button30"},
    {"Push Left", "player_pushleft", "pl_pushleft", "Button32"},
    {"Push Right", "player_pushright", "pl_pushright", "Button33"},
}};

// Indices into events_, names and captions; slot() maps kPush to onPush and any other value to
// onWalk.
constexpr int kPush = 0;
constexpr int kWalk = 1;

} // namespace

PlayerPage::PlayerPage(EditorContext& context, QWidget* parent) : SlotPage(context, parent) {
    using W = worlddata::WorldObjects;
    auto* grid = new QGridLayout;
    for (int a = 0; a < worlddata::kPlayerAnimations; ++a) {
        const Animation& animation = kAnimations[static_cast<std::size_t>(a)];
        QStringList steps;
        // The step count per animation comes from kPlayerAnimationLength, so the rows can have
        // different lengths, each listed as "Step 1" to "Step n".
        for (int s = 1; s <= worlddata::kPlayerAnimationLength[static_cast<std::size_t>(a)]; ++s)
            steps << QString("Step %1").arg(s);
        addRow(grid, a, {animation.label, animation.selector, steps, animation.text, animation.button, Source::Graphics,
                         {}, [a](W& w, int i) -> std::string& {
                             // List row i edits picture index i + 1, so index 0 of each picture
                             // row is never shown; "Step 1" (i = 0) edits pictures[a][1].
                             return w.player.pictures[static_cast<std::size_t>(a)][static_cast<std::size_t>(i + 1)];
                         }});
    }
    grid->setColumnStretch(2, 1);

    auto* eventBox = new QVBoxLayout;
    // Order must match kPush and kWalk, because e indexes names, captions, events_ and slot()
    // alike.
    const EventRowNames names[2] = {
        {"pl_push_label", "pl_push_sfx", "pl_push_sound", "Button34", "Button35", "BitBtn8", "pl_push_var", "Button38"},
        {"pl_walk_label", "pl_walk_sfx", "pl_walk_sound", "Button36", "Button37", "BitBtn9", "pl_walk_var", "Button39"}};
    const char* const captions[2][3] = {{"Push", "Sfx Push", "Sound Push"}, {"Walk", "Sfx Walk", "Sound Walk"}};
    for (int e = 0; e < 2; ++e) {
        auto* row = new EventRow(names[e], captions[e][0], captions[e][1], captions[e][2], this);
        events_[static_cast<std::size_t>(e)] = row;
        eventBox->addWidget(row);
        connect(row, &EventRow::addEffectPressed, this, [this, e] {
            const std::string effect = selectedItem(effects_);
            // With no effect selected, the slot stays unchanged.
            if (effect.empty())
                return;
            // At most the first 255 characters are stored.
            slot(e).effect = effect.substr(0, 255);
            refresh();
        });
        connect(row, &EventRow::addSoundPressed, this, [this, e] { assignSound(e); });
        connect(row, &EventRow::variantsChosen, this, [this, e](int r) {
            // Row r stores r + 1 variants, and refresh shows variants - 1, so a choice of row 2
            // stores 3 and shows row 2 again.
            const auto message =
                setVariants(slot(e), r + 1, [this](const std::string& name) { return context_.world().hasSample(name); });
            refresh();
            // Refresh runs before the message, so the page already shows what was stored when the
            // dialog appears.
            if (message)
                editorkit::showInformation(context_.messageParent(), shown(*message));
        });
        connect(row, &EventRow::blankPressed, this, [this, e] {
            blankPlayerEvent(slot(e));
            refresh();
        });
        connect(row, &EventRow::playPressed, this, [this, e] { context_.play(sampleToPlay(slot(e), false)); });
    }

    // Created after the loop; the lambdas above read effects_ only when pressed, so by then it is
    // set.
    effects_ = namedList("playersfxlist", this);
    auto* lists = new QVBoxLayout;
    lists->addWidget(new QLabel("Available Sfx", this));
    lists->addWidget(effects_, 1);
    lists->addWidget(new QLabel("Available Sounds", this));
    lists->addWidget(makeSoundList("playersoundlist"), 1);

    auto* left = new QVBoxLayout;
    left->addLayout(grid);
    left->addStretch();
    left->addLayout(eventBox);
    auto* layout = new QHBoxLayout(this);
    layout->addLayout(left, 3);
    layout->addLayout(lists, 1);
}

worlddata::EventSlot& PlayerPage::slot(int event) {
    worlddata::spieler& player = context_.world().objects().player;
    return event == kPush ? player.onPush : player.onWalk;
}

void PlayerPage::refresh() {
    SlotPage::refresh();
    for (int e : {kPush, kWalk}) {
        const worlddata::EventSlot& event = slot(e);
        // The shown row is clamped to 0..8: a slot with 0 variants shows row 0, and one with 12
        // shows row 8.
        events_[static_cast<std::size_t>(e)]->showSlot(event.effect, event.sound, std::clamp(int{event.variants} - 1, 0, 8));
    }
}

void PlayerPage::setEffectNames(const std::vector<std::string>& names) {
    setItems(effects_, names);
    // An empty list selects row -1, leaving nothing selected.
    selectRow(effects_, names.empty() ? -1 : 0);
}

void PlayerPage::assignSound(int event) {
    const std::string sample = selectedItem(soundList());
    // Nothing is assigned when no sound is selected, and nothing is redrawn.
    if (sample.empty())
        return;
    const auto message = assignFamilySound(slot(event), sample);
    refresh();
    if (message)
        editorkit::showInformation(context_.messageParent(), shown(*message));
}

} // namespace obsmith
