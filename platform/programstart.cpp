/*
 * Builds a child environment from the parent and starts a suite program detached with it.
 */
#include "platform/programstart.h"

#include <QProcess>

namespace platform {

namespace {
const QString kScriptVariable = "GT_TEST_SCRIPT";
}

QProcessEnvironment suiteProgramEnvironment(const QProcessEnvironment& parent, const std::string& program) {
    QProcessEnvironment environment = parent;
    // For program "cavesmith" this reads GT_TEST_SCRIPT_CAVESMITH.
    const QString own = kScriptVariable + "_" + QString::fromStdString(program).toUpper();
    // It is removed first, so the child gets a script only when its own variable exists.
    environment.remove(kScriptVariable);
    if (parent.contains(own))
        environment.insert(kScriptVariable, parent.value(own));
    return environment;
}

bool startSuiteProgram(const std::filesystem::path& gameFolder, const std::string& program,
                       const QStringList& arguments) {
    QProcess process;
    process.setProgram(QString::fromStdString((gameFolder / program).string()));
    process.setArguments(arguments);
    process.setWorkingDirectory(QString::fromStdString(gameFolder.string()));
    process.setProcessEnvironment(suiteProgramEnvironment(QProcessEnvironment::systemEnvironment(), program));
    // The QProcess object ends here, but startDetached lets the started program run on without it.
    return process.startDetached();
}

} // namespace platform
