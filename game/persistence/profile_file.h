#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/reflect/load_errors.h"
#include "game/persistence/profile.h"

namespace game {

// The text of "Player.save": one JSON object on one line, the profile's fields in visit order.
class ProfileFile {
public:
    struct Reading {
        // Empty when the text cannot stand for a profile at all; Failure then says why.
        std::optional<game::Profile> Profile;
        std::string Failure;
        // Fields whose value could not be taken; they kept their defaults.
        engine::LoadErrors Errors;
    };

    static std::string Write(const Profile& profile);
    // Never throws, whatever the bytes. Absent keys keep the new-profile values.
    static Reading Read(std::string_view text, std::string_view fileName);
};

}  // namespace game
