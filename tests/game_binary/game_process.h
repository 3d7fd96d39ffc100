#pragma once

#include <stdlib.h>
#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

namespace game::test {

// A fresh directory under the system temp folder, removed with everything in it.
class ScratchDir {
public:
    ScratchDir() {
        std::string pattern = (std::filesystem::temp_directory_path() / "vg_game_XXXXXX").string();
        if (::mkdtemp(pattern.data())) _path = pattern;
    }
    ~ScratchDir() {
        std::error_code ec;
        std::filesystem::remove_all(_path, ec);
    }
    ScratchDir(const ScratchDir&) = delete;
    ScratchDir& operator=(const ScratchDir&) = delete;
    const std::filesystem::path& Path() const { return _path; }
    std::string operator/(const std::string& name) const { return (_path / name).string(); }

private:
    std::filesystem::path _path;
};

struct GameRun {
    int code = -1;       // the exit code; -1 when killed by a signal
    std::string output;  // standard output and error together
};

// Runs the game executable through the shell: `prefix` goes before it (environment settings,
// `ulimit`), the arguments after it; its content is the source tree's unless they name another.
inline GameRun RunGame(const std::string& arguments, const std::string& prefix = "") {
    std::string content;
    if (arguments.find("--content") == std::string::npos)
        content = std::string(" --content '") + VG_SOURCE_DIR + "/content'";
    const std::string command =
        prefix + " '" + VG_GAME_BINARY + "'" + content + " " + arguments + " 2>&1 </dev/null";
    GameRun run;
    if (std::FILE* pipe = ::popen(command.c_str(), "r")) {
        std::array<char, 4096> line{};
        while (std::fgets(line.data(), line.size(), pipe)) run.output += line.data();
        const int status = ::pclose(pipe);
        run.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    return run;
}

inline std::string ReadText(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline void WriteText(const std::filesystem::path& file, const std::string& text) {
    std::ofstream(file, std::ios::binary) << text;
}

// A copy of the shipped content, to break on purpose.
inline void CopyContent(const std::filesystem::path& to) {
    std::filesystem::copy(std::string(VG_SOURCE_DIR) + "/content", to,
                          std::filesystem::copy_options::recursive);
}

}  // namespace game::test
