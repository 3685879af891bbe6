#pragma once
// The handlers a simulation step runs. The contact scan runs once per step before the
// movement scan; each movement handler is called for the current cell (x, y) of the movement
// scan when the cell's current object is of its kind, in the order of movementScan().

namespace engine {

struct CaveContext;

// Explosions of enemies, allies and the player by what touches them (contact.cpp).
void contactScan(CaveContext& ctx);

void playerTurn(CaveContext& ctx, int x, int y);      // player.cpp
void converterTurn(CaveContext& ctx, int x, int y);   // converter.cpp: "umwandler"
void respawnTurn(CaveContext& ctx, int x, int y);     // respawn.cpp: "respawn"
void transformerTurn(CaveContext& ctx, int x, int y); // transformer.cpp: "transformer"
void slimeTurn(CaveContext& ctx, int x, int y);       // slime.cpp
void growwallTurn(CaveContext& ctx, int x, int y);    // growwall.cpp: all three growing walls
void amoebaTurn(CaveContext& ctx, int x, int y);      // amoeba.cpp
void gravityTurn(CaveContext& ctx, int x, int y);     // gravity.cpp: "block" and "pickup"
void enemyTurn(CaveContext& ctx, int x, int y);       // enemies.cpp

} // namespace engine
