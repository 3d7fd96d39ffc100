/*
 * Plays voices through OpenAL sources, on a system output or on a loopback device that mixes into
 * memory. The two Open functions prepare the library's settings, open a device and a context and
 * hand both to the constructor; the object owns them from then on. Voice numbers map to OpenAL
 * sources, and each clip is uploaded once to a buffer that its voices share. OpenAL calls act on
 * the current context, so methods make theirs current first. On a loopback device Advance drives
 * Render, which feeds the statistics and the capture; on an output it does nothing.
 */
#include "engine/audio/openal_audio_device.h"

#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include <algorithm>
#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <utility>

#if defined(__linux__) && !defined(__EMSCRIPTEN__)
#include <dlfcn.h>
#endif

#include "engine/core/log.h"

namespace engine {
namespace {

// The loopback entry points are an extension: found at run time.
struct LoopbackApi {
    LPALCLOOPBACKOPENDEVICESOFT open = nullptr;
    LPALCISRENDERFORMATSUPPORTEDSOFT supported = nullptr;
    LPALCRENDERSAMPLESSOFT render = nullptr;

    // The lookup runs once, on the first call. Without the extension the pointers stay null and
    // Available() is false.
    static const LoopbackApi& Get() {
        static const LoopbackApi api = [] {
            LoopbackApi a;
            if (!alcIsExtensionPresent(nullptr, "ALC_SOFT_loopback")) return a;
            a.open = reinterpret_cast<LPALCLOOPBACKOPENDEVICESOFT>(
                alcGetProcAddress(nullptr, "alcLoopbackOpenDeviceSOFT"));
            a.supported = reinterpret_cast<LPALCISRENDERFORMATSUPPORTEDSOFT>(
                alcGetProcAddress(nullptr, "alcIsRenderFormatSupportedSOFT"));
            a.render = reinterpret_cast<LPALCRENDERSAMPLESSOFT>(
                alcGetProcAddress(nullptr, "alcRenderSamplesSOFT"));
            return a;
        }();
        return api;
    }
    bool Available() const { return open && supported && render; }
};

// Whether this process has called into OpenAL yet: the library reads its settings once, then.
bool g_openalStarted = false;

// A missing sound card makes the ALSA library print a dozen lines of its own, and OpenAL Soft one
// more, before the open fails; the failure is said once, by the caller. The library OpenAL loads
// is the one loaded here, so its messages come to this handler instead (kept at info level).
#if defined(__linux__) && !defined(__EMSCRIPTEN__)
void AlsaMessage(const char* file, int line, const char* function, int, const char* format, ...) {
    // Longer messages are cut to fit: vsnprintf writes at most 511 characters and the ending null.
    char text[512];
    va_list args;
    va_start(args, format);
    std::vsnprintf(text, sizeof text, format, args);
    va_end(args);
    LogInfo("[Audio] ALSA {}:{} ({}): {}", file ? file : "?", line, function ? function : "?",
            text);
}

void QuietSoundLibraries() {
    static const bool done = [] {
        ::setenv("ALSOFT_LOGLEVEL", "0", 0);  // a value set by hand wins
        using Handler = void (*)(const char*, int, const char*, int, const char*, ...);
        // The handle is never closed, so the library stays loaded with the handler set in it.
        // Where the library or the function is absent, nothing is changed.
        if (void* alsa = ::dlopen("libasound.so.2", RTLD_NOW | RTLD_LOCAL))
            if (auto set =
                    reinterpret_cast<int (*)(Handler)>(::dlsym(alsa, "snd_lib_error_set_handler")))
                set(&AlsaMessage);
        return true;
    }();
    (void)done;
}
#else
void QuietSoundLibraries() {}
#endif

// The engine is left-handed with +Z forward, OpenAL right-handed: mirror Z.
void ToAl(Vec3 v, ALfloat* out) {
    // The engine's forward (0, 0, 1) becomes (0, 0, -1), the way an OpenAL listener faces by
    // default. Positions and directions must both pass through here, or front and back would
    // disagree.
    out[0] = v.x;
    out[1] = v.y;
    out[2] = -v.z;
}

}  // namespace

std::unique_ptr<OpenALAudioDevice> OpenALAudioDevice::OpenOutput(std::string& error,
                                                                 const std::string& name) {
    // This has to come before the first OpenAL call, as a log level set later would not be read.
    if (!g_openalStarted) QuietSoundLibraries();
    g_openalStarted = true;
    ALCdevice* device = alcOpenDevice(name.empty() ? nullptr : name.c_str());
    if (!device) {
        error = name.empty() ? "no audio output device could be opened"
                             : "the audio output '" + name + "' could not be opened";
        return nullptr;
    }
    ALCcontext* context = alcCreateContext(device, nullptr);
    if (!context) {
        error = "the audio output device refused a context";
        // No object owns the device yet, so each failure after opening it must close it here.
        alcCloseDevice(device);
        return nullptr;
    }
    // The system picks the output's rate, so it is asked for; the constant stands in when the
    // query gives nothing.
    ALCint rate = 0;
    alcGetIntegerv(device, ALC_FREQUENCY, 1, &rate);
    return std::unique_ptr<OpenALAudioDevice>(
        new OpenALAudioDevice(device, context, false, rate > 0 ? rate : kLoopbackRate));
}

std::unique_ptr<OpenALAudioDevice> OpenALAudioDevice::OpenLoopback(std::string& error,
                                                                   int sampleRate) {
    // OpenAL Soft starts every system backend it knows on its first call (the PulseAudio one
    // connects to a server and makes its files in the home folder). Mixing into memory needs none.
    if (!g_openalStarted) ::setenv("ALSOFT_DRIVERS", "null", 1);
    g_openalStarted = true;
    const LoopbackApi& api = LoopbackApi::Get();
    if (!api.Available()) {
        error = "OpenAL has no loopback device (ALC_SOFT_loopback)";
        return nullptr;
    }
    ALCdevice* device = api.open(nullptr);
    if (!device) {
        error = "the loopback device could not be opened";
        return nullptr;
    }
    // Render relies on this format: it sizes its buffer for two floats a frame.
    if (!api.supported(device, sampleRate, ALC_STEREO_SOFT, ALC_FLOAT_SOFT)) {
        error = "the loopback device cannot mix float stereo at " + std::to_string(sampleRate);
        alcCloseDevice(device);
        return nullptr;
    }
    // Pairs of key and value, ended by a 0.
    const ALCint attributes[] = {ALC_FORMAT_CHANNELS_SOFT,
                                 ALC_STEREO_SOFT,
                                 ALC_FORMAT_TYPE_SOFT,
                                 ALC_FLOAT_SOFT,
                                 ALC_FREQUENCY,
                                 sampleRate,
                                 0};
    ALCcontext* context = alcCreateContext(device, attributes);
    if (!context) {
        error = "the loopback device refused a context";
        alcCloseDevice(device);
        return nullptr;
    }
    return std::unique_ptr<OpenALAudioDevice>(
        new OpenALAudioDevice(device, context, true, sampleRate));
}

OpenALAudioDevice::OpenALAudioDevice(ALCdevice* device, ALCcontext* context, bool loopback,
                                     int sampleRate)
    : _device(device), _context(context), _loopback(loopback), _sampleRate(sampleRate) {
    // The distance model belongs to the current context, so the context is made current first.
    MakeCurrent();
    // Gain falls as minimum distance over distance: with a minimum of 1, a source 4 away is heard
    // at 1/4. Past the maximum distance it falls no further, so such a source grows faint but is
    // not cut off.
    alDistanceModel(AL_INVERSE_DISTANCE_CLAMPED);
}

// The order matters: OpenAL refuses to delete a buffer still attached to a source, a context
// should not be current when destroyed, and a device cannot be closed while it has a context.
OpenALAudioDevice::~OpenALAudioDevice() {
    MakeCurrent();
    for (auto& [id, source] : _voices) {
        alSourceStop(source);
        alDeleteSources(1, &source);
    }
    for (auto& [clip, buffer] : _buffers) alDeleteBuffers(1, &buffer.id);
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(_context);
    alcCloseDevice(_device);
}

// Worlds of tests may each hold a device; OpenAL has one current context.
void OpenALAudioDevice::MakeCurrent() const {
    if (alcGetCurrentContext() != _context) alcMakeContextCurrent(_context);
}

int OpenALAudioDevice::CreateVoice() {
    MakeCurrent();
    ALuint source = 0;
    // Clears an error left by an earlier call, which would otherwise be taken for a failure of
    // alGenSources.
    alGetError();
    alGenSources(1, &source);
    if (alGetError() != AL_NO_ERROR) return 0;  // out of sources: a voice that plays nothing
    // Numbers start at 1 and are not reused, so 0 stays free to mean no voice.
    int id = _next++;
    _voices[id] = source;
    return id;
}

// The clip's buffer stays in _buffers for other voices and later plays.
void OpenALAudioDevice::DestroyVoice(int voice) {
    auto it = _voices.find(voice);
    if (it == _voices.end()) return;
    MakeCurrent();
    alSourceStop(it->second);
    alDeleteSources(1, &it->second);
    _voices.erase(it);
}

// Keyed by the clip's address. The entry holds a reference to the clip, so that address cannot
// pass to another clip while the entry exists. Buffers are freed only with the device. The caller
// must have made the context current.
unsigned OpenALAudioDevice::BufferFor(const std::shared_ptr<const AudioClip>& clip) {
    if (auto it = _buffers.find(clip.get()); it != _buffers.end()) return it->second.id;
    ALuint buffer = 0;
    alGenBuffers(1, &buffer);
    const auto& samples = clip->Samples();
    // The size is in bytes: one second of stereo at 48000 Hz is 96000 samples, or 192000 bytes.
    alBufferData(buffer, clip->Channels() == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16,
                 samples.data(), static_cast<ALsizei>(samples.size() * sizeof(int16_t)),
                 clip->SampleRate());
    _buffers[clip.get()] = Buffer{clip, buffer};
    return buffer;
}

// An unknown voice, a null clip or one without frames leaves the voice as it was. Otherwise the
// source is stopped first, since OpenAL does not let a playing source change its buffer, and the
// offset is set after the buffer it refers to. Parameters go in before playback, so the first
// samples already have the right gain.
void OpenALAudioDevice::Start(int voice, std::shared_ptr<const AudioClip> clip, double offset,
                              const VoiceParams& params) {
    auto it = _voices.find(voice);
    if (it == _voices.end() || !clip || clip->Frames() == 0) return;
    MakeCurrent();
    const ALuint source = it->second;
    alSourceStop(source);
    alSourcei(source, AL_BUFFER, static_cast<ALint>(BufferFor(clip)));
    SetParams(voice, params);
    alSourcef(source, AL_SEC_OFFSET, static_cast<ALfloat>(std::clamp(offset, 0.0, clip->Length())));
    alSourcePlay(source);
}

void OpenALAudioDevice::Stop(int voice) {
    auto it = _voices.find(voice);
    if (it == _voices.end()) return;
    MakeCurrent();
    alSourceStop(it->second);
}

// Values are limited again here, because they may not have come through the setters and OpenAL
// rejects a negative gain or a pitch of 0.
void OpenALAudioDevice::SetParams(int voice, const VoiceParams& params) {
    auto it = _voices.find(voice);
    if (it == _voices.end()) return;
    MakeCurrent();
    const ALuint source = it->second;
    alSourcef(source, AL_GAIN, std::max(params.gain, 0.0f));
    alSourcef(source, AL_PITCH, std::clamp(params.pitch, 0.01f, 8.0f));
    alSourcei(source, AL_LOOPING, params.loop ? AL_TRUE : AL_FALSE);
    ALfloat position[3] = {0, 0, 0};
    if (params.spatial) ToAl(params.position, position);
    // A sound that is not spatial sits at the origin relative to the listener, so it moves along
    // and distance does not weaken it. OpenAL by default places only mono buffers; stereo ones
    // play unplaced.
    alSourcei(source, AL_SOURCE_RELATIVE, params.spatial ? AL_FALSE : AL_TRUE);
    alSourcefv(source, AL_POSITION, position);
    alSourcef(source, AL_REFERENCE_DISTANCE, std::max(params.minDistance, 0.01f));
    // Keeps the range from turning inside out: a minimum of 10 with a maximum of 5 gives 10.
    alSourcef(source, AL_MAX_DISTANCE, std::max(params.maxDistance, params.minDistance));
}

bool OpenALAudioDevice::IsPlaying(int voice) const {
    auto it = _voices.find(voice);
    if (it == _voices.end()) return false;
    MakeCurrent();
    ALint state = AL_STOPPED;
    alGetSourcei(it->second, AL_SOURCE_STATE, &state);
    return state == AL_PLAYING;
}

double OpenALAudioDevice::Offset(int voice) const {
    auto it = _voices.find(voice);
    if (it == _voices.end()) return 0;
    MakeCurrent();
    ALfloat seconds = 0;
    alGetSourcef(it->second, AL_SEC_OFFSET, &seconds);
    return seconds;
}

void OpenALAudioDevice::SetListener(const ListenerPose& pose) {
    MakeCurrent();
    ALfloat position[3];
    ToAl(pose.position, position);
    // OpenAL takes six floats: the forward vector, then the up vector.
    ALfloat orientation[6];
    ToAl(pose.forward, orientation);
    ToAl(pose.up, orientation + 3);
    alListenerfv(AL_POSITION, position);
    alListenerfv(AL_ORIENTATION, orientation);
}

// Only whole frames can be mixed, so the fraction is carried over and no time is lost. At 48000 Hz
// a step of 0.0101 s is 484.8 frames: 484 are mixed and 0.8 is kept, and the next such step makes
// 485.6 and mixes 485.
void OpenALAudioDevice::Advance(double seconds) {
    if (!_loopback || seconds <= 0) return;
    _pendingFrames += seconds * _sampleRate;
    const double whole = std::floor(_pendingFrames);
    _pendingFrames -= whole;
    Render(static_cast<size_t>(whole));
    _stats.seconds += whole / _sampleRate;
}

// Works in chunks so that _mix stays at 8192 floats or fewer however long the step: 10000 frames
// go as 4096, 4096 and 1808.
void OpenALAudioDevice::Render(size_t frames) {
    MakeCurrent();
    constexpr size_t kChunk = 4096;
    while (frames > 0) {
        const size_t n = std::min(frames, kChunk);
        _mix.resize(n * 2);
        // The pointer needs no check: Advance gets here only on a loopback device, and
        // OpenLoopback makes one only when Available() holds.
        LoopbackApi::Get().render(_device, _mix.data(), static_cast<ALCsizei>(n));
        for (float s : _mix) {
            _stats.peak = std::max(_stats.peak, std::fabs(s));
            _stats.sumSquares += static_cast<double>(s) * s;
        }
        // Counts both channels, so a frame adds two samples, matching the squares summed above for
        // Rms().
        _stats.samples += _mix.size();
        if (_capturing) _capture.insert(_capture.end(), _mix.begin(), _mix.end());
        frames -= n;
    }
}

// Drops what an earlier capture left. On an output device capturing stays off, so TakeCapture
// returns an empty vector.
void OpenALAudioDevice::StartCapture() {
    _capture.clear();
    _capturing = _loopback;
}

std::vector<float> OpenALAudioDevice::TakeCapture() {
    _capturing = false;
    // Hands over the samples without copying them and leaves _capture empty for the next capture.
    return std::exchange(_capture, {});
}

}  // namespace engine
