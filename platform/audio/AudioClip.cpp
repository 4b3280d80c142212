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

std::atomic<uint64_t> nextSerial{1};

struct ClipCache {
    std::mutex mutex;
    std::map<std::string, std::shared_ptr<AudioClip>, std::less<>> clips;  // by file path
    std::set<std::string, std::less<>> warned;                             // file paths
};

ClipCache& cache() {
    static ClipCache c;
    return c;
}

// Reads and decodes `file`; nullptr with the reason when it cannot.
std::shared_ptr<AudioClip> decodeFile(const std::string& file, std::string_view name, std::string& reason) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        reason = "it cannot be read";
        return nullptr;
    }
    const std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    DecodedAudio decoded;
    if (!decodeVorbis(bytes, decoded, reason)) return nullptr;
    return std::make_shared<AudioClip>(std::string(name), decoded.channels, decoded.sampleRate,
                                       std::move(decoded.samples));
}

}  // namespace

AudioClip::AudioClip(std::string name, int channels, int sampleRate, std::vector<int16_t> samples)
    : name_(std::move(name)),
      channels_(channels),
      sampleRate_(sampleRate),
      samples_(std::move(samples)),
      serial_(nextSerial++) {
    if (channels_ < 1 || channels_ > 2) throw std::invalid_argument("[AudioClip] One or two channels");
    if (sampleRate_ <= 0) throw std::invalid_argument("[AudioClip] The sample rate must be positive");
    if (samples_.size() % static_cast<size_t>(channels_) != 0)
        throw std::invalid_argument("[AudioClip] The samples must hold whole frames");
}

bool AudioClip::isValidPath(std::string_view path) {
    if (path.empty() || path.find('\0') != std::string_view::npos) return false;
    const std::filesystem::path p(path);
    if (p.is_absolute() || p.has_root_name() || p.has_root_directory()) return false;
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
    if (!path.ends_with(kExtension)) file += kExtension;

    ClipCache& c = cache();
    std::lock_guard lock(c.mutex);
    if (auto found = c.clips.find(file); found != c.clips.end()) return found->second;
    std::string reason;
    std::shared_ptr<AudioClip> clip;
    std::error_code ec;
    if (!std::filesystem::is_regular_file(file, ec))
        reason = "there is no such file";
    else
        clip = decodeFile(file, path, reason);
    if (clip) {
        c.clips.emplace(file, clip);
        return clip;
    }
    if (c.warned.insert(file).second)
        Log::warning("[AudioClip::load] No clip from '{0}': {1}; the sound is silent", file, reason);
    return nullptr;
}

void AudioClip::clearCache() {
    ClipCache& c = cache();
    std::lock_guard lock(c.mutex);
    c.clips.clear();
    c.warned.clear();
}

// ---- How content names a clip (FieldCodec.h) ---------------------------------------------------------

namespace codec {

void read(std::shared_ptr<AudioClip>& out, const Json& in, ReadContext& ctx) {
    if (in.is_null()) {
        out = nullptr;
        return;
    }
    if (!in.is_string() || !AudioClip::isValidPath(in.get_ref<const std::string&>()))
        ctx.fail("a clip path inside the resources folder (\"Audio/ConePicked\") or null");
    const std::string& path = in.get_ref<const std::string&>();
    if (!ctx.loadAssets) return;
    const std::string folder = ctx.assets ? ctx.assets->root() + "/resources" : Resources::folder();
    out = AudioClip::load(folder, path);
}

Json write(const std::shared_ptr<AudioClip>& value, const WriteContext&) {
    if (!value) return nullptr;
    return value->name();
}

}  // namespace codec

}  // namespace platform
