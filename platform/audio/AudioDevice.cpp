/*
 * Opens OpenAL either on the system's default output or on a loopback device, and keeps what is
 * made on it. Both ways in refuse to start while a device is open, open an ALC device, choose
 * context attributes and end in finishOpen, which makes the context current and only then
 * publishes the device through openDevice. Sources are listed and buffers cached by clip serial,
 * so that the destructor can delete them while the context is still current. On failure a null
 * pointer and an error text come back, and the half-built device's destructor closes what had been
 * opened.
 */
#include "platform/audio/AudioDevice.h"

#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include <algorithm>
#include <cstdio>
#include <sstream>
#include <stdexcept>

#include "platform/audio/AudioClip.h"
#include "platform/core/Log.h"
#include "platform/core/StandardErrorCapture.h"

namespace platform {

namespace {

// Not an owner: the caller holds the unique_ptr. finishOpen sets this and the destructor of that
// same device clears it.
AudioDevice* openDevice = nullptr;
// Starts at 1, so the 0 a device holds before finishOpen never equals the serial of a finished
// one.
uint64_t nextSerial = 1;

ALCdevice* alcDevice(void* device) {
    return static_cast<ALCdevice*>(device);
}

// The loopback entry points of ALC_SOFT_loopback, looked up once.
struct Loopback {
    LPALCLOOPBACKOPENDEVICESOFT open = nullptr;
    LPALCISRENDERFORMATSUPPORTEDSOFT supported = nullptr;
    LPALCRENDERSAMPLESSOFT render = nullptr;
};

// The lookup runs at the first call and its result is kept. Without the extension the three
// entries stay null, which openLoopback tests before using them.
const Loopback& loopback() {
    static const Loopback entries = [] {
        Loopback l;
        if (!alcIsExtensionPresent(nullptr, "ALC_SOFT_loopback")) return l;
        l.open = reinterpret_cast<LPALCLOOPBACKOPENDEVICESOFT>(
            alcGetProcAddress(nullptr, "alcLoopbackOpenDeviceSOFT"));
        l.supported = reinterpret_cast<LPALCISRENDERFORMATSUPPORTEDSOFT>(
            alcGetProcAddress(nullptr, "alcIsRenderFormatSupportedSOFT"));
        l.render =
            reinterpret_cast<LPALCRENDERSAMPLESSOFT>(alcGetProcAddress(nullptr, "alcRenderSamplesSOFT"));
        return l;
    }();
    return entries;
}

void checkNoneOpen() {
    if (openDevice) throw std::logic_error("[AudioDevice::open] An audio device is open already");
}

}  // namespace

AudioDevice* AudioDevice::current() {
    return openDevice;
}

std::unique_ptr<AudioDevice> AudioDevice::openDefault(std::string& error) {
    checkNoneOpen();
    // The constructor is private, so std::make_unique could not reach it.
    std::unique_ptr<AudioDevice> device(new AudioDevice());
    // Looking for a device, OpenAL and the system's sound libraries below it (ALSA's) print their own
    // errors, about ten lines on a machine without a sound card. When no device opens, the caller's one
    // warning says what matters: those lines go to the log as information lines, off the terminal unless
    // asked for. When one opens, whatever they said is passed on to standard error as it was.
    StandardErrorCapture probe;
    device->device_ = alcOpenDevice(nullptr);
    // The capture ends before either branch runs, because the success path writes to stderr itself
    // and that text must not be captured again.
    const std::string said = probe.finish();
    if (!device->device_) {
        std::istringstream lines(said);
        for (std::string line; std::getline(lines, line);)
            if (!line.empty()) Log::info("[AudioDevice::openDefault] {0}", line);
        error = "OpenAL could not open an output device";
        return nullptr;
    }
    std::fputs(said.c_str(), stderr);
#ifdef ALC_OUTPUT_LIMITER_SOFT
    // OpenAL Soft's output limiter: where sounds add up past full scale the mix is turned down smoothly
    // instead of clipping.
    const int attributes[] = {ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE, 0};
#else
    // The web page's OpenAL (emscripten's, on Web Audio) has no limiter to ask for.
    const int attributes[] = {0};
#endif
    return finishOpen(std::move(device), attributes, error);
}

std::unique_ptr<AudioDevice> AudioDevice::openLoopback(int sampleRate, std::string& error) {
    checkNoneOpen();
    const Loopback& l = loopback();
    if (!l.open || !l.supported || !l.render) {
        error = "OpenAL has no ALC_SOFT_loopback";
        return nullptr;
    }
    std::unique_ptr<AudioDevice> device(new AudioDevice());
    device->device_ = l.open(nullptr);
    if (!device->device_) {
        error = "OpenAL could not open a loopback device";
        return nullptr;
    }
    device->loopback_ = true;
    // Asked before the context is made, since the attributes below demand exactly this format. On
    // refusal the returning unique_ptr destroys the device, which closes the ALC device because
    // device_ is already set.
    if (!l.supported(alcDevice(device->device_), sampleRate, ALC_STEREO_SOFT, ALC_FLOAT_SOFT)) {
        error = "the loopback device cannot render stereo float at " + std::to_string(sampleRate) + " Hz";
        return nullptr;
    }
    // No head-related filtering: a test's mix is the plain sum of its sources.
    const int attributes[] = {ALC_FORMAT_CHANNELS_SOFT,
                              ALC_STEREO_SOFT,
                              ALC_FORMAT_TYPE_SOFT,
                              ALC_FLOAT_SOFT,
                              ALC_FREQUENCY,
                              sampleRate,
                              ALC_HRTF_SOFT,
                              ALC_FALSE,
                              0};
    return finishOpen(std::move(device), attributes, error);
}

std::unique_ptr<AudioDevice> AudioDevice::finishOpen(std::unique_ptr<AudioDevice> device,
                                                     const int* attributes, std::string& error) {
    ALCdevice* alc = alcDevice(device->device_);
    ALCcontext* context = alcCreateContext(alc, attributes);
    // context_ is stored only after both calls succeed. A context that could not be made current
    // is destroyed here, and the destructor, finding context_ null, makes no AL calls and just
    // closes the device.
    if (!context || !alcMakeContextCurrent(context)) {
        if (context) alcDestroyContext(context);
        error = "OpenAL could not create a context on the device";
        return nullptr;
    }
    device->context_ = context;
    ALCint rate = 0;
    // Read back from the device instead of taken from the request, as the output may run at a rate
    // of its own.
    alcGetIntegerv(alc, ALC_FREQUENCY, 1, &rate);
    device->sampleRate_ = rate;
    // The name may come back null, and a std::string must not be assigned from a null pointer.
    if (const ALCchar* name = alcGetString(alc, ALC_DEVICE_SPECIFIER)) device->name_ = name;
    device->serial_ = nextSerial++;
    // Sources fade with distance as sounds do in air, down to nothing past their maximum distance.
    alDistanceModel(AL_INVERSE_DISTANCE_CLAMPED);
    // Published last, so current() never hands out a device whose context, rate or serial is still
    // unset.
    openDevice = device.get();
    return device;
}

// The order matters. AL calls need the current context, so objects go first; sources go before
// buffers, because OpenAL refuses to delete a buffer still attached to a source. The context is
// then detached from the program and destroyed, and the device closes once no context is left on
// it.
AudioDevice::~AudioDevice() {
    if (context_) {
        for (ALuint source : sources_) {
            alSourceStop(source);
            alSourcei(source, AL_BUFFER, 0);
            alDeleteSources(1, &source);
        }
        // A refused clip is stored as buffer 0, which alDeleteBuffers ignores.
        for (const auto& [serial, buffer] : buffers_) alDeleteBuffers(1, &buffer);
        alcMakeContextCurrent(nullptr);
        alcDestroyContext(static_cast<ALCcontext*>(context_));
    }
    if (device_) alcCloseDevice(alcDevice(device_));
    // A device that failed to open was never published, so its destruction leaves openDevice
    // alone.
    if (openDevice == this) openDevice = nullptr;
}

void AudioDevice::render(int frames, std::vector<float>& out) {
    if (!loopback_) throw std::logic_error("[AudioDevice::render] Only a loopback device renders on request");
    // Two floats per frame: 480 frames give 960 values. A negative count is taken as 0 and leaves
    // the vector empty. The cast comes before the doubling so that a large count does not overflow
    // int.
    out.resize(static_cast<size_t>(std::max(frames, 0)) * 2);
    if (frames > 0) loopback().render(alcDevice(device_), out.data(), frames);
}

unsigned int AudioDevice::createSource() {
    // Reading the error also clears it, so the check below sees only what alGenSources reports and
    // not a leftover from an earlier call.
    alGetError();
    ALuint source = 0;
    alGenSources(1, &source);
    if (alGetError() != AL_NO_ERROR) {
        // The flag only mutes repeated warnings. Each call still asks OpenAL, so a source freed by
        // deleteSource can be handed out again.
        if (!sourcesExhausted_)
            Log::warning(
                "[AudioDevice::createSource] OpenAL has no source left after {0}; more sounds stay silent",
                sources_.size());
        sourcesExhausted_ = true;
        return 0;
    }
    sources_.push_back(source);
    return source;
}

void AudioDevice::deleteSource(unsigned int source) {
    // A name this device does not list, 0 included, is ignored, so no source is deleted twice.
    auto it = std::find(sources_.begin(), sources_.end(), source);
    if (it == sources_.end()) return;
    sources_.erase(it);
    ALuint name = source;
    alSourceStop(name);
    alSourcei(name, AL_BUFFER, 0);
    alDeleteSources(1, &name);
}

unsigned int AudioDevice::bufferFor(const AudioClip& clip) {
    // This also finds the 0 stored for a refused clip, so the upload and its warning are not
    // repeated on every play.
    if (auto it = buffers_.find(clip.serial()); it != buffers_.end()) return it->second;
    alGetError();
    ALuint buffer = 0;
    alGenBuffers(1, &buffer);
    // Nothing is cached in this case, so the next request for the clip tries again.
    if (alGetError() != AL_NO_ERROR) return 0;
    const auto& samples = clip.samples();
    // OpenAL wants the size in bytes, while samples() counts single 16-bit values over all
    // channels: one second of stereo at 48000 Hz is 96000 values, or 192000 bytes.
    alBufferData(buffer, clip.channels() == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, samples.data(),
                 static_cast<ALsizei>(samples.size() * sizeof(int16_t)), clip.sampleRate());
    if (alGetError() != AL_NO_ERROR) {
        alDeleteBuffers(1, &buffer);
        Log::warning("[AudioDevice::bufferFor] OpenAL refused the clip '{0}'; it stays silent", clip.name());
        buffers_.emplace(clip.serial(), 0u);
        return 0;
    }
    buffers_.emplace(clip.serial(), buffer);
    return buffer;
}

void AudioDevice::setListener(const glm::vec3& position, const glm::vec3& forward, const glm::vec3& up) {
    alListener3f(AL_POSITION, position.x, position.y, -position.z);
    // OpenAL takes the forward vector first, then up. A listener facing +z, (0, 0, 1), is sent as
    // (0, 0, -1).
    const ALfloat orientation[] = {forward.x, forward.y, -forward.z, up.x, up.y, -up.z};
    alListenerfv(AL_ORIENTATION, orientation);
}

void AudioDevice::setMasterGain(float gain) {
    masterGain_ = std::clamp(gain, 0.0f, 1.0f);
    alListenerf(AL_GAIN, masterGain_);
}

}  // namespace platform
