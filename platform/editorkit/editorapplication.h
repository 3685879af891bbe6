#pragma once
// The application object of the editors: an error thrown inside an event handler or a timer
// tick is caught here and shown through the message helper; the operation stops where it
// failed and the program keeps running.

#include <QApplication>

namespace editorkit {

class EditorApplication : public QApplication {
public:
    EditorApplication(int& argc, char** argv);
    bool notify(QObject* receiver, QEvent* event) override;
};

} // namespace editorkit
