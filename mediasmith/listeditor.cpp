#include "mediasmith/listeditor.h"

#include "worlddata/medialist.h"

#include <optional>
#include <system_error>

namespace mediasmith {

template <typename List>
void ListEditor<List>::refresh() {
    lines_.clear();
    if (list_.count() == 0) {
        // The name field keeps its text; it is disabled with the group.
        enabled_ = false;
        selected_ = -1;
        return;
    }
    enabled_ = true;
    for (int i = 0; i < list_.count(); ++i)
        lines_.push_back(list_.entry(i).name);
    selected_ = list_.count() - 1;
    show(selected_);
}

template <typename List>
void ListEditor<List>::select(int line) {
    if (line < 0 || line >= static_cast<int>(lines_.size()))
        return;
    selected_ = line;
    show(line);
}

template <typename List>
void ListEditor<List>::typeName(const std::string& text) {
    setNameField(worlddata::lowerCaseName(text));
}

template <typename List>
void ListEditor<List>::deleteSelected() {
    if (!hasSelection())
        return;
    const int deleted = selected_;
    list_.remove(deleted);
    refresh();
    if (list_.count() > 0) {
        selected_ = deleted > 0 ? deleted - 1 : 0;
        // The field shows the entry now selected, not the last one the refresh showed: typing
        // must rename the entry the user sees selected.
        show(selected_);
    }
    markChanged();
}

template <typename List>
void ListEditor<List>::clearAll() {
    list_.clear();
    refresh();
    markChanged();
}

template <typename List>
void ListEditor<List>::reload(const std::filesystem::path& file) {
    std::error_code ec;
    if (std::filesystem::exists(file, ec))
        list_.load(file); // keeps the list as it was when the file is damaged
    refresh();
    changed_ = false;
}

template <typename List>
void ListEditor<List>::save(const std::filesystem::path& file) {
    list_.save(file);
    changed_ = false;
}

template <typename List>
void ListEditor<List>::show(int line) {
    setNameField(list_.entry(line).name);
}

template <typename List>
void ListEditor<List>::setNameField(const std::string& text) {
    if (text == nameField_)
        return;
    nameField_ = text;
    if (!hasSelection())
        return;
    const std::string& wanted = lines_[selected_];
    const std::optional<int> renamed = list_.find(wanted);
    if (!renamed)
        list_.byName(wanted); // throws "Image 'x' not found" or "Wave 'x' not found"
    list_.setName(*renamed, text);
    lines_[selected_] = text;
    markChanged();
}

template class ListEditor<worlddata::GraphicsList>;
template class ListEditor<worlddata::SoundList>;

} // namespace mediasmith
