#pragma once
// File dialogs of the editors. Filters are given as pairs of description and pattern separated
// by "|" ("Wave Files|*.wav|All Files|*.*"); several patterns of one pair are separated by ";".
// Tests and end-to-end scripts install a chooser that answers instead of a person.

#include <QString>

#include <filesystem>
#include <functional>
#include <optional>

class QWidget;

namespace editorkit {

struct FileQuestion {
    bool save = false;     // a save dialog (else: open an existing file)
    QString title;
    QString filter;        // in the "|" form above
    QString proposedName;  // file name offered at first, may be empty
};

// Returns the chosen file, or none for Cancel.
using FileChooser = std::function<std::optional<std::filesystem::path>(const FileQuestion&)>;
void setFileChooser(FileChooser chooser); // empty: the real dialogs again

// "Wave Files|*.wav|All Files|*.*" -> "Wave Files (*.wav);;All Files (*)".
QString qtFilter(const QString& filter);

// An existing file, or none.
std::optional<std::filesystem::path> chooseFileToOpen(QWidget* parent, const QString& title, const QString& filter,
                                                      const QString& proposedName = {});
// A file to write; when it exists, asks "NAME already exists. Overwrite?" through the message
// helper and gives none unless the answer is Yes.
std::optional<std::filesystem::path> chooseFileToSave(QWidget* parent, const QString& title, const QString& filter,
                                                      const QString& proposedName = {});

} // namespace editorkit
