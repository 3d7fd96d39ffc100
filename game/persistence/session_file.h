#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/reflect/load_errors.h"
#include "game/persistence/player_session.h"

namespace game {

// The text of "Session.save": one JSON object on one line, the checkpoint's fields in visit
// order.
class SessionFile {
public:
    struct Reading {
        // Empty when the text cannot stand for a checkpoint at all; Failure then says why.
        std::optional<PlayerSession> Session;
        std::string Failure;
        // Fields whose value could not be taken; they kept their new-run values.
        engine::LoadErrors Errors;
    };

    static std::string Write(const PlayerSession& session);
    // Never throws, whatever the bytes. Absent keys keep the new-run values.
    static Reading Read(std::string_view text, std::string_view fileName);
};

}  // namespace game
