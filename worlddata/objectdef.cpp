/*
 * Sets up the default state of a world's object definitions: picture slots start as "blank" and
 * sound slots as "nothing". WorldObjects presets objects 0 (empty), 1 (start) and 2 (finish)
 * before any file is read.
 */
#include "worlddata/objectdef.h"

namespace worlddata {

PictureRow blankPictureRow() {
    PictureRow row;
    row.fill("blank");
    return row;
}

PictureTable blankPictureTable() {
    PictureTable table;
    // Every row, including the unused index 0, holds blank names.
    table.fill(blankPictureRow());
    return table;
}

ExplosionTable::ExplosionTable() {
    for (auto& type : pictures)
        type.fill("blank");
    sounds.fill("nothing");
}

hud::hud() {
    numbers.fill("blank");
    timeSounds.fill("nothing");
}

backgrund::backgrund() { pictures.fill("blank"); }

spieler::spieler() { pictures.fill(blankPictureRow()); }

WorldObjects::WorldObjects() {
    ObjectDef& empty = objects[kObjectEmpty];
    empty.type = type::empty;
    empty.aniSpeed = 20;
    empty.destroyableExp1 = empty.destroyableExp2 = empty.destroyableExp3 = true;
    objects[kObjectStart].name = "Start";
    objects[kObjectStart].type = type::start;
    // Start and finish are marked existing here, but readObjects clears the flag for 2..148 again,
    // so only start keeps this preset through a load.
    objects[kObjectStart].exists = true;
    objects[kObjectFinish].name = "Finish";
    objects[kObjectFinish].type = type::finish;
    objects[kObjectFinish].exists = true;
}

} // namespace worlddata
