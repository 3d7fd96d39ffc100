#pragma once

#include <filesystem>
#include <functional>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// The application-data directory and whole-text-file access inside it. Names are plain file names;
// anything that could point elsewhere is refused, since some names come from outside input.
class Storage {
public:
    // Creates the directory (and its parents) if missing, and removes temporaries left behind by
    // writers that died mid-write.
    explicit Storage(std::filesystem::path directory);

    const std::filesystem::path& Directory() const { return _directory; }

    // What reading a file found.
    struct Reading {
        enum class Status { Read, Missing, Unreadable, TooLarge };
        Status status = Status::Missing;
        std::string text;
        std::string error;  // why it was not read
    };

    bool Exists(std::string_view name) const;
    // Refuses a file larger than maxBytes unread. A file that is there but cannot be read (no
    // permission, not a regular file, an input error) is Unreadable. Logs nothing: the caller
    // knows what the file is for.
    Reading ReadFile(std::string_view name,
                     std::size_t maxBytes = std::numeric_limits<std::size_t>::max()) const;
    // The text, or nullopt (with a warning when it is there) when the file is absent or cannot
    // be read.
    std::optional<std::string> Read(std::string_view name) const;
    // Whether this process may write over the file there (true when there is none).
    bool IsWritable(std::string_view name) const;
    // Atomic and durable: after a crash at any moment the file holds either the old or the new
    // text. On failure the old file is left as it was.
    bool Write(std::string_view name, std::string_view text) const;
    // True when no file of that name is left.
    bool Delete(std::string_view name) const;
    // Keeps an unreadable file for the player: renames it to "<name><suffix>.<n>", n one above
    // the highest number kept, then removes the oldest of those beyond `keep`. Returns the name
    // it was given, empty when it could not be moved.
    std::string KeepAsideNumbered(std::string_view name, std::string_view suffix, int keep) const;
    // Empty path for a rejected name.
    std::filesystem::path PathOf(std::string_view name) const;

    // How written data is forced to the disk: fsync by default. Every write syncs its file before
    // renaming it over the old one, then the directory; a failed sync fails the write. Tests put
    // a recorder here to see that it does.
    using SyncCall = std::function<int(int fd)>;
    void SetSync(SyncCall sync) { _sync = std::move(sync); }

    static bool IsValidName(std::string_view name);
    // $XDG_DATA_HOME/<appFolder> when that is set and absolute, else ~/.local/share/<appFolder>.
    static std::filesystem::path DefaultDataDirectory(std::string_view appFolder);

private:
    static int Fsync(int fd);
    SyncCall _sync = Fsync;
    bool SyncDirectory() const;
    void RemoveStaleTemporaries() const;

    std::filesystem::path _directory;
};

}  // namespace engine
