/*
 * Packs a run's input into a compact file and reads it back. ReplayWriter turns settlings into
 * records of what differs from the one before, counts steps without news together, gathers the
 * records in _pending and compresses them with zlib behind a plain prefix. ReadReplay checks that
 * prefix, unpacks the rest within a bound and lets ReadRecords rebuild the entries. Both sides
 * carry the last settling along and step it with QuietAfter, so they must change together. A
 * writer is opened, fed in step order and then closed; without Close the result reads as
 * truncated.
 */
#include "engine/app/replay_file.h"

#include <fmt/format.h>
#include <zlib.h>

#include <bit>
#include <cstring>
#include <fstream>

namespace engine {
namespace {

// PutRaw and Cursor::Raw copy values as they lie in memory, so both depend on this order.
static_assert(std::endian::native == std::endian::little, "replay files are little-endian");

// Bounds of what a file may hold, so that no input makes the reader hold more than this.
constexpr uint64_t kMaxUnpacked = 512ull << 20;
constexpr uint64_t kMaxText = 16u << 20;
constexpr uint64_t kMaxShortText = 4096;
constexpr uint64_t kMaxArguments = 256;
constexpr uint64_t kMaxSaves = 16;
constexpr uint64_t kMaxTouches = 64;
constexpr uint64_t kMaxActions = 256;
constexpr uint64_t kMaxNotices = 64;
// Also caps the total number of steps, which keeps the sums in ReadRecords far from overflow.
constexpr uint64_t kMaxQuiet = 1ull << 40;
constexpr int kMaxScreen = 1 << 15;

// The first byte of each record. The header comes first and once; kEnd must be the last.
enum Tag : uint8_t {
    kHeader = 'H',
    kQuiet = 1,
    kStep = 2,
    kPausedFrame = 3,
    kCheck = 4,
    kEnd = 5,
};

// What a settling carries besides its touches, as bits of its first byte.
enum Part : uint8_t {
    // The parts follow the first byte in the order of these bits, in PutSettling and ReadSettling
    // alike.
    kNotices = 1,
    kActions = 2,
    kHover = 4,
    kScreen = 8,
    kTouches = 16,
};

// A touch's byte: its phase, and what it shares with the same finger in the settling before.
constexpr uint8_t kPhaseMask = 7;
constexpr uint8_t kPointer = 8;
constexpr uint8_t kSamePosition = 16;
constexpr uint8_t kDeltaZero = 32;
// The delta equals the new position minus the last one, so it can be computed instead of stored.
// Never set together with kDeltaZero, and bit 128 stays unused.
constexpr uint8_t kDeltaIsMove = 64;

// --- Writing

void PutVarint(std::string& out, uint64_t v) {
    // Seven bits a byte, lowest first, with the high bit set while more follow: 300 becomes 0xAC
    // 0x02, and values below 128 take one byte.
    while (v >= 0x80) {
        out.push_back(static_cast<char>(v | 0x80));
        v >>= 7;
    }
    out.push_back(static_cast<char>(v));
}

// Moves the sign to the lowest bit so that small negative numbers stay short: 0, -1, 1, -2 become
// 0, 1, 2, 3.
void PutSigned(std::string& out, int64_t v) {
    PutVarint(out, (static_cast<uint64_t>(v) << 1) ^ static_cast<uint64_t>(v >> 63));
}

template <class T>
void PutRaw(std::string& out, T v) {
    char bytes[sizeof(T)];
    std::memcpy(bytes, &v, sizeof(T));
    out.append(bytes, sizeof(T));
}

void PutText(std::string& out, std::string_view text) {
    PutVarint(out, text.size());
    out.append(text);
}

const Touch* FingerIn(const std::vector<Touch>& touches, int fingerId) {
    for (const Touch& t : touches)
        if (t.fingerId == fingerId) return &t;
    return nullptr;
}

// Writes what changed since last; ReadSettling fills in the rest from the same last. The paused
// mark and the frame's length are not written here: Add puts them in the tag and before the parts.
void PutSettling(std::string& out, const InputSettling& s, const InputSettling& last) {
    const InputSettling quiet = QuietAfter(last);
    uint8_t parts = 0;
    if (!s.notices.empty()) parts |= kNotices;
    if (!s.actions.empty()) parts |= kActions;
    if (s.hover != last.hover) parts |= kHover;
    if (s.screenWidth != last.screenWidth || s.screenHeight != last.screenHeight) parts |= kScreen;
    // Compared with quiet, not last: a finger that began and now rests, or one that ended and is
    // gone, is what the reader expects anyway. One difference writes the whole list, and an
    // emptied list is a count of 0.
    if (s.touches != quiet.touches) parts |= kTouches;
    out.push_back(static_cast<char>(parts));
    if (parts & kNotices) {
        PutVarint(out, s.notices.size());
        for (AppNotice n : s.notices) out.push_back(static_cast<char>(n));
    }
    if (parts & kActions) {
        PutVarint(out, s.actions.size());
        for (InputAction a : s.actions) out.push_back(static_cast<char>(a));
    }
    if (parts & kHover) {
        out.push_back(s.hover ? 1 : 0);
        if (s.hover) {
            PutRaw(out, s.hover->x);
            PutRaw(out, s.hover->y);
        }
    }
    if (parts & kScreen) {
        PutVarint(out, static_cast<uint64_t>(s.screenWidth));
        PutVarint(out, static_cast<uint64_t>(s.screenHeight));
    }
    if (parts & kTouches) {
        PutVarint(out, s.touches.size());
        for (const Touch& t : s.touches) {
            const Touch* before = FingerIn(last.touches, t.fingerId);
            uint8_t bits = static_cast<uint8_t>(t.phase) & kPhaseMask;
            if (t.pointer) bits |= kPointer;
            // A finger going from (10, 20) to (13, 24) with delta (3, 4) gets kDeltaIsMove and
            // stores its position alone. The match must be exact, since the reader repeats the
            // same subtraction.
            if (before && before->position == t.position) bits |= kSamePosition;
            if (t.deltaPosition == Vec2(0))
                bits |= kDeltaZero;
            else if (before && t.deltaPosition == t.position - before->position)
                bits |= kDeltaIsMove;
            PutSigned(out, t.fingerId);
            out.push_back(static_cast<char>(bits));
            if (!(bits & kSamePosition)) {
                PutRaw(out, t.position.x);
                PutRaw(out, t.position.y);
            }
            if (!(bits & (kDeltaZero | kDeltaIsMove))) {
                PutRaw(out, t.deltaPosition.x);
                PutRaw(out, t.deltaPosition.y);
            }
        }
    }
}

// A paused frame is never quiet, because it is no simulation step and its length must be kept.
bool Quiet(const InputSettling& s, const InputSettling& last) {
    return !s.paused && s == QuietAfter(last);
}

// --- Reading

class Cursor {
public:
    // Reads from a view, so the unpacked bytes must outlive the cursor. A read past the end fails
    // and gives a zero or empty value.
    explicit Cursor(std::string_view bytes) : _bytes(bytes) {}
    bool AtEnd() const { return _at == _bytes.size(); }
    size_t Offset() const { return _at; }
    const std::string& Error() const { return _error; }
    bool Failed() const { return !_error.empty(); }
    // The first failure is kept, being nearest to the damage; later ones may merely follow from
    // it.
    void Fail(const std::string& why) {
        if (_error.empty()) _error = fmt::format("{} (at byte {} of its records)", why, _at);
    }

    uint8_t Byte() {
        if (_at >= _bytes.size()) {
            Fail("a record is cut short");
            return 0;
        }
        return static_cast<uint8_t>(_bytes[_at++]);
    }
    uint64_t Varint() {
        uint64_t v = 0;
        for (int shift = 0; shift < 64; shift += 7) {
            const uint8_t b = Byte();
            if (Failed()) return 0;
            // The tenth byte has room for bit 63 alone, so more than 1 there would overflow 64
            // bits.
            if (shift == 63 && b > 1) break;
            v |= static_cast<uint64_t>(b & 0x7f) << shift;
            if (!(b & 0x80)) return v;
        }
        Fail("a number is too long");
        return 0;
    }
    // Gives 0 on failure, so a loop over the count does not start and no size comes from a refused
    // number.
    uint64_t Count(uint64_t most, const char* what) {
        const uint64_t n = Varint();
        if (n > most) Fail(fmt::format("{} {} (at most {})", n, what, most));
        return Failed() ? 0 : n;
    }
    // Undoes PutSigned: 3 halves to 1, and its low bit gives a mask of all ones, which turns 1
    // into -2.
    int64_t Signed() {
        const uint64_t z = Varint();
        return static_cast<int64_t>((z >> 1) ^ (~(z & 1) + 1));
    }
    template <class T>
    T Raw() {
        T v{};
        if (_bytes.size() - _at < sizeof(T)) {
            Fail("a record is cut short");
            _at = _bytes.size();
            return v;
        }
        std::memcpy(&v, _bytes.data() + _at, sizeof(T));
        _at += sizeof(T);
        return v;
    }
    float Finite() {
        const float f = Raw<float>();
        if (!std::isfinite(f)) Fail("a position is not a finite number");
        return f;
    }
    std::string Text(uint64_t most, const char* what) {
        const uint64_t n = Count(most, what);
        if (Failed()) return {};
        // Compared before copying, so a large count in a short file reserves no memory.
        if (_bytes.size() - _at < n) {
            Fail("a text is cut short");
            _at = _bytes.size();
            return {};
        }
        std::string text(_bytes.substr(_at, n));
        _at += n;
        return text;
    }

private:
    std::string_view _bytes;
    size_t _at = 0;
    std::string _error;
};

// Must read in the order in which ReplayWriter::Start writes. A failure ends the loops early; the
// caller finds it in the cursor.
void ReadHeader(Cursor& in, ReplayHeader& h) {
    h.gameVersion = in.Text(kMaxShortText, "bytes of a version");
    h.contentHash = in.Raw<uint64_t>();
    h.seed = in.Raw<uint64_t>();
    h.frameRate = static_cast<int>(in.Count(100000, "frames a second"));
    const uint64_t arguments = in.Count(kMaxArguments, "arguments");
    for (uint64_t i = 0; i < arguments && !in.Failed(); ++i)
        h.arguments.push_back(in.Text(kMaxShortText, "bytes of an argument"));
    const uint64_t saves = in.Count(kMaxSaves, "saves");
    for (uint64_t i = 0; i < saves && !in.Failed(); ++i) {
        ReplaySave save;
        save.name = in.Text(kMaxShortText, "bytes of a save's name");
        save.text = in.Text(kMaxText, "bytes of a save");
        h.saves.push_back(std::move(save));
    }
}

void ReadSettling(Cursor& in, InputSettling& s, const InputSettling& last) {
    const uint8_t parts = in.Byte();
    // An unknown part has no known length, so what follows it could not be found.
    if (parts & ~(kNotices | kActions | kHover | kScreen | kTouches)) {
        in.Fail("a settling names parts this game does not know");
        return;
    }
    const InputSettling quiet = QuietAfter(last);
    // Starts from what the settling would be without news; each part present replaces its own
    // piece.
    s.hover = last.hover;
    s.screenWidth = last.screenWidth;
    s.screenHeight = last.screenHeight;
    s.touches = quiet.touches;
    if (parts & kNotices) {
        const uint64_t n = in.Count(kMaxNotices, "notices");
        for (uint64_t i = 0; i < n && !in.Failed(); ++i) {
            const uint8_t v = in.Byte();
            // Resumed is the highest value accepted, so a notice added after it needs this bound
            // moved; the same goes for NavigateRight below.
            if (v > static_cast<uint8_t>(AppNotice::Resumed)) in.Fail("an unknown notice");
            s.notices.push_back(static_cast<AppNotice>(v));
        }
    }
    if (parts & kActions) {
        const uint64_t n = in.Count(kMaxActions, "actions");
        for (uint64_t i = 0; i < n && !in.Failed(); ++i) {
            const uint8_t v = in.Byte();
            if (v > static_cast<uint8_t>(InputAction::NavigateRight)) in.Fail("an unknown action");
            s.actions.push_back(static_cast<InputAction>(v));
        }
    }
    if (parts & kHover) {
        const uint8_t has = in.Byte();
        if (has > 1) in.Fail("a hover mark is neither 0 nor 1");
        // Mark 0 means the hover ended, which differs from the part being absent: then it stays as
        // it was.
        s.hover.reset();
        if (has == 1) {
            const float x = in.Finite();
            const float y = in.Finite();
            s.hover = Vec2(x, y);
        }
    }
    if (parts & kScreen) {
        const uint64_t w = in.Count(kMaxScreen, "pixels of width");
        const uint64_t h = in.Count(kMaxScreen, "pixels of height");
        if (!in.Failed() && (w == 0 || h == 0)) in.Fail("an empty screen");
        s.screenWidth = static_cast<int>(w);
        s.screenHeight = static_cast<int>(h);
    }
    if (parts & kTouches) {
        s.touches.clear();
        const uint64_t n = in.Count(kMaxTouches, "touches");
        for (uint64_t i = 0; i < n && !in.Failed(); ++i) {
            Touch t;
            const int64_t id = in.Signed();
            if (id < INT32_MIN || id > INT32_MAX) in.Fail("a finger id out of range");
            t.fingerId = static_cast<int>(id);
            const uint8_t bits = in.Byte();
            if ((bits & kPhaseMask) > static_cast<uint8_t>(TouchPhase::Canceled) || (bits & 0x80) ||
                ((bits & kDeltaZero) && (bits & kDeltaIsMove)))
                in.Fail("a touch's marks make no sense");
            t.phase = static_cast<TouchPhase>(bits & kPhaseMask);
            t.pointer = bits & kPointer;
            const Touch* before = FingerIn(last.touches, t.fingerId);
            if ((bits & (kSamePosition | kDeltaIsMove)) && !before)
                in.Fail("a touch refers to a finger that was not down");
            // before may be null after the failure above, and the lines below follow it.
            if (in.Failed()) return;
            if (bits & kSamePosition) {
                t.position = before->position;
            } else {
                const float x = in.Finite();
                const float y = in.Finite();
                t.position = Vec2(x, y);
            }
            // Comes after the position is known, because the move is measured from it.
            if (bits & kDeltaIsMove) {
                t.deltaPosition = t.position - before->position;
            } else if (!(bits & kDeltaZero)) {
                const float x = in.Finite();
                const float y = in.Finite();
                t.deltaPosition = Vec2(x, y);
            }
            // FingerIn returns the first match, so an id has to be unique within a settling.
            if (FingerIn(s.touches, t.fingerId)) in.Fail("a finger is down twice");
            s.touches.push_back(t);
        }
    }
}

// Reads the records of an unpacked stream; false (with the reason) when they make no replay.
bool ReadRecords(std::string_view body, Replay& replay, std::string& error) {
    Cursor in(body);
    if (in.Byte() != kHeader) {
        error = "damaged: it does not begin with its header";
        return false;
    }
    ReadHeader(in, replay.header);
    // Starts as the writer's _last does, with a default settling; each settling is read against
    // it.
    InputSettling last;
    uint64_t steps = 0;
    bool ended = false;
    while (!in.Failed() && !in.AtEnd() && !ended) {
        const uint8_t tag = in.Byte();
        switch (tag) {
            case kQuiet: {
                const uint64_t n = in.Varint();
                // n is bounded before it is added, so steps + n cannot wrap.
                if (n == 0 || n > kMaxQuiet || steps + n > kMaxQuiet) {
                    in.Fail("a run of quiet steps out of range");
                    break;
                }
                ReplayEntry entry;
                entry.idleSteps = n;
                replay.entries.push_back(entry);
                // Once is enough for n steps: the first call drops ended touches and stills the
                // rest, and another would change nothing.
                last = QuietAfter(last);
                steps += n;
                break;
            }
            case kStep:
            case kPausedFrame: {
                ReplayEntry entry;
                InputSettling& s = entry.settling;
                s.paused = tag == kPausedFrame;
                if (s.paused) {
                    s.frameDelta = in.Raw<double>();
                    // Written as a negation so that NaN, which fails both comparisons, is refused
                    // as well.
                    if (!(s.frameDelta >= 0 && s.frameDelta <= 60))
                        in.Fail("a paused frame's length out of range");
                }
                ReadSettling(in, s, last);
                if (!s.paused) ++steps;
                if (steps > kMaxQuiet) in.Fail("too many steps");
                last = s;
                replay.entries.push_back(std::move(entry));
                break;
            }
            case kCheck: {
                ReplayCheck check;
                check.step = in.Varint();
                check.hash = in.Raw<uint64_t>();
                // A hash stands right after the step it was taken at, and there is at most one for
                // a step; step 0 has none.
                if (check.step != steps || check.step == 0 ||
                    (!replay.checks.empty() && replay.checks.back().step >= check.step))
                    in.Fail("a second's hash is out of place");
                replay.checks.push_back(check);
                break;
            }
            case kEnd: {
                replay.steps = in.Varint();
                replay.finalHash = in.Raw<uint64_t>();
                const uint8_t cut = in.Byte();
                if (cut > 1) in.Fail("the closing record's mark is neither 0 nor 1");
                replay.cut = cut == 1;
                if (replay.steps != steps) in.Fail("the closing record counts other steps");
                ended = true;
                break;
            }
            default:
                in.Fail(fmt::format("an unknown record ({})", tag));
                break;
        }
    }
    // Asked first, since a failed read can also leave ended false and would then pass for a
    // truncated file.
    if (in.Failed()) {
        error = "damaged: " + in.Error();
        return false;
    }
    if (!ended) {
        error = "truncated: it ends before its closing record (the recording was cut short)";
        return false;
    }
    if (!in.AtEnd()) {
        error = "damaged: records follow its closing record";
        return false;
    }
    return true;
}

}  // namespace

// What the next settling holds if nothing new happens: hover and screen stay, ended and canceled
// touches vanish, the others rest in place. Notices, actions and the pause do not carry over.
// Recordings are written against this rule, so a change here alters how existing ones read.
InputSettling QuietAfter(const InputSettling& last) {
    InputSettling s;
    s.hover = last.hover;
    s.screenWidth = last.screenWidth;
    s.screenHeight = last.screenHeight;
    for (Touch t : last.touches) {
        if (t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled) continue;
        t.phase = TouchPhase::Stationary;
        t.deltaPosition = Vec2(0);
        s.touches.push_back(t);
    }
    return s;
}

// --- ReplayWriter

ReplayWriter::~ReplayWriter() {
    End();
}

// May be called again and again: both handles are cleared after release. It writes no closing
// record and leaves _memory alone.
void ReplayWriter::End() {
    if (_stream) {
        auto* z = static_cast<z_stream*>(_stream);
        deflateEnd(z);
        delete z;
        _stream = nullptr;
    }
    if (_file) std::fclose(_file);
    _file = nullptr;
}

// Ending the stream here makes later Add, AddQuiet, Check and Close calls return without effect,
// so a caller need not test for errors after each one.
void ReplayWriter::Fail(const std::string& why) {
    if (_error.empty()) _error = why;
    End();
}

bool ReplayWriter::Open(const std::filesystem::path& path, const ReplayHeader& header,
                        std::string& error) {
    End();
    _file = std::fopen(path.c_str(), "wb");
    if (!_file) {
        error = fmt::format("cannot write {}: {}", path.string(), std::strerror(errno));
        return false;
    }
    Start(header);
    if (!_error.empty()) {
        error = _error;
        return false;
    }
    return true;
}

void ReplayWriter::OpenInMemory(const ReplayHeader& header) {
    End();
    _inMemory = true;
    _memory.clear();
    Start(header);
}

void ReplayWriter::Start(const ReplayHeader& header) {
    auto* z = new z_stream{};
    if (deflateInit(z, Z_BEST_SPEED) != Z_OK) {
        delete z;
        Fail("zlib did not start");
        return;
    }
    // Stored once deflateInit has succeeded, because End calls deflateEnd on any stream it finds.
    _stream = z;
    _last = InputSettling();
    _quiet = 0;
    _written = 0;
    // The magic and the format number stay unpacked, so a reader can refuse a foreign or newer
    // file before touching zlib.
    std::string prefix(kMagic, sizeof kMagic);
    PutRaw(prefix, kFormat);
    if (_inMemory) {
        _memory += prefix;
    } else if (std::fwrite(prefix.data(), 1, prefix.size(), _file) != prefix.size()) {
        Fail("cannot write the replay file");
        return;
    }
    _written = prefix.size();
    std::string record(1, static_cast<char>(kHeader));
    PutText(record, header.gameVersion);
    PutRaw(record, header.contentHash);
    PutRaw(record, header.seed);
    PutVarint(record, static_cast<uint64_t>(std::max(header.frameRate, 0)));
    PutVarint(record, header.arguments.size());
    for (const std::string& a : header.arguments) PutText(record, a);
    PutVarint(record, header.saves.size());
    for (const ReplaySave& save : header.saves) {
        PutText(record, save.name);
        PutText(record, save.text);
    }
    PutRecord(record);
}

void ReplayWriter::PutRecord(const std::string& record) {
    _pending += record;
}

// Add, Check and Close call this before their own record, so that the quiet steps counted so far
// come first in the stream.
void ReplayWriter::FlushQuiet() {
    if (_quiet == 0) return;
    std::string record(1, static_cast<char>(kQuiet));
    PutVarint(record, _quiet);
    PutRecord(record);
    _quiet = 0;
}

// A quiet step costs no record of its own: 120 in a row, with no hash between, end up as a tag and
// one byte of count. Others are written against _last, which then becomes this settling.
void ReplayWriter::Add(const InputSettling& settling) {
    if (!_stream) return;
    if (Quiet(settling, _last)) {
        ++_quiet;
        _last = QuietAfter(_last);
        return;
    }
    FlushQuiet();
    std::string record(1, static_cast<char>(settling.paused ? kPausedFrame : kStep));
    if (settling.paused) PutRaw(record, settling.frameDelta);
    PutSettling(record, settling, _last);
    PutRecord(record);
    _last = settling;
    // Records gather to 64 KB before zlib runs, which spares a call for each one.
    if (_pending.size() > (64u << 10)) Deflate(Z_NO_FLUSH);
}

void ReplayWriter::AddQuiet(uint64_t steps) {
    if (!_stream || steps == 0) return;
    _quiet += steps;
    _last = QuietAfter(_last);
}

void ReplayWriter::Check(uint64_t step, uint64_t hash) {
    if (!_stream) return;
    // The reader compares step with the steps it has counted, so pending quiet ones must be
    // written first.
    FlushQuiet();
    std::string record(1, static_cast<char>(kCheck));
    PutVarint(record, step);
    PutRaw(record, hash);
    PutRecord(record);
    if (_pending.size() > (64u << 10)) Deflate(Z_NO_FLUSH);
}

// Writes the record that marks a recording as whole, finishes the zlib stream and closes the file.
// False when no stream is open, as after an earlier failure, or when writing fails now.
bool ReplayWriter::Close(uint64_t steps, uint64_t finalHash, bool cut) {
    if (!_stream) return false;
    FlushQuiet();
    std::string record(1, static_cast<char>(kEnd));
    PutVarint(record, steps);
    PutRaw(record, finalHash);
    record.push_back(cut ? 1 : 0);
    PutRecord(record);
    const bool ok = Deflate(Z_FINISH);
    // fwrite may have buffered the last bytes, so a full disk can show up at this point.
    if (ok && _file && std::fflush(_file) != 0) {
        Fail("cannot write the replay file");
        return false;
    }
    End();
    return ok;
}

bool ReplayWriter::Deflate(int mode) {
    auto* z = static_cast<z_stream*>(_stream);
    if (!z) return false;
    z->next_in = reinterpret_cast<Bytef*>(_pending.data());
    z->avail_in = static_cast<uInt>(_pending.size());
    char buffer[16384];
    int result = Z_OK;
    // A full buffer means more output may be waiting. Z_FINISH has to go on until Z_STREAM_END;
    // without flushing, zlib may hold output back for a later call.
    do {
        z->next_out = reinterpret_cast<Bytef*>(buffer);
        z->avail_out = sizeof buffer;
        result = deflate(z, mode);
        if (result == Z_STREAM_ERROR) {
            Fail("zlib refused the records");
            return false;
        }
        const size_t n = sizeof buffer - z->avail_out;
        if (_inMemory) {
            _memory.append(buffer, n);
        } else if (n > 0 && std::fwrite(buffer, 1, n, _file) != n) {
            Fail(fmt::format("cannot write the replay file: {}", std::strerror(errno)));
            return false;
        }
        _written += n;
    } while (z->avail_out == 0 || (mode == Z_FINISH && result != Z_STREAM_END));
    _pending.clear();
    return true;
}

// --- Reading

ReplayReading ReadReplay(std::string_view bytes) {
    ReplayReading reading;
    const size_t prefix = sizeof ReplayWriter::kMagic + sizeof(uint32_t);
    if (bytes.size() < sizeof ReplayWriter::kMagic ||
        std::memcmp(bytes.data(), ReplayWriter::kMagic, sizeof ReplayWriter::kMagic) != 0) {
        reading.error = "not a replay file: it does not begin as one";
        return reading;
    }
    if (bytes.size() < prefix) {
        reading.error = "truncated: it ends inside its format version";
        return reading;
    }
    uint32_t format = 0;
    std::memcpy(&format, bytes.data() + sizeof ReplayWriter::kMagic, sizeof format);
    if (format > ReplayWriter::kFormat) {
        reading.error =
            fmt::format("made by a newer game: replay format {}, and this game reads format {}",
                        format, ReplayWriter::kFormat);
        return reading;
    }
    if (format == 0) {
        reading.error = "damaged: replay format 0 does not exist";
        return reading;
    }

    z_stream z{};
    if (inflateInit(&z) != Z_OK) {
        reading.error = "zlib did not start";
        return reading;
    }
    std::string body;
    z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(bytes.data() + prefix));
    z.avail_in = static_cast<uInt>(bytes.size() - prefix);
    char buffer[65536];
    int result = Z_OK;
    // Unpacks 64 KB at a time and tests the bound after each piece, so a small file that swells
    // enormously is stopped at most one buffer past 512 MB.
    while (result == Z_OK) {
        z.next_out = reinterpret_cast<Bytef*>(buffer);
        z.avail_out = sizeof buffer;
        result = inflate(&z, Z_NO_FLUSH);
        body.append(buffer, sizeof buffer - z.avail_out);
        if (body.size() > kMaxUnpacked) {
            inflateEnd(&z);
            reading.error = "damaged: it unpacks to more than 512 MB";
            return reading;
        }
        // No progress with no input left means the stream was cut off; the result stays
        // Z_BUF_ERROR and becomes the truncated error below.
        if (result == Z_BUF_ERROR && z.avail_in == 0) break;
        if (result == Z_BUF_ERROR) result = Z_OK;
    }
    const size_t left = z.avail_in;
    inflateEnd(&z);
    if (result != Z_STREAM_END && result != Z_BUF_ERROR) {
        reading.error = fmt::format("damaged: its packed records are broken ({})",
                                    z.msg ? z.msg : "zlib error");
        return reading;
    }
    if (result != Z_STREAM_END) {
        reading.error =
            "truncated: it ends before its closing record (the recording was cut short)";
        return reading;
    }
    if (left > 0) {
        reading.error = "damaged: bytes follow its packed records";
        return reading;
    }
    Replay replay;
    // replay is set just on success, so a caller can test it and otherwise read error.
    if (!ReadRecords(body, replay, reading.error)) return reading;
    reading.replay = std::move(replay);
    return reading;
}

ReplayReading ReadReplayFile(const std::filesystem::path& path) {
    std::error_code ec;
    ReplayReading reading;
    if (!std::filesystem::is_regular_file(path, ec)) {
        reading.error = "there is no such file";
        return reading;
    }
    const auto size = std::filesystem::file_size(path, ec);
    if (ec || size > kMaxUnpacked) {
        reading.error = ec ? "it cannot be read" : "it is larger than 512 MB";
        return reading;
    }
    std::ifstream in(path, std::ios::binary);
    std::string bytes(static_cast<size_t>(size), '\0');
    if (!in.read(bytes.data(), static_cast<std::streamsize>(size))) {
        reading.error = "it cannot be read";
        return reading;
    }
    return ReadReplay(bytes);
}

std::string WriteReplay(const Replay& replay) {
    // Plays a parsed replay back through a writer, so the bytes come from the same code as a live
    // recording.
    ReplayWriter writer;
    writer.OpenInMemory(replay.header);
    size_t check = 0;
    uint64_t steps = 0;
    // Hashes belong after the step they name, so this runs each time steps grows.
    auto checksDue = [&] {
        while (check < replay.checks.size() && replay.checks[check].step == steps) {
            writer.Check(steps, replay.checks[check].hash);
            ++check;
        }
    };
    for (const ReplayEntry& entry : replay.entries) {
        uint64_t quiet = entry.idleSteps;
        while (quiet > 0) {
            // Up to the next second's hash, if it falls inside the run.
            uint64_t n = quiet;
            // With 50 steps done, a hash due at 60 and 30 idle steps to write, n is 10; the hash
            // follows, then the other 20.
            if (check < replay.checks.size() && replay.checks[check].step > steps &&
                replay.checks[check].step - steps < n)
                n = replay.checks[check].step - steps;
            writer.AddQuiet(n);
            steps += n;
            quiet -= n;
            checksDue();
        }
        if (entry.idleSteps > 0) continue;
        writer.Add(entry.settling);
        if (!entry.settling.paused) {
            ++steps;
            checksDue();
        }
    }
    // Needed before Bytes, since zlib may hold back output until the stream is finished.
    writer.Close(replay.steps, replay.finalHash, replay.cut);
    return writer.Bytes();
}

}  // namespace engine
