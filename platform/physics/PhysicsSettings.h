#pragma once
// PhysicsSettings: the names of the 32 physics layers and which layers interact (the collision matrix).
//
// Authored in assets/settings/physics.json:
//   {
//     "layers": ["Default", "", ..., "STACK_ITEM", ...],      exactly 32 strings; "" leaves a layer unnamed
//     "ignoredPairs": [["STACK_ITEM", "STACK_ITEM"], ...]      pairs of layer names that never interact
//   }
// Every pair of layers interacts unless it is listed in "ignoredPairs"; the matrix is symmetric.
// Named layers must be unique. Problems are reported as "<file>: <JSON pointer>: <what was expected>".

#include <array>
#include <cstdint>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

class PhysicsSettings {
  public:
    static constexpr int kLayerCount = 32;
    static constexpr uint32_t kAllLayers = 0xFFFFFFFFu;

    // Every layer unnamed except 0 ("Default"); every pair interacts.
    PhysicsSettings();

    const std::string& layerName(int layer) const;
    void setLayerName(int layer, std::string name);
    // The layer with this name, or -1.
    int layerIndex(std::string_view name) const;
    // A mask with the bit of each named layer set. Throws std::logic_error for an unknown name.
    uint32_t mask(std::initializer_list<std::string_view> names) const;

    bool interacts(int layerA, int layerB) const;
    void setInteracts(int layerA, int layerB, bool interacts);
    // Bit b is set when `layer` interacts with layer b.
    uint32_t interactionMask(int layer) const;

    // Problems of a settings document, empty when it is sound. `file` names the document in messages.
    static std::vector<std::string> validate(const nlohmann::json& document, const std::string& file);
    // The settings of a sound document, or nullopt with every problem appended to `problems`.
    static std::optional<PhysicsSettings> fromJson(const nlohmann::json& document, const std::string& file,
                                                   std::vector<std::string>& problems);
    // Reads and parses `path`; each problem (an unreadable file, malformed JSON, a bad field) is logged
    // as an error and the result is nullopt.
    static std::optional<PhysicsSettings> loadFile(const std::string& path);

  private:
    static void checkLayer(int layer, const char* operation);

    std::array<std::string, kLayerCount> names_;
    std::array<uint32_t, kLayerCount> matrix_;
};

// The problems of the physics settings file at `path` (unreadable, malformed or invalid), for the content
// validator; empty when the file is sound.
std::vector<std::string> validatePhysicsSettingsFile(const std::string& path);

}  // namespace platform
