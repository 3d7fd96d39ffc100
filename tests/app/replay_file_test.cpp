/*
 * Checks the replay file format in both directions: a sample replay is written, read back and
 * compared, and a row of broken files must each be refused with a telling message. Sample lists
 * every settling in full, while the reader returns quiet stretches as counts, so Spelled expands
 * both to the same form before they are compared. The broken files are made by cutting or altering
 * a good one, or by packing hand-written records behind a good beginning.
 */
#include <gtest/gtest.h>
#include <zlib.h>

#include <cstring>
#include <string>
#include <vector>

#include "engine/app/replay_file.h"

using namespace engine;

namespace {

Touch Finger(int id, TouchPhase phase, Vec2 at, Vec2 delta = Vec2(0), bool pointer = true) {
    return {id, phase, at, delta, pointer};
}

InputSettling Step(std::vector<Touch> touches, std::vector<InputAction> actions = {}) {
    InputSettling s;
    s.touches = std::move(touches);
    s.actions = std::move(actions);
    s.screenWidth = 1280;
    s.screenHeight = 720;
    return s;
}

// The settlings a replay hands on, one a fixed step or paused frame, quiet runs spelled out.
std::vector<InputSettling> Spelled(const Replay& replay) {
    std::vector<InputSettling> all;
    // Carries the latest settling from entry to entry, since a quiet run is defined only by what
    // came before it.
    InputSettling last;
    for (const ReplayEntry& e : replay.entries) {
        // An entry with a count stands for that many settlings and its own settling is not used.
        // Entry A followed by a count of 3 gives A and then three quiet ones, each derived from
        // the one before.
        for (uint64_t i = 0; i < e.idleSteps; ++i) all.push_back(last = QuietAfter(last));
        if (e.idleSteps == 0) all.push_back(last = e.settling);
    }
    return all;
}

// A short run: a thumb that goes down, drags, holds still for a long while and lifts; a key, the
// window losing focus, a paused stretch with a tap on a button, a hover and a resized screen.
Replay Sample() {
    Replay r;
    r.header = {"1.2.3",
                0xfeedull,
                42,
                {"--new-run", "--difficulty", "hard"},
                {{"Player.save", "{\"Essence\": 5}"}, {"Session.save", ""}},
                60};
    std::vector<InputSettling> steps;
    steps.push_back(Step({Finger(0, TouchPhase::Began, {200, 100})}));
    // The delta agrees with the positions: 210.5 - 200 = 10.5 and 97.25 - 100 = -2.75.
    steps.push_back(Step({Finger(0, TouchPhase::Moved, {210.5f, 97.25f}, {10.5f, -2.75f})}));
    // The same quiet settling is repeated 300 times, which can match the expanded count only
    // because the quiet settling after a quiet one is equal to it.
    InputSettling held = QuietAfter(steps.back());
    for (int i = 0; i < 300; ++i) steps.push_back(held);
    steps.push_back(Step({Finger(0, TouchPhase::Stationary, {210.5f, 97.25f}),
                          Finger(3, TouchPhase::Began, {900, 400}, Vec2(0), false)},
                         {InputAction::SwapWeapon, InputAction::Interact}));
    InputSettling focus = QuietAfter(steps.back());
    focus.notices = {AppNotice::FocusLost};
    steps.push_back(focus);
    InputSettling paused = Step({Finger(7, TouchPhase::Began, {640, 360})});
    paused.paused = true;
    paused.frameDelta = 1.0 / 144;
    paused.hover = Vec2(641, 359);
    steps.push_back(paused);
    paused.touches = {Finger(7, TouchPhase::Ended, {640, 360})};
    // A second, uneven frame time: settlings are compared with EXPECT_EQ, so frame times must come
    // back unrounded.
    paused.frameDelta = 0.0173;
    steps.push_back(paused);
    InputSettling resized = QuietAfter(paused);
    resized.screenWidth = 1920;
    resized.screenHeight = 1080;
    steps.push_back(resized);
    uint64_t step = 0;
    for (const InputSettling& s : steps) {
        r.entries.push_back({0, s});
        // Paused entries stop at the first test and do not advance step, so checks are numbered by
        // fixed steps. The first is at step 50 with the made-up hash 0x1000 + 50 = 0x1032.
        if (!s.paused && ++step % 50 == 0) r.checks.push_back({step, 0x1000 + step});
    }
    r.steps = step;
    r.finalHash = 0xabcdef;
    return r;
}

TEST(ReplayFile, WritesAndReadsBackEverySettlingWithQuietStepsCountedNotWritten) {
    const Replay sample = Sample();
    const std::string bytes = WriteReplay(sample);
    const ReplayReading read = ReadReplay(bytes);
    ASSERT_TRUE(read.replay) << read.error;
    EXPECT_EQ(read.replay->header, sample.header);
    EXPECT_EQ(Spelled(*read.replay), Spelled(sample));
    EXPECT_EQ(read.replay->checks, sample.checks);
    EXPECT_EQ(read.replay->steps, sample.steps);
    EXPECT_EQ(read.replay->finalHash, sample.finalHash);
    EXPECT_FALSE(read.replay->cut);
    // The 300 steps of a held thumb are one record.
    size_t quiet = 0;
    // Adds one for each entry that has a count, so this is the number of quiet runs and not of
    // quiet steps.
    for (const ReplayEntry& e : read.replay->entries) quiet += e.idleSteps > 0;
    EXPECT_LE(quiet, 8u);
    EXPECT_LT(bytes.size(), 400u);
    // Written again, it is the same file.
    EXPECT_EQ(WriteReplay(*read.replay), bytes);
}

std::string WithFormat(std::string bytes, uint32_t format) {
    // The format number is the four bytes right after the magic. The string came by value, so the
    // caller's good file is untouched.
    std::memcpy(bytes.data() + sizeof ReplayWriter::kMagic, &format, sizeof format);
    return bytes;
}

// A file of the right beginning whose packed records are these.
std::string Packing(const std::string& records) {
    // Keeps the magic and the format number, so the reader gets past both and judges the records
    // themselves.
    std::string file = WriteReplay(Sample()).substr(0, sizeof ReplayWriter::kMagic + 4);
    uLongf size = compressBound(static_cast<uLong>(records.size()));
    std::string packed(size, '\0');
    // size goes in as the room available and comes out as the length used. Without the resize
    // below, the unused zeros would count as bytes after the end, which is a different error.
    compress(reinterpret_cast<Bytef*>(packed.data()), &size,
             reinterpret_cast<const Bytef*>(records.data()), static_cast<uLong>(records.size()));
    packed.resize(size);
    return file + packed;
}

// An empty header record: no version, hashes or seed, no arguments, no saves.
std::string Header() {
    // The zeros are built by count because a literal would end at the first one.
    return "H" + std::string(20, '\0');
}

TEST(ReplayFile, RefusesForeignNewerTruncatedAndDamagedFilesSayingWhich) {
    const std::string good = WriteReplay(Sample());
    std::string flipped = good;
    // XOR with a value other than zero is sure to change the byte, whatever it was.
    flipped[good.size() / 2] ^= 0x5a;
    // The last field is only a fragment of the message, so the wording around it may change.
    // Records containing a zero byte need an explicit length, or they would be cut short there.
    const struct {
        const char* what;
        std::string bytes;
        const char* says;
    } cases[] = {
        {"empty", "", "not a replay file"},
        {"a picture", "\x89PNG\r\n\x1a\n and more", "not a replay file"},
        {"the magic alone", good.substr(0, 8), "truncated"},
        {"a newer format", WithFormat(good, 2), "newer game: replay format 2"},
        {"format 0", WithFormat(good, 0), "damaged"},
        {"half of it", good.substr(0, good.size() / 2), "truncated"},
        {"all but its last byte", good.substr(0, good.size() - 1), "truncated"},
        {"a flipped byte", flipped, "damaged"},
        {"bytes after its end", good + "more", "damaged"},
        {"no header", Packing(std::string("\x01\x05", 2)), "does not begin with its header"},
        {"an unknown record", Packing(Header() + "\x09"), "unknown record"},
        {"no closing record", Packing(Header() + "\x01\x03"), "truncated"},
        {"a touch of a finger never down",
         Packing(Header() + std::string("\x02\x10\x01\x00\x12", 5)), "finger that was not down"},
        {"a closing record that counts other steps",
         Packing(Header() + "\x01\x03\x05\x04" + std::string(9, '\0')), "counts other steps"},
    };
    for (const auto& c : cases) {
        // A refusal shows twice: there is no replay, and error says why.
        const ReplayReading read = ReadReplay(c.bytes);
        EXPECT_FALSE(read.replay) << c.what;
        EXPECT_NE(read.error.find(c.says), std::string::npos) << c.what << ": " << read.error;
    }
}

}  // namespace
