#pragma once
// FrameHook: a program's say in the AppHost's frame loop, for work that needs the loop itself rather
// than a component of a scene: an autopilot that feeds a scripted input source and reads the results of
// what it plays, a recorder, a test driver. The host calls it on the main thread; `frame` counts the
// frames of the run from 0.

namespace platform {

class FrameHook {
  public:
    virtual ~FrameHook() = default;
    // Once, after the boot scene and the first scene are loaded, before the first frame.
    virtual void started() {}
    // Before frame `frame` is stepped (and after the window's events reached the input).
    virtual void beforeFrame(int /*frame*/) {}
    // After frame `frame` was stepped, before it is captured or presented. True makes it the last frame
    // of the run (a screenshot shows it), as a frame limit or Application::quit() would.
    virtual bool afterFrame(int /*frame*/) { return false; }
};

}  // namespace platform
