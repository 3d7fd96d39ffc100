#pragma once

#include <string>
#include <string_view>

namespace vell {

class StringUtils {
public:
    // The first maxLength characters (code points of the UTF-8 text, never half of one); the
    // text itself when it is no longer. A length below 0 gives the empty text.
    static std::string Truncate(std::string_view value, int maxLength);
};

}  // namespace vell
