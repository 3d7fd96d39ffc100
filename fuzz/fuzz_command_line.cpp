// The command line is outside input: no arguments may crash the parser, and whatever it lets
// run must be a run that can end: limits that are reached, a screenshot time before the end.
//
// An input is the arguments after the program's name, each ended by a zero byte.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "app/game_description.h"
#include "engine/app/command_line.h"
#include "engine/core/log.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    engine::Logger::SetCapture([](engine::Severity, std::string_view, void*) {}, nullptr);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view input(reinterpret_cast<const char*>(data), size);
    std::vector<std::string> arguments{"game"};
    while (!input.empty() && arguments.size() < 32) {
        const size_t end = input.find('\0');
        arguments.emplace_back(input.substr(0, end));
        input.remove_prefix(end == std::string_view::npos ? input.size() : end + 1);
    }
    std::vector<const char*> argv;
    for (const std::string& argument : arguments) argv.push_back(argument.c_str());

    engine::AppOptions options;
    const std::optional<int> code = engine::ParseCommandLine(static_cast<int>(argv.size()),
                                                             argv.data(), DescribeGame(), options);
    if (code) {
        if (*code != engine::kExitSuccess && *code != engine::kExitBadArguments) std::abort();
        return 0;
    }
    if (options.frames && *options.frames == 0) std::abort();
    if (options.seconds && !(std::isfinite(*options.seconds) && *options.seconds > 0)) std::abort();
    if (options.screenshotAt &&
        !(std::isfinite(*options.screenshotAt) && *options.screenshotAt >= 0))
        std::abort();
    if (options.frameRate < 1 || options.frameRate > 1000) std::abort();
    return 0;
}
