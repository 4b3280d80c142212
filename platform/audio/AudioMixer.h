#pragma once
// AudioMixer: a data asset holding a tree of mixer groups (AudioMixerGroup), each with a volume in
// decibels that may be exposed under a parameter name, so that code sets it by that name:
//
//   {"type": "AudioMixer", "fields": {"groups": [
//     {"name": "Master", "volumeParameter": "MasterVolume"},
//     {"name": "Music", "parent": "Master", "volumeParameter": "MusicVolume", "volume": -4.0}]}}
//
// A group's parent is named by an earlier group of the list; a group without one is a root. The groups
// are built when the asset loads, with their authored volumes; setFloat changes them from then on, for
// every source routed to them. Content checks (--validate) report an empty list, a repeated group name
// or parameter, and a parent that is not an earlier group.

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/assets/DataAsset.h"
#include "platform/audio/AudioMixerGroup.h"
#include "platform/reflection/Reflected.h"

namespace platform {

struct AudioMixerGroupDef {
    std::string name;
    std::string parent;           // empty: a root group
    std::string volumeParameter;  // empty: not exposed
    float volume = 0.0f;          // decibels

    static void reflect(StructBuilder<AudioMixerGroupDef>& s);
};

class AudioMixer : public DataAsset {
  public:
    std::vector<AudioMixerGroupDef> groups;

    // The groups whose name or whose path from the root ("Master/Music") is `subPath`, in authored order.
    std::vector<std::shared_ptr<AudioMixerGroup>> findMatchingGroups(std::string_view subPath) const;
    // Sets the volume (decibels) exposed as `parameter`. False, with a warning, when no group exposes it.
    bool setFloat(std::string_view parameter, float value);
    // The volume exposed as `parameter`, or nullopt.
    std::optional<float> getFloat(std::string_view parameter) const;

  protected:
    void onEnable() override;

  private:
    struct Built {
        std::shared_ptr<AudioMixerGroup> group;
        std::string parameter;
    };
    std::vector<Built> built_;
};

}  // namespace platform
