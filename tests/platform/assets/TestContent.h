#pragma once
// Component and data-asset classes of the content tests, and a scratch assets folder to write files in.

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "platform/assets/DataAsset.h"
#include "platform/assets/TemplateRef.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Transform.h"
#include "platform/reflection/EnumNames.h"
#include "platform/reflection/Reflected.h"
#include "platform/reflection/TypeInfo.h"

namespace content_test {

enum class Flavor { Vanilla, Chocolate, Cherry };
GELATOWER_ENUM_NAMES(Flavor, {Flavor::Vanilla, "Vanilla"}, {Flavor::Chocolate, "Chocolate"},
                     {Flavor::Cherry, "Cherry"})

// A player-progress record laid out like the game's save record.
class ProgressRecord : public platform::DataAsset {
  public:
    int32_t level = 0;
    int32_t version = 0;
    int64_t firstLaunchTime = 0;
    int64_t initialPlayTime = 0;
    bool disableAds = false;
    bool disableHaptic = false;
    bool sound = false;
};

// A derived record: its own fields follow the base's; one private field is saved, one is not.
class TunedRecord : public ProgressRecord {
    GELATOWER_REFLECTED(TunedRecord)
  public:
    float speed = 1.5f;
    Flavor flavor = Flavor::Vanilla;
    glm::vec4 tint{1.0f, 1.0f, 1.0f, 1.0f};
    int secret() const { return _secret; }
    const std::string& note() const { return _note; }

  private:
    int32_t _secret = 7;
    std::string _note = "authored";
};

// A table authored as an array and turned into a map keyed by flavour when loaded.
struct FlavorPrice {
    Flavor flavor = Flavor::Vanilla;
    int32_t price = 0;
    static void reflect(platform::StructBuilder<FlavorPrice>& s);
};

class PriceTable : public platform::DataAsset {
  public:
    std::vector<FlavorPrice> prices;
    std::shared_ptr<ProgressRecord> record;
    std::vector<std::pair<Flavor, int32_t>> byFlavor;  // filled by onEnable, in flavour order
    int enabledCount = 0;
    static inline std::vector<std::string> events;

  protected:
    void onEnable() override;
    void onDisable() override { events.push_back("onDisable " + assetPath()); }
};

// Components of every field kind.
class Mover : public platform::Component {
  public:
    float speed = 1.0f;
    int32_t lane = 0;
    Flavor flavor = Flavor::Vanilla;
    glm::vec3 direction{0.0f, 0.0f, 1.0f};
    glm::quat turn{1.0f, 0.0f, 0.0f, 0.0f};
    platform::Ref<platform::SceneObject> target;
    platform::Ref<platform::Transform> anchor;
    platform::Ref<Mover> leader;
    std::vector<platform::Ref<platform::SceneObject>> waypoints;
    std::shared_ptr<PriceTable> prices;
    platform::TemplateRef spawn;

    static inline std::vector<std::string> calls;
    void awake() override;
    void onEnable() override;
};

class Marker : public platform::Component {
  public:
    std::string label;
    bool lit = false;
};

// A scratch assets folder, removed at the end of the test.
class AssetsFolder {
  public:
    AssetsFolder();
    ~AssetsFolder();
    AssetsFolder(const AssetsFolder&) = delete;
    AssetsFolder& operator=(const AssetsFolder&) = delete;

    const std::string& path() const { return path_; }
    void put(std::string_view relative, std::string_view text) const;

  private:
    std::string path_;
};

// A settings/physics.json text naming layer 0 "Default" and the given layers; the others unnamed.
std::string physicsSettingsJson(std::initializer_list<std::pair<int, std::string_view>> names);

}  // namespace content_test
