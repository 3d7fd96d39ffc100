#pragma once

#include <cstddef>
#include <string>

namespace game {

// What the command line asks of the game itself.
struct LaunchOptions {
    // Accept the terms if they are asked for and press play on the main menu, both with taps
    // through the interface, as a player would.
    static inline bool NewRun = false;
    // Answer the offer to go on with an interrupted run with a tap on continue; with no offer,
    // say why and end the program.
    static inline bool Resume = false;
    // The difficulty of a new run, by asset name or name key; empty: the usual choice.
    static inline std::string Difficulty;
    // The playable character of a new run, by its name; empty: the profile's choice.
    static inline std::string Character;
    // Where the run's summary goes as JSON when the program ends; empty: nowhere.
    static inline std::string Summary;
    // A built-in player plays the run.
    static inline bool Autoplay = false;
    // The built-in player's run ended, the game goes back to the menu before the program ends.
    static inline bool ToMenu = false;
    // A training ground the game goes to instead of the main menu, once the terms are accepted:
    // the player's character in that scene, with no run around it.
    static inline std::string Practice;
    // Nothing leaves the machine: analytics records stay in the data directory and the social
    // SDK does not start. Set by runs that are not a player's (the built-in player's).
    static inline bool Offline = false;
    // The address that opened the game, as a phone passes the app link that opened it.
    static inline std::string LaunchUrl;

    // Why text given as the launch address cannot be a link ("scheme:rest", at most 2048
    // printable characters without spaces); empty when it can.
    static std::string CheckLaunchUrl(const std::string& url) {
        constexpr std::size_t kMaxLength = 2048;
        if (url.size() > kMaxLength) return "the launch URL is longer than 2048 characters";
        for (char c : url)
            if (static_cast<unsigned char>(c) <= 0x20 || c == 0x7f)
                return "the launch URL holds a space or a control character";
        const std::size_t colon = url.find(':');
        if (colon == std::string::npos || colon == 0)
            return "the launch URL has no scheme (such as app://...)";
        for (std::size_t i = 0; i < colon; ++i) {
            const char c = url[i];
            const bool letter = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
            const bool other = (c >= '0' && c <= '9') || c == '+' || c == '-' || c == '.';
            if (!letter && (i == 0 || !other)) return "the launch URL's scheme is not valid";
        }
        return {};
    }
};

}  // namespace game
