#pragma once
// Tracker modules: whether the audio library can load one, and how many orders it has.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace check {

struct ModuleInfo {
    bool loads = false;
    int orders = 0;
    std::string error; // why it did not load
};

ModuleInfo inspectModule(const std::vector<std::uint8_t>& bytes);

// A world's module must have the intro, theme, death, finish and game-over orders.
constexpr int kWorldModuleOrders = 5;

} // namespace check
