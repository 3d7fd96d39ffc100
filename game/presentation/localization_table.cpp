/*
 * Turns the pair list into a dictionary ordered by key, returned by value so that the caller owns
 * its copy.
 */
#include "game/presentation/localization_table.h"

#include "engine/core/log.h"

namespace game {

std::map<std::string, std::string> LocalizationTable::Localization() const {
    std::map<std::string, std::string> dictionary;
    for (const LocalizationPair& pair : _localizationList)
        if (!dictionary.emplace(pair.Key, pair.Value).second)
            engine::LogWarning("Localization same token found {}.", pair.Key);
    return dictionary;
}

}  // namespace game
