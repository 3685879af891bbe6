#pragma once
// The one way the editors show message boxes and ask questions. Every box is also written to
// stderr. Tests and end-to-end scripts install an answerer, so no box ever waits for a person
// there: questions get the answer the test queued, and every text shown is recorded.

#include <QString>

#include <functional>

class QWidget;

namespace editorkit {

enum class MessageKind { Error, Information, YesNo, YesNoCancel };
enum class Answer { Ok, Yes, No, Cancel };

// Returns the answer for a box; for Error and Information only Ok makes sense.
using Answerer = std::function<Answer(MessageKind, const QString& text)>;

// Replaces the real boxes by `answerer` (an empty function brings the real boxes back).
void setAnswerer(Answerer answerer);
bool hasAnswerer();

void showError(QWidget* parent, const QString& text);
void showInformation(QWidget* parent, const QString& text);
Answer askYesNo(QWidget* parent, const QString& text);
Answer askYesNoCancel(QWidget* parent, const QString& text);

} // namespace editorkit
