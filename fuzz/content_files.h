#pragma once

#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

// Content of the fuzz targets that read it from a folder, as the game does: a fresh folder per
// process, the files of each input written into it and removed after.
class ContentFiles {
public:
    // Under TMPDIR: a folder in memory there makes the runs faster.
    ContentFiles() {
        _dir = std::filesystem::temp_directory_path() / ("vg_fuzz_" + std::to_string(::getpid()));
        std::filesystem::create_directories(_dir);
    }
    ~ContentFiles() {
        std::error_code ec;
        std::filesystem::remove_all(_dir, ec);
    }

    const std::filesystem::path& Dir() const { return _dir; }

    // Replaces the folder's files with these (paths relative to it).
    void Write(const std::vector<std::pair<std::string, std::string_view>>& files) {
        std::error_code ec;
        for (const auto& entry : std::filesystem::directory_iterator(_dir, ec))
            std::filesystem::remove_all(entry.path(), ec);
        for (const auto& [name, text] : files) {
            const std::filesystem::path file = _dir / name;
            std::filesystem::create_directories(file.parent_path(), ec);
            std::ofstream(file, std::ios::binary)
                .write(text.data(), static_cast<std::streamsize>(text.size()));
        }
    }

private:
    std::filesystem::path _dir;
};

// An input holds several files one after another, each ended by the byte 0x01, which JSON text
// never holds.
inline std::vector<std::string_view> SplitFiles(std::string_view input, size_t most) {
    std::vector<std::string_view> parts;
    while (parts.size() + 1 < most) {
        const size_t end = input.find('\x01');
        if (end == std::string_view::npos) break;
        parts.push_back(input.substr(0, end));
        input.remove_prefix(end + 1);
    }
    parts.push_back(input);
    return parts;
}
