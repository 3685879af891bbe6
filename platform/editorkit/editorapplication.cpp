/*
 * Wraps every event delivery in a try block, so an exception shows an error over the active window
 * instead of ending the program.
 */
#include "platform/editorkit/editorapplication.h"

#include "platform/editorkit/messages.h"

#include <exception>

namespace editorkit {

EditorApplication::EditorApplication(int& argc, char** argv) : QApplication(argc, argv) {}

bool EditorApplication::notify(QObject* receiver, QEvent* event) {
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception& error) {
        showError(activeWindow(), QString::fromLocal8Bit(error.what()));
    } catch (...) {
        showError(activeWindow(), "An unknown error stopped the operation.");
    }
    // After an error is shown, the event counts as handled.
    return true;
}

} // namespace editorkit
