/*
 * Turns the authored list of group definitions into linked AudioMixerGroup objects and looks them
 * up by name, path or exposed parameter. onEnable builds them in list order, so a parent has to
 * come before its children; checkMixer reports content that breaks this. The lookups go through
 * built_, which pairs each group with its parameter.
 */
#include "platform/audio/AudioMixer.h"

#include "platform/assets/ContentCheck.h"
#include "platform/core/Log.h"
#include "platform/reflection/Reflect.h"

namespace platform {

void AudioMixerGroupDef::reflect(StructBuilder<AudioMixerGroupDef>& s) {
    // These strings are the keys used in authored content, and checkMixer spells them again in its
    // problem paths; change both together.
    s.field("name", &AudioMixerGroupDef::name)
        .field("parent", &AudioMixerGroupDef::parent)
        .field("volumeParameter", &AudioMixerGroupDef::volumeParameter)
        .field("volume", &AudioMixerGroupDef::volume);
}

void AudioMixer::onEnable() {
    // Enabling again builds new groups. A source still routed to an old one keeps it alive through
    // its shared_ptr, but setFloat no longer reaches it.
    built_.clear();
    for (const AudioMixerGroupDef& def : groups) {
        std::shared_ptr<AudioMixerGroup> parent;
        for (const Built& earlier : built_)
            if (!def.parent.empty() && earlier.group->name() == def.parent) parent = earlier.group;
        // With no earlier group of that name, parent is still null and the group becomes a root.
        built_.push_back(
            {std::make_shared<AudioMixerGroup>(def.name, def.volume, parent), def.volumeParameter});
    }
}

std::vector<std::shared_ptr<AudioMixerGroup>> AudioMixer::findMatchingGroups(std::string_view subPath) const {
    std::vector<std::shared_ptr<AudioMixerGroup>> found;
    for (const Built& b : built_)
        if (b.group->name() == subPath || b.group->path() == subPath) found.push_back(b.group);
    return found;
}

bool AudioMixer::setFloat(std::string_view parameter, float value) {
    // Unexposed groups have an empty parameter and are skipped, so an empty name matches none of
    // them. The group clamps the value: setting 30 makes getFloat return 20.
    for (Built& b : built_)
        if (!b.parameter.empty() && b.parameter == parameter) {
            b.group->setVolumeDb(value);
            return true;
        }
    Log::warning("[AudioMixer::setFloat] No group of '{0}' exposes '{1}'", assetPath(), parameter);
    return false;
}

std::optional<float> AudioMixer::getFloat(std::string_view parameter) const {
    for (const Built& b : built_)
        if (!b.parameter.empty() && b.parameter == parameter) return b.group->volumeDb();
    return std::nullopt;
}

namespace {

// The first problem of the authored groups.
std::optional<ContentProblem> checkMixer(const AudioMixer& mixer) {
    const auto& groups = mixer.groups;
    if (groups.empty()) return ContentProblem{"/fields/groups", "at least one group"};
    for (size_t i = 0; i < groups.size(); ++i) {
        const AudioMixerGroupDef& def = groups[i];
        const std::string at = "/fields/groups/" + std::to_string(i);
        if (def.name.empty()) return ContentProblem{at + "/name", "a group name"};
        bool parentFound = def.parent.empty();
        // Only earlier groups are compared, so a duplicate is reported at its later entry. A group
        // naming itself or a later one as parent also fails, which rules out cycles: Music at
        // index 0 under Master at index 1 is reported at /fields/groups/0/parent.
        for (size_t j = 0; j < i; ++j) {
            if (groups[j].name == def.name)
                return ContentProblem{at + "/name", "a name no earlier group has"};
            if (!def.volumeParameter.empty() && groups[j].volumeParameter == def.volumeParameter)
                return ContentProblem{at + "/volumeParameter", "a parameter no earlier group exposes"};
            if (groups[j].name == def.parent) parentFound = true;
        }
        if (!parentFound) return ContentProblem{at + "/parent", "the name of an earlier group, or \"\""};
    }
    return std::nullopt;
}

}  // namespace

void addAudioMixerChecks() {
    ContentCheck::add<AudioMixer>(checkMixer);
}

GELATOWER_REFLECT(AudioMixer, DataAsset) {
    type.field("groups", &AudioMixer::groups);
}

}  // namespace platform
