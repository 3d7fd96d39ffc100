/*
 * Checks how ClipLibrary turns a name into a loaded clip, using real WAV files written with
 * libsndfile into temporary folders. Each test points a library at its folders with SetFolders and
 * then calls Find. A null result means no clip, and the tests that expect one also look for a
 * warning in the captured log.
 */
#include <gtest/gtest.h>
#include <sndfile.h>

#include <fstream>

#include "engine/audio/clip_library.h"
#include "tests/nav/log_capture.h"
#include "tests/platform/test_support.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

void WriteWav(const fs::path& file, int rate, int channels, size_t frames) {
    SF_INFO info{};
    info.samplerate = rate;
    info.channels = channels;
    info.format = SF_FORMAT_WAV | SF_FORMAT_PCM_16;
    SNDFILE* sound = sf_open(file.c_str(), SFM_WRITE, &info);
    ASSERT_NE(sound, nullptr) << sf_strerror(nullptr);
    // The buffer is interleaved, so 4410 stereo frames need 8820 shorts, while sf_writef_short
    // below counts in frames.
    std::vector<short> samples(frames * channels, 1000);
    sf_writef_short(sound, samples.data(), static_cast<sf_count_t>(frames));
    sf_close(sound);
}

TEST(ClipLibrary, FindsAClipByNameInTheFirstFolderThatHasIt) {
    test::TempDir first, second;
    WriteWav(second.path() / "Beep.wav", 22050, 1, 11025);
    WriteWav(first.path() / "Hum.wav", 44100, 2, 4410);
    // Same name but another format in the second folder: 2 channels and 4410 frames below prove
    // that the first folder won.
    WriteWav(second.path() / "Hum.wav", 8000, 1, 8);

    ClipLibrary clips;
    clips.SetFolders({first.path(), second.path()});
    auto beep = clips.Find("Beep");
    ASSERT_NE(beep, nullptr);
    EXPECT_EQ(beep->SampleRate(), 22050);
    // 11025 frames at 22050 Hz last half a second.
    EXPECT_DOUBLE_EQ(beep->Length(), 0.5);
    auto hum = clips.Find("Hum");
    ASSERT_NE(hum, nullptr);
    EXPECT_EQ(hum->Channels(), 2);
    EXPECT_EQ(hum->Frames(), 4410u);
    EXPECT_EQ(clips.Find("Beep"), beep);  // read once, then kept
}

TEST(ClipLibrary, NamesThatAreNotPlainFileNamesFindNothing) {
    test::TempDir dir;
    fs::create_directories(dir.path() / "inner");
    WriteWav(dir.path() / "inner" / "Secret.wav", 8000, 1, 80);
    WriteWav(dir.path() / "Plain.wav", 8000, 1, 80);
    ClipLibrary clips;
    // A folder path may itself contain "..", though a clip name may not. "inner/Secret" leads to a
    // real file from here, so only the check on the name can make it fail.
    clips.SetFolders({dir.path() / "inner" / ".."});
    LogCapture log;
    for (const char* name : {"../Plain", "inner/Secret", "/etc/passwd", "", ".hidden", "a\\b"})
        EXPECT_EQ(clips.Find(name), nullptr) << name;
    EXPECT_TRUE(log.Contains(Severity::Warning, "is not a clip name"));
    EXPECT_NE(clips.Find("Plain"), nullptr);
}

TEST(ClipLibrary, AnUnreadableOrMissingClipIsAWarningAndNothing) {
    test::TempDir dir;
    std::ofstream(dir.path() / "Broken.wav") << "RIFF, but not really";
    // A well-formed file that is still refused, for its six channels.
    WriteWav(dir.path() / "Surround.wav", 8000, 6, 80);
    ClipLibrary clips;
    clips.SetFolders({dir.path()});
    LogCapture log;
    EXPECT_EQ(clips.Find("Broken"), nullptr);
    EXPECT_EQ(clips.Find("Surround"), nullptr);
    EXPECT_TRUE(log.Contains(Severity::Warning, "channels"));
    EXPECT_EQ(clips.Find("Missing"), nullptr);
    EXPECT_TRUE(log.Contains(Severity::Warning, "No clip named 'Missing'"));

    // A folder set later is looked in for the names that were missing.
    test::TempDir later;
    WriteWav(later.path() / "Missing.wav", 8000, 1, 80);
    clips.SetFolders({later.path()});
    EXPECT_NE(clips.Find("Missing"), nullptr);
}

}  // namespace
}  // namespace engine
