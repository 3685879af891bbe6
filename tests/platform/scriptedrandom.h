#pragma once
// A RandomSource that hands out chosen numbers in turn (each taken modulo the asked range),
// then numbers from a fixed-seed generator, so a deal that needs more still ends.

#include "platform/randomsource.h"

#include <cstddef>
#include <random>
#include <vector>

namespace testsupport {

class ScriptedRandom : public platform::RandomSource {
public:
    explicit ScriptedRandom(std::vector<int> numbers = {}) : numbers_(std::move(numbers)) {}
    int below(int range) override {
        ++calls;
        if (range <= 1)
            return 0;
        if (next_ >= numbers_.size())
            return std::uniform_int_distribution<int>(0, range - 1)(fallback_);
        return numbers_[next_++] % range;
    }
    void add(std::vector<int> more) { numbers_.insert(numbers_.end(), more.begin(), more.end()); }
    int calls = 0;

private:
    std::vector<int> numbers_;
    std::size_t next_ = 0;
    std::mt19937 fallback_{12345};
};

} // namespace testsupport
