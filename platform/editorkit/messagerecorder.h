#pragma once
// Answers the editors' message boxes and file dialogs from queues, and records every text
// shown, for tests and end-to-end scripts. While one exists it replaces the real boxes.
// A question without a queued answer is answered Cancel (or No) and noted as unanswered.

#include "platform/editorkit/filedialogs.h"
#include "platform/editorkit/messages.h"

#include <deque>
#include <filesystem>
#include <optional>
#include <vector>

namespace editorkit {

struct ShownMessage {
    MessageKind kind;
    QString text;
};

class MessageRecorder {
public:
    MessageRecorder();  // installs itself
    ~MessageRecorder(); // brings the real boxes back
    MessageRecorder(const MessageRecorder&) = delete;
    MessageRecorder& operator=(const MessageRecorder&) = delete;

    void queueAnswer(Answer answer) { answers_.push_back(answer); }
    // The next file dialog chooses `file`; none answers Cancel.
    void queueFile(std::optional<std::filesystem::path> file) { files_.push_back(std::move(file)); }

    const std::vector<ShownMessage>& shown() const { return shown_; }
    std::vector<QString> texts() const;
    void clearShown() { shown_.clear(); }
    // Questions and file dialogs that came without a queued answer.
    const std::vector<QString>& unanswered() const { return unanswered_; }
    std::size_t queuedAnswers() const { return answers_.size(); }
    std::size_t queuedFiles() const { return files_.size(); }
    // The file dialogs asked so far.
    const std::vector<FileQuestion>& fileQuestions() const { return fileQuestions_; }

private:
    Answer answer(MessageKind kind, const QString& text);
    std::optional<std::filesystem::path> chooseFile(const FileQuestion& question);

    std::deque<Answer> answers_;
    std::deque<std::optional<std::filesystem::path>> files_;
    std::vector<ShownMessage> shown_;
    std::vector<QString> unanswered_;
    std::vector<FileQuestion> fileQuestions_;
};

} // namespace editorkit
