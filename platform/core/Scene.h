#pragma once
// Scene: a named set of root objects. The engine keeps the loaded scenes in load order, one of them
// active (new objects go there), plus the keep-alive area "KeepAlive", which is never unloaded.
// Scenes are referred to across frames by handle (an int that is never reused), not by pointer.

#include <string>
#include <vector>

namespace platform {

class SceneObject;

class Scene {
  public:
    const std::string& name() const { return name_; }
    int handle() const { return handle_; }
    // Position of the scene file in the build (assets/scenes), or -1 for scenes made in code.
    int buildIndex() const { return buildIndex_; }
    bool isLoaded() const { return loaded_; }
    bool isKeepAlive() const { return keepAlive_; }
    const std::vector<SceneObject*>& rootObjects() const { return roots_; }

    // The scene with this handle, or nullptr once it has been unloaded.
    static Scene* fromHandle(int handle);
    // Loaded scenes in load order, with the keep-alive area last.
    static const std::vector<Scene*>& loadedScenes();

  private:
    friend class Engine;
    friend class SceneObject;
    friend class Transform;

    std::string name_;
    int handle_ = 0;
    int buildIndex_ = -1;
    bool loaded_ = true;
    bool keepAlive_ = false;
    std::vector<SceneObject*> roots_;
};

}  // namespace platform
