#pragma once

#include <string>

namespace game {

// A saved stand-in for something of a data table (a talent, a quest, a glyph, a weapon): the key
// finds the table row again when the record is read back.
struct ProfileData {
    std::string Key;

    template <class V>
    void Visit(V& v) {
        v("Key", Key);
    }

    bool operator==(const ProfileData&) const = default;

protected:
    // Only the concrete records exist on their own, and none is deleted through this base.
    ProfileData() = default;
    explicit ProfileData(std::string key) : Key(std::move(key)) {}
    ~ProfileData() = default;
    ProfileData(const ProfileData&) = default;
    ProfileData& operator=(const ProfileData&) = default;
    ProfileData(ProfileData&&) = default;
    ProfileData& operator=(ProfileData&&) = default;
};

}  // namespace game
