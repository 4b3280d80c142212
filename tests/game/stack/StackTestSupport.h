#pragma once
// A fresh engine with what the stack needs around it: the dispatcher, a haptic manager whose back-end
// records every feedback, a running physics system with the game's layers, and a runner object whose
// "Stack" child carries a StackSystem with the authored settings and evolve table. Frames last 0.02 s,
// exactly one fixed step each.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "framework/core/Dispatcher.h"
#include "framework/haptics/HapticManager.h"
#include "game/shared/EvolveGateSO.h"
#include "game/shared/ICollectable.h"
#include "game/stack/StackNode.h"
#include "game/stack/StackSystem.h"
#include "platform/assets/AssetDatabase.h"
#include "platform/assets/Instantiator.h"
#include "platform/assets/TemplateParser.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/physics/PhysicsSystem.h"
#include "support/EngineTest.h"

namespace stack_test {

struct RecordingHaptics : Morv::HapticBackend {
    std::vector<Morv::HapticFeedbackType> played;
    void hapticFeedback(Morv::HapticFeedbackType type) override { played.push_back(type); }
    bool hapticIsSupport() override { return true; }
    void hapticEnable() override {}
    void hapticDisable() override {}
    int count(Morv::HapticFeedbackType type) const {
        int n = 0;
        for (auto t : played) n += t == type;
        return n;
    }
};

// A collectable as the stack sees it.
struct Pick : ICollectable {
    explicit Pick(CollectableType kind = CollectableType::Cornet) : kind(kind) {}
    CollectableType kind;
    float value() const override { return 1.0f; }
    CollectableType type() const override { return kind; }
};

inline platform::AssetDatabase& assets() {
    return platform::AssetDatabase::shared();
}

// A template from JSON text, parsed against the game's assets.
inline std::shared_ptr<const platform::Template> parseTemplate(
    std::string_view json, const std::string& name = "tests/Inline.json") {
    std::vector<std::string> chain;
    return platform::TemplateParser::parse(assets(), name, json, false, chain);
}

class StackTest : public testing_support::EngineTest {
  protected:
    static constexpr float kStep = 0.02f;

    StackTest() : physics(assets().physicsSettings()) {
        engine.addSystem(physics);
        platform::SceneObject::create("Dispatcher").addComponent<Morv::Dispatcher>();
        platform::SceneObject::create("Haptics").addComponent<Morv::HapticManager>().setBackend(haptics);
        runnerTemplate = parseTemplate(R"({"name": "Runner", "children": [{"name": "Stack", "components": [
            {"type": "StackSystem", "fields": {"_stackSystemSO": "data/stack/StackSystemSO.json"}}]}]})");
        runner = &platform::Instantiator::instantiate(*runnerTemplate);
        stack = runner->transform().find("Stack")->sceneObject().getComponent<StackSystem>();
        evolveTable = assets().load<EvolveGateSO>("data/track/EvolveGateSO.json");
        settings = assets().load<StackSystemSO>("data/stack/StackSystemSO.json");
        stack->initialize(evolveTable);
    }
    ~StackTest() override {
        engine.removeSystem(physics);
        // Tests may change the shared settings; the next test reads them from the files again.
        assets().unloadAll();
    }

    void step(int count = 1) {
        for (int i = 0; i < count; ++i) engine.step(kStep);
    }

    StackNode& add(CollectableType type = CollectableType::Cornet) {
        stack->addStackNode(Pick(type));
        return *stack->bringStackNodes().back();
    }
    std::vector<StackNode*> row() const {
        std::vector<StackNode*> out;
        for (const auto& node : stack->bringStackNodes()) out.push_back(node.get());
        return out;
    }
    // Adds `count` nodes, named "N0", "N1", ..., and lets their pick-up pulses run out.
    std::vector<StackNode*> addRow(int count) {
        for (int i = 0; i < count; ++i) {
            std::string name = "N";
            name += std::to_string(i);
            add().setName(name);
        }
        step(30);
        return row();
    }
    platform::Transform& stackRoot() const { return stack->transform(); }

    platform::PhysicsSystem physics;
    std::shared_ptr<RecordingHaptics> haptics = std::make_shared<RecordingHaptics>();
    std::shared_ptr<const platform::Template> runnerTemplate;
    platform::SceneObject* runner = nullptr;
    StackSystem* stack = nullptr;
    std::shared_ptr<EvolveGateSO> evolveTable;
    std::shared_ptr<StackSystemSO> settings;
};

}  // namespace stack_test
