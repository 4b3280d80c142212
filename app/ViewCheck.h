#pragma once
// ViewCheck: watches every frame of an autopilot run for what would spoil the player's view, and counts
// it into the run summary's "view" member:
//
//   "frames"          frames watched while a level was played (the runner running, before the end, not
//                     paused);
//   "hidden_runner"   prop-frames in which a prop stood in front of the runner (its screen box overlaps the
//                     runner's and begins nearer the camera) while some renderer of it was drawn with an
//                     alpha above kSeeThroughAlpha;
//   "unfaded_props"   props (objects with a machine, gate or obstacle) that carry no PropFade, once each;
//   "runner_under_ui" frames of play in which a drawn piece of the interface overlapped the runner's
//                     screen box;
//   "buttons_off_screen" button-frames in which a shown button that had stopped moving (the same rectangle
//                     as the frame before) was not wholly on the screen;
//   "texts_overflowing" text-frames in which a drawn text's line ran out of its rectangle.
//
// The boxes come from the renderers' shapes (ScreenBox) and the UI from the frame's own draw list, read
// after the frame's updates. The props are gathered when a level loads, each with its renderers and their
// local boxes (taken again only when the objects or components under the prop change: a sell gate carries
// the cones it took). A prop whose every corner lies at least as far from the camera as the runner's
// nearest is not projected: it cannot begin nearer. A steady frame allocates nothing.

#include <array>
#include <cstdint>
#include <vector>

#include "app/RunSummary.h"
#include "game/utility/ScreenBox.h"
#include "platform/core/Ref.h"
#include "platform/ui/UIDrawList.h"
#include "platform/ui/UIRect.h"

class Character;
class PropFade;

namespace platform {
class Button;
class MeshRenderer;
class SceneObject;
}  // namespace platform

namespace app {

class ViewCheck {
  public:
    // A renderer of a prop in front of the runner drawn above this alpha hides him.
    static constexpr float kSeeThroughAlpha = 0.75f;

    // Counts into `tally`, which must outlive the check.
    explicit ViewCheck(ViewTally& tally) : tally_(tally) {}

    void levelLoaded();
    // After each frame's updates; `playing`: a level runs and has not reached its end (play is watched
    // only while the runner is in his Run state).
    void afterFrame(bool playing);

  private:
    struct Part {
        platform::Ref<platform::MeshRenderer> renderer;
        LocalBounds bounds;
    };
    struct Prop {
        platform::Ref<platform::SceneObject> root;
        // What the parts were taken from: a digest of the objects and components under the root.
        uint64_t structure = 0;
        std::vector<Part> parts;  // every renderer under the root, active or not
    };
    struct ShownButton {
        platform::Ref<platform::Button> button;
        platform::UIRect last;
        bool seen = false;
    };
    // A drawn line's width, measured once per text, size and font: measuring shapes the line anew.
    struct Measured {
        const void* font = nullptr;
        const char* text = nullptr;
        size_t length = 0;
        int size = 0;
        float width = 0.0f;
    };
    float lineWidth(const platform::UIDrawItem& item);
    void checkProps();
    static void takeParts(Prop& prop);
    void checkInterface(bool playing);

    ViewTally& tally_;
    platform::Ref<Character> runner_;
    std::vector<Prop> props_;
    std::vector<ShownButton> buttons_;
    platform::UIDrawList ui_;
    std::array<Measured, 64> measured_{};
    size_t nextMeasured_ = 0;
};

}  // namespace app
