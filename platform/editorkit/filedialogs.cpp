/*
 * Routes every open or save question through ask, which uses an installed chooser when there is
 * one and a QFileDialog otherwise. The open and save wrappers then check the answer on disk.
 * Overwrite confirmation is left to the message helper. qtFilter turns the "|" filter form into
 * Qt's ";;" form.
 */
#include "platform/editorkit/filedialogs.h"

#include "platform/editorkit/messages.h"

#include <QFileDialog>
#include <QStringList>

namespace editorkit {

namespace {

// A single function-local chooser; it stays empty until setFileChooser is called.
FileChooser& installed() {
    static FileChooser chooser;
    return chooser;
}

std::optional<std::filesystem::path> ask(QWidget* parent, const FileQuestion& question) {
    // An installed chooser answers alone; the parent and the real dialog are not used.
    if (installed())
        return installed()(question);
    QFileDialog dialog(parent, question.title);
    dialog.setNameFilter(qtFilter(question.filter));
    dialog.setAcceptMode(question.save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(question.save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    // The overwrite question goes through the message helper, like every other question.
    dialog.setOption(QFileDialog::DontConfirmOverwrite, true);
    if (!question.proposedName.isEmpty())
        dialog.selectFile(question.proposedName);
    // Cancel, or an accepted dialog that selects no file, gives none.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return std::filesystem::path(dialog.selectedFiles().first().toStdString());
}

} // namespace

void setFileChooser(FileChooser chooser) { installed() = std::move(chooser); }

QString qtFilter(const QString& filter) {
    const QStringList parts = filter.split('|');
    QStringList filters;
    // Pairs are read two at a time; a trailing description with no pattern is dropped, so
    // "A|*.a|B" yields only "A (*.a)".
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        QStringList patterns = parts[i + 1].split(';', Qt::SkipEmptyParts);
        for (QString& pattern : patterns)
            if (pattern == "*.*")
                pattern = "*";
        filters << parts[i] + " (" + patterns.join(' ') + ")";
    }
    return filters.join(";;");
}

std::optional<std::filesystem::path> chooseFileToOpen(QWidget* parent, const QString& title, const QString& filter,
                                                      const QString& proposedName) {
    const std::optional<std::filesystem::path> file = ask(parent, {false, title, filter, proposedName});
    std::error_code ec;
    // Errors during the check come back through ec and count as not a file, so a missing or
    // unreadable path is also reported and gives none.
    if (file && !std::filesystem::is_regular_file(*file, ec)) {
        showError(parent, QString::fromStdString(file->string()) + " is not a file that can be opened.");
        return std::nullopt;
    }
    return file;
}

std::optional<std::filesystem::path> chooseFileToSave(QWidget* parent, const QString& title, const QString& filter,
                                                      const QString& proposedName) {
    const std::optional<std::filesystem::path> file = ask(parent, {true, title, filter, proposedName});
    std::error_code ec;
    // Only an existing file triggers the question; when existence cannot be checked, ec is set and
    // the file is returned without asking.
    if (file && std::filesystem::exists(*file, ec) &&
        askYesNo(parent, QString::fromStdString(file->filename().string()) + " already exists. Overwrite?") !=
            Answer::Yes)
        return std::nullopt;
    return file;
}

} // namespace editorkit
