/*
 * Test fixture that gives each test its own game folder, containing data and worlds subfolders,
 * plus helpers to fake worlds with level files and to read a file's bytes.
 */
#pragma once
// A fresh temporary game folder per test, removed afterwards.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

class GameFolderTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Joining the suite and test names in the folder name keeps tests from sharing a folder.
        game = std::filesystem::temp_directory_path() /
               ("gt-game-" + std::string(::testing::UnitTest::GetInstance()->current_test_suite()->name()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Clears anything left behind by an earlier run before the folders are created.
        std::filesystem::remove_all(game);
        std::filesystem::create_directories(game / "data");
        std::filesystem::create_directories(game / "worlds");
    }
    void TearDown() override { std::filesystem::remove_all(game); }

    void makeWorld(const std::string& name, std::initializer_list<int> levels = {}) {
        auto folder = game / "worlds" / name;
        std::filesystem::create_directories(folder);
        for (int n : levels) {
            // Level numbers get two digits, so 5 gives level05 and 12 gives level12; both the .cfg
            // and .dat files are written, each holding "x".
            std::string base = n < 10 ? "level0" + std::to_string(n) : "level" + std::to_string(n);
            std::ofstream(folder / (base + ".cfg")) << "x";
            std::ofstream(folder / (base + ".dat")) << "x";
        }
    }

    static std::string readFile(const std::filesystem::path& file) {
        std::ifstream in(file, std::ios::binary);
        // Reads the whole file in binary, so CR bytes and zero bytes are kept.
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    std::filesystem::path game;
};
