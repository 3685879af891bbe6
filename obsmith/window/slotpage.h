#pragma once
// The pattern of the HUD, Player and Explosions pages: rows of one slot each (a picture or a
// sound name of the world-wide sections), chosen by an optional step selector, shown in a
// read-only text and set by a ">" button from the graphics list or the page's sound list.

#include "obsmith/window/controls.h"
#include "obsmith/window/editorcontext.h"

#include <QGridLayout>
#include <QWidget>

#include <functional>
#include <string>
#include <vector>

namespace obsmith {

class SlotPage : public QWidget {
    Q_OBJECT
public:
    enum class Source { Graphics, Sounds };
    // The slot a row edits for the selector's index (0 when the row has no selector).
    using Slot = std::function<std::string&(worlddata::WorldObjects& objects, int index)>;

    struct RowSpec {
        QString label;
        QString selector;        // object name of the step selector; empty for none
        QStringList selectorItems;
        QString text;            // object name of the read-only text
        QString button;          // object name of the ">" button
        Source source;
        QString play;            // object name of the play button; empty for none
        Slot slot;
    };

    SlotPage(EditorContext& context, QWidget* parent);

    // A world was opened: selectors at their first item, the sound list refilled.
    virtual void load();
    // Copies every slot chosen by the selectors into its text.
    virtual void refresh();

protected:
    // Adds a row to `grid` at `row` (label, selector, text, ">", play).
    void addRow(QGridLayout* grid, int row, const RowSpec& spec);
    QListWidget* makeSoundList(const QString& objectName);
    QListWidget* soundList() const { return sounds_; }
    EditorContext& context_;

private:
    struct Row {
        QComboBox* selector = nullptr;
        QLineEdit* text = nullptr;
        Slot slot;
    };
    std::vector<Row> rows_;
    QListWidget* sounds_ = nullptr;
};

} // namespace obsmith
