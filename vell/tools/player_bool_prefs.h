#pragma once

#include <string>

namespace vell {

// A boolean kept as the integer preference 1 or 0; any other stored value reads as false.
class PlayerBoolPrefs {
public:
    static bool GetValue(const std::string& key, bool defaultValue);
    static void SetValue(const std::string& key, bool value);
};

}  // namespace vell
