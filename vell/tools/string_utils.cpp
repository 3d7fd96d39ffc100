#include "vell/tools/string_utils.h"

namespace vell {

std::string StringUtils::Truncate(std::string_view value, int maxLength) {
    if (maxLength < 0) return {};
    int characters = 0;
    for (std::size_t i = 0; i < value.size(); ++i) {
        // Every byte but a continuation byte (10xxxxxx) begins a character.
        if ((static_cast<unsigned char>(value[i]) & 0xC0) == 0x80) continue;
        if (characters == maxLength) return std::string(value.substr(0, i));
        ++characters;
    }
    return std::string(value);
}

}  // namespace vell
