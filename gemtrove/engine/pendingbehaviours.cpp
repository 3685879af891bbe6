// The object kinds whose behaviour the engine does not have yet: contacts, enemies, amoeba,
// growing walls, slime, transformers, converters and respawners, and the explosion of any
// object other than the start object. Their objects stay in their cells as they are (they
// still fall when they can, as gravity treats every "block" and "pickup").

#include "gemtrove/engine/behaviours.h"
#include "gemtrove/engine/explosion.h"

namespace engine {

void contactScan(CaveContext&) {}
void converterTurn(CaveContext&, int, int) {}
void respawnTurn(CaveContext&, int, int) {}
void transformerTurn(CaveContext&, int, int) {}
void slimeTurn(CaveContext&, int, int) {}
void growwallTurn(CaveContext&, int, int) {}
void amoebaTurn(CaveContext&, int, int) {}
void enemyTurn(CaveContext&, int, int) {}
void orderObjectExplosion(CaveContext&, int, int) {}

} // namespace engine
