#pragma once
// One media list as the media editor shows it: the entries, the lines of its list box, the
// selected line, the text of its name field and its changed flag. The window only mirrors
// this state and forwards what the user does.
//
// The name field renames on every change of its text, typed or shown: the entry found by the
// selected line's text (lookup rule of the lists: letter case ignored, the name set last wins)
// takes the new text as its name, and the selected line shows it. With two entries of one name
// the renamed entry need not be the selected one, and the lines may then differ from the names.

#include <filesystem>
#include <string>
#include <vector>

namespace mediasmith {

template <typename List>
class ListEditor {
public:
    virtual ~ListEditor() = default;

    const List& list() const { return list_; }
    const std::vector<std::string>& lines() const { return lines_; }
    int selectedLine() const { return selected_; } // -1: none
    bool hasSelection() const { return selected_ >= 0; }
    const std::string& nameField() const { return nameField_; }
    // The group with its buttons and the name field are usable only while the list has entries.
    bool enabled() const { return enabled_; }
    bool changed() const { return changed_; }
    void clearChanged() { changed_ = false; }

    // Fills the lines afresh and selects and shows the last entry.
    void refresh();
    // The user chose a line: its entry is shown (which renames through the name field).
    void select(int line);
    // The user edited the name field: typed text is forced to small letters.
    void typeName(const std::string& text);
    // Deletes the selected entry and selects the one before it, or the first.
    void deleteSelected();
    void clearAll();
    // Loads the file when it exists (else the list stays as it is), refreshes and clears the
    // changed flag. A damaged file throws FileError and leaves list and flag unchanged.
    void reload(const std::filesystem::path& file);
    // Writes the whole list; the changed flag is cleared only once the file is complete.
    void save(const std::filesystem::path& file);

    // Replaces the list by one just loaded (opening a world); shown at the next refresh.
    void setList(List list) { list_ = std::move(list); }

protected:
    // Shows the entry at `line`: its name goes into the name field.
    void show(int line);
    void setNameField(const std::string& text);
    void markChanged() { changed_ = true; }

    List list_;
    std::vector<std::string> lines_;
    int selected_ = -1;
    std::string nameField_;
    bool enabled_ = false;
    bool changed_ = false;
};

} // namespace mediasmith
