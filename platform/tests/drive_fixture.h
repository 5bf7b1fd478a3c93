// A scratch drive: a fresh temporary folder serves as C:\ for one test.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

// Points QUELTARO_C at the fresh folder for the length of one test and puts the earlier value back
// afterwards.
class ScratchDrive : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (std::filesystem::temp_directory_path() / "queltaro-drive-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        root = std::filesystem::canonical(pattern);
        // hadSaved tells a variable that was unset from one set to an empty text.
        if (const char* old = std::getenv("QUELTARO_C")) saved = old, hadSaved = true;
        setenv("QUELTARO_C", root.c_str(), 1);
    }
    void TearDown() override {
        if (hadSaved) setenv("QUELTARO_C", saved.c_str(), 1);
        else unsetenv("QUELTARO_C");
        std::error_code ignored;
        // A test may have taken away access to the root; without owner rights its contents could
        // not be removed.
        std::filesystem::permissions(root, std::filesystem::perms::owner_all, ignored);
        std::filesystem::remove_all(root, ignored);
    }

    // Creates the folders on the way and replaces an existing file.
    void makeFile(const std::string& relative, const std::string& content) {
        const auto path = root / relative;
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary) << content;
    }
    // A missing file reads as "".
    std::string contentOf(const std::string& relative) const {
        std::ifstream in(root / relative, std::ios::binary);
        std::stringstream all;
        all << in.rdbuf();
        return all.str();
    }

    std::filesystem::path root;
    std::string saved;
    bool hadSaved = false;
};
