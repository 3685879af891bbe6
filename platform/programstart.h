#pragma once
// Starting another program of the suite from the game folder without waiting for it (the game
// starts the level editor after a test play, the level editor starts the game for one).
//
// For end-to-end runs every program of such a chain inherits the environment, so a single
// GT_TEST_SCRIPT would drive them all. Instead the started program gets as its GT_TEST_SCRIPT
// the value of GT_TEST_SCRIPT_<PROGRAM> (the program's name in capitals, e.g.
// GT_TEST_SCRIPT_GEMTROVE, GT_TEST_SCRIPT_CAVESMITH) when that is set, and no GT_TEST_SCRIPT
// otherwise.

#include <QProcessEnvironment>
#include <QStringList>

#include <filesystem>
#include <string>

namespace platform {

// The environment a started program of the suite gets from `parent`.
QProcessEnvironment suiteProgramEnvironment(const QProcessEnvironment& parent, const std::string& program);

// Starts gameFolder/program with `arguments`, in the game folder, detached. False when it
// could not be started.
bool startSuiteProgram(const std::filesystem::path& gameFolder, const std::string& program,
                       const QStringList& arguments);

} // namespace platform
