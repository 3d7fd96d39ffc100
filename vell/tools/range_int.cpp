#include "vell/tools/range_int.h"

#include <climits>

#include "engine/core/random.h"

namespace vell {

int RangeInt::GetRandom() const {
    // The engine's draw excludes its upper end. It is asked for max + 1 wherever that fits, so
    // seeded runs draw what they always drew; only a range ending at INT_MAX is drawn here.
    if (max < INT_MAX) return engine::Random::Range(min, max + 1);
    const std::uint64_t span = static_cast<std::uint64_t>(static_cast<std::int64_t>(max) - min) + 1;
    // Rejection keeps every value equally likely.
    const std::uint64_t limit = UINT64_MAX - UINT64_MAX % span;
    for (;;) {
        const std::uint64_t draw = engine::Random::Next();
        if (draw < limit)
            return static_cast<int>(static_cast<std::int64_t>(min) +
                                    static_cast<std::int64_t>(draw % span));
    }
}

}  // namespace vell
