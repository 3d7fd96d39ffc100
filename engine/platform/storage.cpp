/*
 * Reads, writes and deletes plain files in one folder so that an interrupted save leaves the old
 * content or the new, never a mix. Names pass CheckName before they become paths. Write fills a
 * temporary file, syncs it, renames it over the target and syncs the folder. Temporary names carry
 * the writer's pid, which lets the constructor sweep away what dead processes left behind.
 * KeepAsideNumbered moves a damaged file to a numbered name and drops the oldest copies.
 */
#include "engine/platform/storage.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif
#include <fcntl.h>
#include <pwd.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <system_error>
#include <utility>
#include <vector>

#include "engine/core/excerpt.h"
#include "engine/core/log.h"

namespace engine {
namespace fs = std::filesystem;

namespace {

// TemporaryName, TemporaryOwner and IsValidName must agree on this marker. If it changes,
// leftovers with the old one are no longer swept away.
constexpr std::string_view kTempMarker = ".tmp.";
// Leaves room for the marker, pid and counter within the usual 255-byte name limit.
constexpr std::size_t kTempPrefixMax = 200;

std::string ErrorText(int error) {
    return std::error_code(error, std::generic_category()).message();
}

bool IsDigits(std::string_view s) {
    // An empty text is no number; letting it through would make the conversions below throw.
    if (s.empty()) return false;
    for (char c : s)
        if (c < '0' || c > '9') return false;
    return true;
}

// "<name>.tmp.<pid>.<counter>": the pid lets a later run tell a dead writer's leftovers from a
// live writer's file in progress.
std::string TemporaryName(std::string_view name) {
    // The counter is shared by every Storage in the process, so two saves at once never pick the
    // same name. The pid does the same between processes.
    static std::atomic<unsigned long long> counter{0};
    return fmt::format("{}{}{}.{}", name.substr(0, kTempPrefixMax), kTempMarker,
                       static_cast<long long>(::getpid()), counter.fetch_add(1));
}

// The writer's pid when `file` is one of our temporaries, else -1.
long long TemporaryOwner(std::string_view file) {
    // "Save.json.tmp.4321.7" leaves "4321.7" after the marker and gives 4321. The last marker is
    // the one that counts.
    const std::size_t marker = file.rfind(kTempMarker);
    if (marker == std::string_view::npos || marker == 0) return -1;
    const std::string_view rest = file.substr(marker + kTempMarker.size());
    const std::size_t dot = rest.find('.');
    if (dot == std::string_view::npos) return -1;
    const std::string_view pid = rest.substr(0, dot);
    // At most ten digits, so that stoll cannot overflow and throw.
    if (!IsDigits(pid) || !IsDigits(rest.substr(dot + 1)) || pid.size() > 10) return -1;
    return std::stoll(std::string(pid));
}

bool CheckName(std::string_view name, std::string_view action) {
    if (Storage::IsValidName(name)) return true;
    LogError("storage: refused to {} '{}': not a plain file name", action, Excerpt(name));
    return false;
}

}  // namespace

Storage::Storage(fs::path directory) : _directory(std::move(directory)) {
    std::error_code ec;
    fs::create_directories(_directory, ec);
    // The object still exists after a failure here; later calls then fail and log on their own.
    if (ec) {
        LogError("storage: cannot create {}: {}", _directory.string(), ec.message());
        return;
    }
    RemoveStaleTemporaries();
}

bool Storage::IsValidName(std::string_view name) {
    if (name.empty() || name == "." || name == "..") return false;
    // Names of the writer's own temporary files: a later run would sweep them away as leftovers.
    if (name.find(kTempMarker) != std::string_view::npos) return false;
    // The length 3 is needed because the set contains a NUL, which would otherwise end the literal
    // early. A NUL inside a name would cut the path short in the system calls.
    return name.find_first_of(std::string_view("/\\\0", 3)) == std::string_view::npos;
}

fs::path Storage::PathOf(std::string_view name) const {
    // An empty path stands for a refused name, so callers that need their own result check the
    // name first.
    if (!CheckName(name, "locate")) return {};
    return _directory / fs::path(std::string(name));
}

bool Storage::Exists(std::string_view name) const {
    if (!CheckName(name, "look for")) return false;
    std::error_code ec;
    // With the error code the call does not throw, and a failed lookup counts as not there. A
    // folder of that name gives false too.
    return fs::is_regular_file(PathOf(name), ec);
}

Storage::Reading Storage::ReadFile(std::string_view name, std::size_t maxBytes) const {
    Reading reading;
    auto refuse = [&](Reading::Status status, std::string error) {
        reading.status = status;
        reading.error = std::move(error);
        return reading;
    };
    if (!CheckName(name, "read")) {
        reading.status = Reading::Status::Unreadable;
        reading.error = "is not a plain file name";
        return reading;
    }
    const fs::path path = PathOf(name);
    // Non-blocking, so that a pipe under a save's name is refused below instead of hanging here.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) {
        // A missing file is not an error: the result goes back as it was constructed, without
        // error text.
        if (errno == ENOENT) return reading;
        return refuse(Reading::Status::Unreadable, "cannot be opened: " + ErrorText(errno));
    }
    struct stat info {};
    // Asks the open descriptor and not the path, so the file checked is the file read even if the
    // name is replaced meanwhile.
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        return refuse(Reading::Status::Unreadable, "is not a regular file");
    }
    // Checked before reserve, so that a huge file costs no memory. A file of exactly maxBytes
    // passes.
    if (static_cast<std::uintmax_t>(info.st_size) > maxBytes) {
        ::close(fd);
        return refuse(
            Reading::Status::TooLarge,
            fmt::format("is {} bytes, more than the {} it may have", info.st_size, maxBytes));
    }
    std::string& text = reading.text;
    text.reserve(static_cast<std::size_t>(info.st_size));
    char buffer[64 * 1024];
    for (;;) {
        const ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (got > 0) {
            text.append(buffer, static_cast<std::size_t>(got));
            // It may have grown since it was measured.
            if (text.size() > maxBytes) {
                ::close(fd);
                // A failed read hands back no partial text, only the status and the reason.
                text.clear();
                return refuse(Reading::Status::TooLarge,
                              fmt::format("is more than the {} bytes it may have", maxBytes));
            }
        } else if (got == 0) {
            break;
        } else if (errno != EINTR) {
            // Saved first, since close may change errno.
            const int error = errno;
            ::close(fd);
            text.clear();
            return refuse(Reading::Status::Unreadable, "cannot be read: " + ErrorText(error));
        }
    }
    ::close(fd);
    reading.status = Reading::Status::Read;
    return reading;
}

std::optional<std::string> Storage::Read(std::string_view name) const {
    Reading reading = ReadFile(name);
    // A bad name was already logged by CheckName, so it is not reported twice.
    if (reading.status == Reading::Status::Unreadable && Storage::IsValidName(name))
        LogWarning("storage: {} {}", PathOf(name).string(), reading.error);
    if (reading.status != Reading::Status::Read) return std::nullopt;
    return std::move(reading.text);
}

bool Storage::IsWritable(std::string_view name) const {
    if (!CheckName(name, "look for")) return false;
    const fs::path path = PathOf(name);
    // Open for writing, changing nothing: the effective user's rights, as a save would have.
    const int fd = ::open(path.c_str(), O_WRONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd >= 0) {
        ::close(fd);
        return true;
    }
    // A file that does not exist yet counts as writable, since a save would create it.
    return errno == ENOENT;
}

bool Storage::Write(std::string_view name, std::string_view text) const {
    if (!CheckName(name, "write")) return false;
    const fs::path target = PathOf(name);
    const fs::path temp = _directory / TemporaryName(name);

    // O_EXCL makes the call fail rather than write into something that already has this name. The
    // temporary sits in the target's own folder because rename cannot cross file systems.
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd < 0) {
        LogError("storage: cannot create {}: {}", temp.string(), ErrorText(errno));
        return false;
    }
    // Once this succeeds the stream owns the descriptor and fclose closes it; on failure it must
    // be closed by hand.
    std::FILE* file = ::fdopen(fd, "wb");
    if (!file) {
        const int error = errno;
        ::close(fd);
        ::unlink(temp.c_str());
        LogError("storage: cannot write {}: {}", temp.string(), ErrorText(error));
        return false;
    }
    // Each step runs only if the one before it worked, so errno still belongs to the first failure
    // when it is saved below.
    bool ok = text.empty() || std::fwrite(text.data(), 1, text.size(), file) == text.size();
    ok = ok && std::fflush(file) == 0;
    // Without the fsync the rename could reach the disk before the data does.
    ok = ok && _sync(::fileno(file)) == 0;
    int error = ok ? 0 : errno;
    // Closed even after a failure, to free the stream. Its own error counts only when nothing went
    // wrong earlier, which keeps the first cause for the log.
    if (std::fclose(file) != 0 && ok) {
        ok = false;
        error = errno;
    }
    // The rename swaps the file in one step: a reader sees the old text or the new. Until here the
    // target has not been touched.
    if (ok && ::rename(temp.c_str(), target.c_str()) != 0) {
        ok = false;
        error = errno;
    }
    if (!ok) {
        ::unlink(temp.c_str());
        LogError("storage: cannot save {}: {}", target.string(), ErrorText(error));
        return false;
    }
    // False here means that the new text is in place but its rename may not survive a power cut.
    return SyncDirectory();
}

bool Storage::Delete(std::string_view name) const {
    if (!CheckName(name, "delete")) return false;
    const fs::path path = PathOf(name);
    if (::unlink(path.c_str()) != 0) {
        // Already gone is what the caller wanted, so deleting twice succeeds.
        if (errno == ENOENT) return true;
        LogError("storage: cannot delete {}: {}", path.string(), ErrorText(errno));
        return false;
    }
    return SyncDirectory();
}

// Returns the new name, or an empty string if nothing was moved. With copies 2, 3 and 4 present
// and keep at 3, the file becomes number 5 and number 2 is deleted.
std::string Storage::KeepAsideNumbered(std::string_view name, std::string_view suffix,
                                       int keep) const {
    if (!CheckName(name, "move")) return {};
    const std::string prefix = std::string(name) + std::string(suffix) + ".";
    // The copies kept so far, by number; only files count, so anything else in the way of the
    // next number makes the move fail rather than be replaced.
    std::vector<unsigned long long> kept;
    std::error_code ec;
    for (fs::directory_iterator it(_directory, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string file = it->path().filename().string();
        if (!file.starts_with(prefix) || !IsDigits(file.substr(prefix.size()))) continue;
        // Up to 18 digits fit in 64 bits with room for the + 1 below; longer numbers are passed
        // over.
        if (file.size() - prefix.size() > 18) continue;
        std::error_code typeError;
        if (it->is_regular_file(typeError)) kept.push_back(std::stoull(file.substr(prefix.size())));
    }
    // A folder is listed in no set order. Sorting puts the highest number last for the next name
    // and the oldest first for deletion.
    std::sort(kept.begin(), kept.end());
    const unsigned long long next = kept.empty() ? 1 : kept.back() + 1;
    const std::string asideName = prefix + std::to_string(next);
    // The suffix comes from the caller and could bring in a separator or the temporary marker.
    if (!CheckName(asideName, "move to")) return {};
    const fs::path from = PathOf(name);
    const fs::path to = PathOf(asideName);
    if (::rename(from.c_str(), to.c_str()) != 0) {
        LogError("storage: cannot move {} to {}: {}", from.string(), to.string(), ErrorText(errno));
        return {};
    }
    kept.push_back(next);
    // At least one copy stays even if keep is zero or negative, so the file just moved is never
    // deleted. The test before the subtraction keeps the unsigned result from wrapping.
    const std::size_t surplus = kept.size() > static_cast<std::size_t>(std::max(keep, 1))
                                    ? kept.size() - static_cast<std::size_t>(std::max(keep, 1))
                                    : 0;
    for (std::size_t i = 0; i < surplus; ++i) Delete(prefix + std::to_string(kept[i]));
    // The move has already happened, so a failed sync is logged but does not change the result.
    SyncDirectory();
    return asideName;
}

int Storage::Fsync(int fd) {
    return ::fsync(fd);
}

// A rename is only durable once the directory entry itself has reached the disk.
bool Storage::SyncDirectory() const {
    const int fd = ::open(_directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) {
        LogError("storage: cannot open {}: {}", _directory.string(), ErrorText(errno));
        return false;
    }
    const bool ok = _sync(fd) == 0;
    // Taken before close can change it; it is read only when the sync failed.
    const int error = errno;
    ::close(fd);
    if (!ok) LogError("storage: cannot sync {}: {}", _directory.string(), ErrorText(error));
#ifdef __EMSCRIPTEN__
    // In a browser the folder is a copy in memory of IndexedDB, which the page brings up to date.
    if (ok) emscripten_run_script("Module.vgPersist && Module.vgPersist()");
#endif
    return ok;
}

void Storage::RemoveStaleTemporaries() const {
    std::error_code ec;
    for (fs::directory_iterator it(_directory, ec), end; !ec && it != end; it.increment(ec)) {
        const fs::directory_entry& entry = *it;
        const std::string file = entry.path().filename().string();
        const long long owner = TemporaryOwner(file);
        // Zero and negative pids address process groups in kill, and -1 marks files that are not
        // temporaries. Our own pid is skipped because another Storage in this process may be in
        // the middle of a save.
        if (owner <= 0 || owner == static_cast<long long>(::getpid())) continue;
        // Signal 0 only asks whether the process exists. Being refused permission also means it is
        // alive, so ESRCH alone marks the writer as dead. If its pid has been reused, the file
        // waits for a later run.
        if (::kill(static_cast<pid_t>(owner), 0) == 0 || errno != ESRCH) continue;
        std::error_code removeError;
        if (fs::remove(entry.path(), removeError))
            LogInfo("storage: removed {} left by an interrupted save", file);
    }
}

// Builds the path without creating anything. A relative XDG_DATA_HOME is ignored, as the XDG rules
// ask; then come HOME, the user's entry in the password database and, last, a path relative to the
// working directory.
fs::path Storage::DefaultDataDirectory(std::string_view appFolder) {
    const fs::path folder{std::string(appFolder)};
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && fs::path(xdg).is_absolute())
        return fs::path(xdg) / folder;
    if (const char* home = std::getenv("HOME"); home && *home)
        return fs::path(home) / ".local" / "share" / folder;
    if (const passwd* user = ::getpwuid(::getuid()); user && user->pw_dir && *user->pw_dir)
        return fs::path(user->pw_dir) / ".local" / "share" / folder;
    LogWarning("storage: no home directory; keeping data in the working directory");
    return folder;
}

}  // namespace engine
