// Feeds arbitrary text to the template and scene loader, and builds whatever it accepts.
//
// The first byte picks the document kind (even: template, odd: scene); the rest is the file's text. A
// parse either throws ContentError or yields a template, which is then built inactive and destroyed
// (Instantiator::check), which may again only throw ContentError. Nested templates and asset paths resolve
// against the project's assets folder, so inputs can reach real files there.

#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "game/flow/GameTypes.h"
#include "platform/assets/AssetDatabase.h"
#include "platform/assets/Instantiator.h"
#include "platform/assets/Template.h"
#include "platform/assets/TemplateParser.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/json/ContentError.h"
#include "platform/reflection/Reflect.h"

namespace fuzz_content {

enum class Mode { Idle, Run, Jump };
GELATOWER_ENUM_NAMES(Mode, {Mode::Idle, "Idle"}, {Mode::Run, "Run"}, {Mode::Jump, "Jump"})

struct Row {
    Mode mode = Mode::Idle;
    int64_t weight = 0;
    static void reflect(platform::StructBuilder<Row>& s);
};
void Row::reflect(platform::StructBuilder<Row>& s) {
    s.field("mode", &Row::mode).field("weight", &Row::weight);
}

// One component with a field of every kind the loader reads.
class Probe : public platform::Component {
  public:
    bool flag = false;
    int32_t count = 0;
    int64_t big = 0;
    float speed = 0.0f;
    double precise = 0.0;
    std::string label;
    Mode mode = Mode::Idle;
    glm::vec2 size{0.0f};
    glm::vec3 offset{0.0f};
    glm::vec4 colour{1.0f};
    glm::quat turn{1.0f, 0.0f, 0.0f, 0.0f};
    platform::Ref<platform::SceneObject> object;
    platform::Ref<platform::Transform> anchor;
    platform::Ref<Probe> peer;
    std::vector<platform::Ref<platform::SceneObject>> list;
    std::array<float, 3> weights{};
    std::vector<Row> rows;
    platform::TemplateRef spawn;
};

GELATOWER_REFLECT(Probe, platform::Component) {
    type.field("flag", &Probe::flag)
        .field("count", &Probe::count)
        .field("big", &Probe::big)
        .field("speed", &Probe::speed)
        .field("precise", &Probe::precise)
        .field("label", &Probe::label)
        .field("mode", &Probe::mode)
        .field("size", &Probe::size)
        .field("offset", &Probe::offset)
        .field("colour", &Probe::colour)
        .field("turn", &Probe::turn)
        .field("object", &Probe::object)
        .field("anchor", &Probe::anchor)
        .field("peer", &Probe::peer)
        .field("list", &Probe::list)
        .field("weights", &Probe::weights)
        .field("rows", &Probe::rows)
        .field("spawn", &Probe::spawn);
}

void registerProbe() {
    GELATOWER_REGISTER(Probe);
}

}  // namespace fuzz_content

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static platform::Engine* engine = [] {
        platform::Log::setConsoleEnabled(false);
        // The classes the project's templates name, and the probe.
        registerGameTypes();
        fuzz_content::registerProbe();
        return new platform::Engine();
    }();
    static platform::AssetDatabase assets(GELATOWER_SOURCE_DIR "/assets");
    if (size == 0) return 0;
    const bool scene = data[0] & 1;
    const std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);
    const size_t roots = engine->activeScene().rootObjects().size();
    try {
        std::vector<std::string> chain{"templates/Fuzz.json"};
        auto parsed = platform::TemplateParser::parse(assets, chain.front(), text, scene, chain);
        platform::Instantiator::check(*parsed, assets);
    } catch (const platform::ContentError&) {
    }
    // Nothing built may survive, whatever the outcome; the frame releases the memory of what was destroyed.
    if (engine->activeScene().rootObjects().size() != roots) std::abort();
    engine->step(0.0f);
    return 0;
}
