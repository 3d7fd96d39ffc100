#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>

#include "tests/platform/test_support.h"

namespace game::test {

// A content directory of a few files written by the test.
class ContentFixture {
public:
    const std::filesystem::path& Dir() const { return _dir.path(); }

    void Write(const std::string& relative, const std::string& text) const {
        const std::filesystem::path file = Dir() / relative;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file) << text;
    }

    std::string Read(const std::string& relative) const {
        std::ifstream in(Dir() / relative);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }

    // Every file's text by relative name, to show that nothing changed.
    std::map<std::string, std::string> Snapshot() const {
        std::map<std::string, std::string> files;
        for (auto& entry : std::filesystem::recursive_directory_iterator(Dir()))
            if (entry.is_regular_file()) {
                std::string relative = std::filesystem::relative(entry.path(), Dir()).string();
                files[relative] = Read(relative);
            }
        return files;
    }

private:
    engine::test::TempDir _dir;
};

}  // namespace game::test
