/*
 * Provides a fake ScreenCanvas that records every drawing call as a Drawn entry in the public
 * calls vector, for tests to compare or filter. Pictures are looked up by position in two name
 * lists, one for images and one for side pictures. find scans a list from its end and compares
 * names ignoring letter case, so of equal names the later index wins; a miss returns kNoPicture.
 * The draw methods record nothing for a negative index, so a failed lookup passed straight into a
 * draw call leaves no trace. The of and named helpers select records by kind or by exact name.
 */
#pragma once
// A canvas that records what is drawn: pictures by name and position, tiled pictures, texts,
// fills and flips. Its image list is a list of names; side pictures have names of their own.

#include "gemtrove/screencanvas.h"

#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

namespace windowtest {

// Only text records fill font, size, colour and bold; fill records use only colour, and the other
// kinds use only the name and position.
struct Drawn {
    enum Kind { picture, tiled, side, sideTiled, text, fill, flip } kind;
    std::string name; // picture name or text
    int x = 0, y = 0;
    std::string font;
    int size = 0;
    std::uint32_t colour = 0;
    bool bold = false;
};

// Builds a non-text record with all style fields zeroed.
inline Drawn drawn(Drawn::Kind kind, std::string name = {}, int x = 0, int y = 0) {
    Drawn d{};
    d.kind = kind;
    d.name = std::move(name);
    d.x = x;
    d.y = y;
    return d;
}

class RecordingCanvas : public game::ScreenCanvas {
public:
    explicit RecordingCanvas(std::vector<std::string> images, std::vector<std::string> sides = {"loadingscreen",
                                                                                                 "screenchange"})
        : images_(std::move(images)), sides_(std::move(sides)) {}

    int findPicture(std::string_view name) const override { return find(images_, name); }
    void fill(std::uint32_t rgb) override { calls.push_back({Drawn::fill, "", 0, 0, "", 0, rgb, false}); }
    void drawPicture(int picture, int x, int y) override {
        // A negative index is skipped, while an index past the list makes at() throw
        // std::out_of_range.
        if (picture >= 0)
            calls.push_back(drawn(Drawn::picture, images_.at(picture), x, y));
    }
    void drawTiled(int picture, int x, int y) override {
        if (picture >= 0)
            calls.push_back(drawn(Drawn::tiled, images_.at(picture), x, y));
    }
    void drawText(int x, int y, std::string_view text, const engine::TextLook& look) override {
        calls.push_back({Drawn::text, std::string(text), x, y, std::string(look.font), look.size, look.colour, look.bold});
    }
    void flip() override { calls.push_back(drawn(Drawn::flip)); }
    int findSidePicture(std::string_view name) const override { return find(sides_, name); }
    void drawSidePicture(int picture, int x, int y, bool tiled) override {
        if (picture >= 0)
            calls.push_back(drawn(tiled ? Drawn::sideTiled : Drawn::side, sides_.at(picture), x, y));
    }

    std::vector<Drawn> of(Drawn::Kind kind) const {
        std::vector<Drawn> found;
        for (const Drawn& d : calls)
            if (d.kind == kind)
                found.push_back(d);
        return found;
    }
    // Compares case-sensitively and also matches text records whose text equals the name.
    std::vector<Drawn> named(const std::string& name) const {
        std::vector<Drawn> found;
        for (const Drawn& d : calls)
            if (d.name == name)
                found.push_back(d);
        return found;
    }

    std::vector<Drawn> calls;

private:
    static int find(const std::vector<std::string>& list, std::string_view name) {
        // Scanning backwards returns the last match. For example, with {"Rock", "rock"} a lookup
        // of "ROCK" gives 1.
        for (int i = static_cast<int>(list.size()) - 1; i >= 0; --i) {
            const std::string& entry = list[i];
            if (entry.size() == name.size() &&
                std::equal(entry.begin(), entry.end(), name.begin(),
                           [](char a, char b) { return std::tolower(a) == std::tolower(b); }))
                return i;
        }
        return kNoPicture;
    }

    std::vector<std::string> images_;
    std::vector<std::string> sides_;
};

} // namespace windowtest
