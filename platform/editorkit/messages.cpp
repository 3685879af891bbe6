/*
 * Routes all four public calls through show, which writes the application's display name, a kind
 * word and the text to stderr, then hands the box to the installed answerer if there is one and
 * otherwise opens a real QMessageBox. The answerer lives in one function-local static that
 * setAnswerer replaces and hasAnswerer tests.
 */
#include "platform/editorkit/messages.h"

#include <QGuiApplication>
#include <QMessageBox>

#include <cstdio>

namespace editorkit {

namespace {

// Built on first use and empty until setAnswerer runs, so the real boxes are used by default.
Answerer& installed() {
    static Answerer answerer;
    return answerer;
}

const char* kindName(MessageKind kind) {
    switch (kind) {
    case MessageKind::Error: return "error";
    case MessageKind::Information: return "information";
    case MessageKind::YesNo:
    case MessageKind::YesNoCancel: return "question";
    }
    return "message";
}

// Any button other than Yes, No or Cancel maps to Ok; the question boxes here offer only those
// three.
Answer fromButton(QMessageBox::StandardButton button) {
    switch (button) {
    case QMessageBox::Yes: return Answer::Yes;
    case QMessageBox::No: return Answer::No;
    case QMessageBox::Cancel: return Answer::Cancel;
    default: return Answer::Ok;
    }
}

// The stderr line comes before the answerer check, so recorded boxes and real ones leave the same
// trace: an error 'Disk full' in a program shown as X prints 'X (error): Disk full'.
Answer show(QWidget* parent, MessageKind kind, const QString& text) {
    std::fprintf(stderr, "%s (%s): %s\n", qPrintable(QGuiApplication::applicationDisplayName()), kindName(kind),
                 qPrintable(text));
    if (installed())
        return installed()(kind, text);
    const QString caption = QGuiApplication::applicationDisplayName();
    switch (kind) {
    case MessageKind::Error:
        QMessageBox::critical(parent, caption, text);
        return Answer::Ok;
    case MessageKind::Information:
        QMessageBox::information(parent, caption, text);
        return Answer::Ok;
    case MessageKind::YesNo:
        return fromButton(QMessageBox::question(parent, caption, text, QMessageBox::Yes | QMessageBox::No));
    case MessageKind::YesNoCancel:
        // Escape or the box's frame answer Cancel.
        return fromButton(QMessageBox::question(parent, caption, text,
                                                QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel));
    }
    // Reached only for a kind value outside the enum's four.
    return Answer::Ok;
}

} // namespace

void setAnswerer(Answerer answerer) { installed() = std::move(answerer); }
bool hasAnswerer() { return static_cast<bool>(installed()); }

void showError(QWidget* parent, const QString& text) { show(parent, MessageKind::Error, text); }
void showInformation(QWidget* parent, const QString& text) { show(parent, MessageKind::Information, text); }
Answer askYesNo(QWidget* parent, const QString& text) { return show(parent, MessageKind::YesNo, text); }
Answer askYesNoCancel(QWidget* parent, const QString& text) { return show(parent, MessageKind::YesNoCancel, text); }

} // namespace editorkit
