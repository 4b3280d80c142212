/*
 * Loads clips through one cache shared by the whole process and decodes them late. A load turns
 * the path into a file name, looks it up under the cache's lock and, when it is new, reads the
 * file and its header into a clip that holds the encoded bytes. The first call of samples() swaps
 * those bytes for samples, once, whichever thread makes it.
 */
#include "platform/audio/AudioClip.h"

#include <atomic>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <mutex>
#include <set>
#include <stdexcept>

#include "platform/assets/AssetDatabase.h"
#include "platform/audio/VorbisDecoder.h"
#include "platform/core/Log.h"
#include "platform/reflection/FieldCodec.h"
#include "platform/storage/Resources.h"

namespace platform {

namespace {

// Atomic because clips may be constructed on several threads at once; each construction takes its
// own number, starting at 1.
std::atomic<uint64_t> nextSerial{1};

// The mutex guards both containers. The cache owns a share of each clip, so a loaded clip stays in
// memory until clearCache even when nobody else uses it.
struct ClipCache {
    std::mutex mutex;
    std::map<std::string, std::shared_ptr<AudioClip>, std::less<>> clips;  // by file path
    std::set<std::string, std::less<>> warned;                             // file paths
};

ClipCache& cache() {
    static ClipCache c;
    return c;
}

// Reads `file` and checks its headers; nullptr with the reason when it is no clip.
std::shared_ptr<AudioClip> readFile(const std::string& file, std::string_view name, std::string& reason) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        reason = "it cannot be read";
        return nullptr;
    }
    // The extra parentheses around the first iterator keep this from being parsed as a function
    // declaration.
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    VorbisHeader header;
    if (!readVorbisHeader(bytes, header, reason)) return nullptr;
    return std::make_shared<AudioClip>(std::string(name), header.channels, header.sampleRate, header.frames,
                                       std::move(bytes));
}

}  // namespace

AudioClip::AudioClip(std::string name, int channels, int sampleRate, std::vector<int16_t> samples)
    : name_(std::move(name)),
      channels_(channels),
      sampleRate_(sampleRate),
      frames_(0),
      serial_(nextSerial++),
      samples_(std::move(samples)) {
    if (channels_ < 1 || channels_ > 2) throw std::invalid_argument("[AudioClip] One or two channels");
    if (sampleRate_ <= 0) throw std::invalid_argument("[AudioClip] The sample rate must be positive");
    if (samples_.size() % static_cast<size_t>(channels_) != 0)
        throw std::invalid_argument("[AudioClip] The samples must hold whole frames");
    // Computed here and not in the initializer list, because the channel count must be checked
    // before anything divides by it. Six stereo samples make 3 frames; five are refused above.
    frames_ = samples_.size() / static_cast<size_t>(channels_);
}

AudioClip::AudioClip(std::string name, int channels, int sampleRate, size_t frames,
                     std::vector<uint8_t> encoded)
    : name_(std::move(name)),
      channels_(channels),
      sampleRate_(sampleRate),
      frames_(frames),
      serial_(nextSerial++),
      encoded_(std::move(encoded)) {
    if (channels_ < 1 || channels_ > 2) throw std::invalid_argument("[AudioClip] One or two channels");
    if (sampleRate_ <= 0) throw std::invalid_argument("[AudioClip] The sample rate must be positive");
}

// Callers that arrive during the decode wait for it. Afterwards the vector no longer changes, so
// the returned reference stays good for the clip's lifetime.
const std::vector<int16_t>& AudioClip::samples() const {
    std::call_once(decoded_, [this] { decode(); });
    return samples_;
}

void AudioClip::decode() const {
    if (encoded_.empty()) return;  // made from samples
    DecodedAudio decoded;
    std::string reason;
    // Channels and rate were already given out from the header, so samples in another layout would
    // play wrongly; a mismatch is treated as a failed decode.
    if (decodeVorbis(encoded_, decoded, reason) &&
        (decoded.channels != channels_ || decoded.sampleRate != sampleRate_))
        reason = "its pages disagree with its header";
    if (reason.empty()) {
        samples_ = std::move(decoded.samples);
    } else {
        Log::warning("[AudioClip::samples] '{0}' does not decode: {1}; the sound is silent", name_, reason);
        // Zeros for the announced length keep frames() and length() true: 3 stereo frames become 6
        // zeros.
        samples_.assign(frames_ * static_cast<size_t>(channels_), 0);
    }
    // Swapping with a temporary frees the memory; clear() would keep the capacity.
    std::vector<uint8_t>().swap(encoded_);
}

bool AudioClip::isValidPath(std::string_view path) {
    if (path.empty() || path.find('\0') != std::string_view::npos) return false;
    const std::filesystem::path p(path);
    // The root name is tested separately because a Windows path such as "C:x" has one without
    // being absolute.
    if (p.is_absolute() || p.has_root_name() || p.has_root_directory()) return false;
    // Compares whole parts, so "a..b" is allowed, while "Audio/../x" is refused even though it
    // would stay inside.
    for (const auto& part : p)
        if (part == "..") return false;
    return true;
}

std::shared_ptr<AudioClip> AudioClip::load(std::string_view path) {
    return load(Resources::folder(), path);
}

std::shared_ptr<AudioClip> AudioClip::load(const std::string& resourcesFolder, std::string_view path) {
    if (!isValidPath(path)) {
        Log::warning("[AudioClip::load] '{0}' is not a path inside the resources folder", path);
        return nullptr;
    }
    std::string file = resourcesFolder + "/" + std::string(path);
    // "Audio/Pop" and "Audio/Pop.ogg" become the same file name and so share one cache entry.
    if (!path.ends_with(kExtension)) file += kExtension;

    ClipCache& c = cache();
    // Held through the file read, so two threads asking for the same new clip read it once; loads
    // of other clips wait meanwhile.
    std::lock_guard lock(c.mutex);
    if (auto found = c.clips.find(file); found != c.clips.end()) return found->second;
    std::string reason;
    std::shared_ptr<AudioClip> clip;
    std::error_code ec;
    if (!std::filesystem::is_regular_file(file, ec))
        reason = "there is no such file";
    else
        clip = readFile(file, path, reason);
    if (clip) {
        c.clips.emplace(file, clip);
        return clip;
    }
    // insert reports true only for a file not warned about before. The failure itself is not
    // cached.
    if (c.warned.insert(file).second)
        Log::warning("[AudioClip::load] No clip from '{0}': {1}; the sound is silent", file, reason);
    return nullptr;
}

// Clips still held elsewhere live on through their shared pointers; a later load of the same path
// makes a new clip with a new serial.
void AudioClip::clearCache() {
    ClipCache& c = cache();
    std::lock_guard lock(c.mutex);
    c.clips.clear();
    c.warned.clear();
}

// ---- How content names a clip (FieldCodec.h) ---------------------------------------------------------

void codec::Custom<std::shared_ptr<AudioClip>>::read(std::shared_ptr<AudioClip>& out, const Json& in,
                                                    ReadContext& ctx) {
    if (in.is_null()) {
        out = nullptr;
        return;
    }
    if (!in.is_string() || !AudioClip::isValidPath(in.get_ref<const std::string&>()))
        ctx.fail("a clip path inside the resources folder (\"Audio/ConePicked\") or null");
    const std::string& path = in.get_ref<const std::string&>();
    // A context that only checks stops at the form of the path: it does not look for the file, and
    // out is left as it was.
    if (!ctx.loadAssets) return;
    const std::string folder = ctx.assets ? ctx.assets->root() + "/resources" : Resources::folder();
    // A missing or unreadable file gives a null clip and a warning here, not a content error.
    out = AudioClip::load(folder, path);
}

Json codec::Custom<std::shared_ptr<AudioClip>>::write(const std::shared_ptr<AudioClip>& value,
                                                     const WriteContext&) {
    if (!value) return nullptr;
    return value->name();
}

}  // namespace platform
