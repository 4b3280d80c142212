/*
 * Binds the test classes' members to the field names used in JSON, and supplies their callbacks,
 * the scratch folder and a settings text. The callbacks append to static logs or rebuild derived
 * data, which lets tests see when the engine ran them. Registration happens during static
 * initialisation, before a test looks a type up by name.
 */
#include "TestContent.h"

#include <algorithm>

#include "platform/core/SceneObject.h"
#include "platform/reflection/Reflect.h"

namespace content_test {

GELATOWER_REFLECT(ProgressRecord, platform::DataAsset) {
    type.field("level", &ProgressRecord::level)
        .field("version", &ProgressRecord::version)
        .field("firstLaunchTime", &ProgressRecord::firstLaunchTime)
        .field("initialPlayTime", &ProgressRecord::initialPlayTime)
        .field("disableAds", &ProgressRecord::disableAds)
        .field("disableHaptic", &ProgressRecord::disableHaptic)
        .field("sound", &ProgressRecord::sound);
}

GELATOWER_REFLECT(TunedRecord, ProgressRecord) {
    type.field("speed", &TunedRecord::speed)
        .field("flavor", &TunedRecord::flavor)
        .field("tint", &TunedRecord::tint)
        .field("_secret", &TunedRecord::_secret, platform::Access::Persisted)
        .field("_note", &TunedRecord::_note, platform::Access::Private);
}

// Describes one row of the price list, so {"flavor":"Cherry","price":3} fills both members.
void FlavorPrice::reflect(platform::StructBuilder<FlavorPrice>& s) {
    s.field("flavor", &FlavorPrice::flavor).field("price", &FlavorPrice::price);
}

// Only authored data is listed. The lookup list, counter and event log are left out because
// onEnable fills them at run time.
GELATOWER_REFLECT(PriceTable, platform::DataAsset) {
    type.field("prices", &PriceTable::prices).field("record", &PriceTable::record);
}

void PriceTable::onEnable() {
    ++enabledCount;
    events.push_back("onEnable " + assetPath());
    // Starting from empty keeps a second enabling from mixing old rows with new ones.
    byFlavor.clear();
    for (const FlavorPrice& row : prices) {
        auto it = std::find_if(byFlavor.begin(), byFlavor.end(),
                               [&](const auto& e) { return e.first == row.flavor; });
        // A repeated flavour overwrites the earlier price: Cherry 3 followed by Cherry 5 leaves
        // one entry, Cherry 5.
        if (it != byFlavor.end())
            it->second = row.price;
        else
            byFlavor.emplace_back(row.flavor, row.price);
    }
    // Flavours are unique by now, so the enum order alone decides.
    std::sort(byFlavor.begin(), byFlavor.end());
}

// The template tests' dump prints fields in this order, so moving a line changes their expected
// text.
GELATOWER_REFLECT(Mover, platform::Component) {
    type.field("speed", &Mover::speed)
        .field("lane", &Mover::lane)
        .field("flavor", &Mover::flavor)
        .field("direction", &Mover::direction)
        .field("turn", &Mover::turn)
        .field("target", &Mover::target)
        .field("anchor", &Mover::anchor)
        .field("leader", &Mover::leader)
        .field("waypoints", &Mover::waypoints)
        .field("prices", &Mover::prices)
        .field("spawn", &Mover::spawn);
}

void Mover::awake() {
    // Fields and references are in place before awake runs.
    calls.push_back("awake " + sceneObject().name() + " speed=" + std::to_string(static_cast<int>(speed)) +
                    " target=" + (target ? target->name() : std::string("none")));
}
void Mover::onEnable() {
    calls.push_back("onEnable " + sceneObject().name());
}

GELATOWER_REFLECT(Marker, platform::Component) {
    type.field("label", &Marker::label).field("lit", &Marker::lit);
}

AssetsFolder::AssetsFolder() {
    const char* base = std::getenv("TMPDIR");
    std::string pattern = std::string(base && base[0] ? base : "/tmp") + "/gelatower-content-XXXXXX";
    // mkdtemp replaces the X's in place, so the pattern must be writable and afterwards holds the
    // real name.
    if (!::mkdtemp(pattern.data())) throw std::runtime_error("cannot create " + pattern);
    path_ = pattern;
}

AssetsFolder::~AssetsFolder() {
    // The error code overload keeps a failed removal from throwing out of a destructor.
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

void AssetsFolder::put(std::string_view relative, std::string_view text) const {
    std::filesystem::path target = std::filesystem::path(path_) / relative;
    std::filesystem::create_directories(target.parent_path());
    // The temporary stream closes at the end of the statement, so the text is on disk before put
    // returns. An existing file is replaced.
    std::ofstream(target, std::ios::binary) << text;
}

std::string physicsSettingsJson(std::initializer_list<std::pair<int, std::string_view>> names) {
    std::vector<std::string> layers(32);
    layers[0] = "Default";
    // The number is used as an index unchecked and must lie from 0 to 31.
    for (const auto& [layer, name] : names) layers[layer] = name;
    std::string text = R"({"layers":[)";
    for (size_t i = 0; i < layers.size(); ++i) text += (i ? ",\"" : "\"") + layers[i] + "\"";
    return text + "]}";
}

// This file's classes, registered when the test program starts (support/TestTypes.h).
[[maybe_unused]] const bool typesRegistered = [] {
    GELATOWER_REGISTER(ProgressRecord);
    GELATOWER_REGISTER(TunedRecord);
    GELATOWER_REGISTER(PriceTable);
    GELATOWER_REGISTER(Mover);
    GELATOWER_REGISTER(Marker);
    return true;
}();

}  // namespace content_test
