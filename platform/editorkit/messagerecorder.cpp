/*
 * Installs itself as the message answerer and the file chooser for its lifetime, and empties both
 * on destruction, so only one recorder should live at a time. Each question is logged, then
 * answered from the queued answers or files in order. When the queue is empty, the question is
 * noted as unanswered and given a cautious default.
 */
#include "platform/editorkit/messagerecorder.h"

namespace editorkit {

MessageRecorder::MessageRecorder() {
    setAnswerer([this](MessageKind kind, const QString& text) { return answer(kind, text); });
    setFileChooser([this](const FileQuestion& question) { return chooseFile(question); });
}

MessageRecorder::~MessageRecorder() {
    setAnswerer({});
    setFileChooser({});
}

std::vector<QString> MessageRecorder::texts() const {
    std::vector<QString> result;
    for (const ShownMessage& message : shown_)
        result.push_back(message.text);
    return result;
}

Answer MessageRecorder::answer(MessageKind kind, const QString& text) {
    shown_.push_back({kind, text});
    // Errors and information messages are acknowledged at once and use no queued answer.
    if (kind == MessageKind::Error || kind == MessageKind::Information)
        return Answer::Ok;
    if (answers_.empty()) {
        unanswered_.push_back(text);
        // With nothing queued, Yes/No/Cancel gets Cancel and other questions get No, so nothing
        // destructive proceeds by default.
        return kind == MessageKind::YesNoCancel ? Answer::Cancel : Answer::No;
    }
    const Answer given = answers_.front();
    answers_.pop_front();
    return given;
}

std::optional<std::filesystem::path> MessageRecorder::chooseFile(const FileQuestion& question) {
    fileQuestions_.push_back(question);
    if (files_.empty()) {
        // An empty file queue behaves like Cancel and notes the dialog's title.
        unanswered_.push_back("file dialog '" + question.title + "'");
        return std::nullopt;
    }
    std::optional<std::filesystem::path> file = std::move(files_.front());
    files_.pop_front();
    return file;
}

} // namespace editorkit
