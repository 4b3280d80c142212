#pragma once
// The scene manager as the boot scene holds it (a dispatcher, the manager and its transition agent with
// the image, the bar and its background, and the label), on a scratch assets folder whose scenes are
// "Boot", "First", "Second", "Overlay", "Extra" and "Broken" (whose component type does not exist, so its
// load fails in the platform). The loader waits for each parse, so a load takes the same frames every run.
// Progress and completion events are recorded in order as "progress 0", "complete".

#include <memory>
#include <string>
#include <vector>

#include "framework/core/Dispatcher.h"
#include "framework/scenes/SceneManager.h"
#include "framework/scenes/TransitionAgent.h"
#include "platform/assets/AssetDatabase.h"
#include "platform/assets/SceneLoader.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"
#include "support/EngineTest.h"
#include "tests/platform/storage/TempDir.h"

namespace scenes_test {

inline constexpr const char* kBootScene = R"({"objects": [
  {"name": "Dispatcher", "components": [{"type": "Morv.Dispatcher"}]},
  {"name": "SceneManager", "components": [{"type": "Morv.SceneManager", "fields": {"_transitionAgent": "SceneManager/Transition"}}],
   "children": [{"name": "Transition",
     "components": [{"type": "RectTransform"}, {"type": "Canvas"},
       {"type": "Morv.TransitionAgent", "fields": {"_transitionImage": "SceneManager/Transition/Image",
         "_loadingBar": "SceneManager/Transition/Bar", "_loadingBarBG": "SceneManager/Transition/Bar BG",
         "_progressText": "SceneManager/Transition/Label"}}],
     "children": [
       {"name": "Image", "components": [{"type": "RectTransform"}, {"type": "Image", "fields": {"color": [1, 1, 1, 0]}}]},
       {"name": "Bar BG", "components": [{"type": "RectTransform"}, {"type": "Image"}]},
       {"name": "Bar", "components": [{"type": "RectTransform"},
         {"type": "Image", "fields": {"fillMethod": "Horizontal", "fillAmount": 0.4}}]},
       {"name": "Label", "components": [{"type": "RectTransform"},
         {"type": "Text", "enabled": false, "fields": {"text": "Loading..."}}]}]}]}]})";

class SceneRig : public testing_support::EngineTest {
  protected:
    storage_test::TempDir content;
    platform::AssetDatabase assets{content.path()};
    std::unique_ptr<platform::SceneLoader> loader;
    Morv::SceneManager* manager = nullptr;
    Morv::TransitionAgent* agent = nullptr;
    std::vector<std::string> events;
    platform::SceneObject* listener = nullptr;

    void SetUp() override {
        content.put("scenes/Boot.json", kBootScene);
        for (const char* name : {"First", "Second", "Overlay", "Extra"})
            content.put(std::string("scenes/") + name + ".json",
                        std::string(R"({"objects": [{"name": ")") + name + R"(Thing"}]})");
        content.put("scenes/Broken.json",
                    R"({"objects": [{"name": "X", "components": [{"type": "NoSuchType"}]}]})");
        loader = std::make_unique<platform::SceneLoader>(engine, assets);
        loader->setWaitForParsing(true);
        loader->loadScene("Boot");
        manager = Morv::SceneManager::instance();
        agent = platform::SceneObject::findObjectOfType<Morv::TransitionAgent>();
        listener = &platform::SceneObject::create("Listener");
        engine.moveToKeepAlive(*listener);
        Morv::Dispatcher& dispatcher = *Morv::Dispatcher::instance();
        dispatcher.add(
            Morv::SceneManager::SCENE_LOADING_PROGRESS,
            Morv::EventHandler<float>(*listener, [this](platform::SceneObject*, Morv::Event<float>& e) {
                events.push_back("progress " + platform::Log::toText(e.data()));
            }));
        dispatcher.add(
            Morv::SceneManager::SCENE_LOADING_COMPLETE, Morv::ListenerKey(manager->sceneObject()),
            Morv::EventHandler<Morv::SceneManager::LoadOperation>(
                *listener, [this](platform::SceneObject*, Morv::Event<Morv::SceneManager::LoadOperation>&) {
                    events.push_back("complete");
                }));
        frames(1);  // starts: the manager's initial operations
    }

    platform::Image& image() const { return *agent->transitionImage(); }
    platform::Image& bar() const { return *agent->loadingBar(); }
    bool loaded(const std::string& scene) const { return engine.sceneByName(scene) != nullptr; }
    std::string activeScene() { return engine.activeScene().name(); }
    // Frames until the manager is idle again (at most `limit`); the number it took.
    int framesUntilIdle(int limit = 600) {
        int count = 0;
        while (manager->isLoading() && count < limit) {
            frames(1);
            ++count;
        }
        return count;
    }
};

}  // namespace scenes_test
