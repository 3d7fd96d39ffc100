#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "engine/platform/storage.h"

namespace engine {

// Small integer and text settings kept in one JSON object file. Every change is saved at once
// through Storage, so a crash never loses more than the change in flight.
class PreferenceStore {
public:
    using Value = std::variant<std::int64_t, std::string>;
    using Values = std::map<std::string, Value, std::less<>>;

    static constexpr std::string_view kFileName = "Preferences.json";
    // An unreadable file is kept as "Preferences.json.corrupt.<n>", the newest few of them.
    static constexpr std::string_view kAsideSuffix = ".corrupt";
    static constexpr int kKeptAside = 3;

    explicit PreferenceStore(Storage& storage);
    PreferenceStore(const PreferenceStore&) = delete;
    PreferenceStore& operator=(const PreferenceStore&) = delete;

    bool HasKey(std::string_view key) const;
    // A key holding the other type reads as the fallback.
    std::int64_t GetInt(std::string_view key, std::int64_t fallback = 0) const;
    std::string GetString(std::string_view key, std::string_view fallback = "") const;

    // The setters and deleters return whether the change reached the file. Keys and texts must be
    // valid UTF-8.
    bool SetInt(std::string_view key, std::int64_t value);
    bool SetString(std::string_view key, std::string_view value);
    bool DeleteKey(std::string_view key);
    bool DeleteAll();
    bool Save();

    // Reads a preferences file. nullopt (with the reason in *error) when the text is not a JSON
    // object; members of other types are skipped with a warning. Never throws, whatever the bytes.
    static std::optional<Values> Parse(std::string_view text,
                                       std::string* error = nullptr) noexcept;
    // nullopt when a key or text is not valid UTF-8.
    static std::optional<std::string> Serialize(const Values& values);

private:
    void Load();
    // The file must stay as it is: changes live on in memory only.
    void BlockSaves(std::string_view reason);
    bool Store(std::string_view key, Value value);

    Storage& _storage;
    Values _values;
    // Set when saving would destroy a file that must be kept: one that cannot be read or
    // written, or an unreadable one that could not be moved aside.
    bool _saveBlocked = false;
    // The last save failed, so the file may lag behind _values.
    bool _unsaved = false;
};

}  // namespace engine
