#pragma once
// AsyncOperation: the progress of one asynchronous scene load (see SceneLoader).
//
// progress: 0 while the file is parsed on a worker thread, 0.9 once parsed and while activation is held
// back, 1 when the scene is loaded. isDone turns true with progress 1, or when the load failed (error()
// then says why and no scene was loaded). With allowSceneActivation false (default true) the parsed
// scene waits at 0.9 until it is set true; the scene is then instantiated on the main thread in the
// next frame. Main thread only.
//
// A frame task waits for a load with `co_await operation;` (the shared_ptr loadSceneAsync returned): it
// goes on in the task phase of the first frame in which the operation is done (at once when it already is,
// or when the pointer is empty), and the wait keeps the operation alive.

#include <memory>
#include <string>

#include "platform/core/Task.h"

namespace platform {

class AsyncOperation {
  public:
    float progress() const { return progress_; }
    bool isDone() const { return done_; }
    bool allowSceneActivation() const { return allowActivation_; }
    void setAllowSceneActivation(bool allow) { allowActivation_ = allow; }

    const std::string& sceneName() const { return sceneName_; }
    // Handle of the loaded scene (Scene::fromHandle), or 0 until it is loaded.
    int sceneHandle() const { return sceneHandle_; }
    // Empty unless the load failed.
    const std::string& error() const { return error_; }

  private:
    friend class SceneLoader;
    std::string sceneName_;
    float progress_ = 0.0f;
    bool done_ = false;
    bool allowActivation_ = true;
    int sceneHandle_ = 0;
    std::string error_;
};

Task operator co_await(std::shared_ptr<AsyncOperation> operation);

}  // namespace platform
