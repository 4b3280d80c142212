/*
 * Judges each finished frame of an autopilot run by the room things take up on the screen, and
 * adds what it finds to the shared tally. Loading a level rebuilds the lists of props and buttons
 * that the later checks walk. After a frame, afterFrame first decides whether it counts as play;
 * only then are the props compared with the runner, while buttons and texts are checked outside
 * play too. The prop check comes before the interface check because in play both read the draw
 * list that the first one builds.
 */
#include "app/ViewCheck.h"

#include <algorithm>
#include <limits>

#include "game/cameras/PropFade.h"
#include "game/runner/Character.h"
#include "game/runner/CharacterAI.h"
#include "game/runner/CharacterFSM.h"
#include "game/track/Gate.h"
#include "game/track/Machine.h"
#include "game/track/Obstacle.h"
#include "game/utility/ScreenBox.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/graphics/MeshRenderer.h"
#include "platform/render/Font.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Screen.h"

namespace app {

namespace {

// A text's line may stick out of its rectangle by this much (pixels) before it counts: glyph bearings.
constexpr float kTextSlack = 1.5f;

// An object with two of these components is added once for each; levelLoaded merges such repeats
// by their root.
template <typename T>
void addProps(std::vector<platform::SceneObject*>& out) {
    for (T* component : platform::SceneObject::findObjectsOfType<T>()) out.push_back(&component->sceneObject());
}

// A digest of the objects under `object` and of their components (by address: the components are not
// read), in depth-first order: it changes when an object or component joins or leaves the subtree.
void digestStructure(const platform::SceneObject& object, uint64_t& digest) {
    // Multiplying after every xor makes the result depend on the order of the values, so two
    // children that swap places change the digest too.
    auto mix = [&digest](uint64_t value) { digest = (digest ^ value) * 0x100000001b3ull; };
    // The generation fills the upper 32 bits and the index the lower ones, so an object that
    // reuses an index under another generation does not pass for the old one.
    mix(uint64_t(object.id().generation) << 32 | object.id().index);
    mix(object.components().size());
    for (const auto& component : object.components()) mix(reinterpret_cast<uintptr_t>(component.get()));
    mix(static_cast<uint64_t>(object.childCount()));
    for (int i = 0; i < object.childCount(); ++i) digestStructure(object.childObject(i), digest);
}

uint64_t structureOf(const platform::SceneObject& root) {
    uint64_t digest = 0xcbf29ce484222325ull;
    digestStructure(root, digest);
    return digest;
}

// The renderer is drawn: enabled, on an object active in the hierarchy.
bool drawn(const platform::MeshRenderer& renderer) {
    return renderer.enabled() && renderer.sceneObject().activeInHierarchy();
}

// The nearest distance along the view of `bounds` placed by `world`, as ScreenBox::add measures it.
float nearestDepth(const ScreenView& view, const glm::mat4& world, const LocalBounds& bounds) {
    float nearest = std::numeric_limits<float>::infinity();
    // Each bit of the number picks an end of one axis: corner 5 (binary 101) is max x, min y, max
    // z. All eight are tried, as a turned box can have any of them nearest.
    for (int corner = 0; corner < 8; ++corner) {
        const glm::vec3 local{corner & 1 ? bounds.max.x : bounds.min.x,
                              corner & 2 ? bounds.max.y : bounds.min.y,
                              corner & 4 ? bounds.max.z : bounds.min.z};
        const glm::vec3 p = glm::vec3(world * glm::vec4(local, 1.0f));
        nearest = std::min(nearest, glm::dot(p - view.position, view.forward));
    }
    return nearest;
}

bool onScreen(const platform::UIRect& rect, glm::vec2 screen) {
    constexpr float kSlack = 0.5f;  // pixels, for rounding of the scaled layout
    // On a screen 1080 wide, a right edge at 1080.4 still passes and one at 1080.6 does not.
    return rect.x >= -kSlack && rect.y >= -kSlack && rect.x + rect.width <= screen.x + kSlack &&
           rect.y + rect.height <= screen.y + kSlack;
}

}  // namespace

void ViewCheck::levelLoaded() {
    std::vector<platform::SceneObject*> found;
    addProps<Machine>(found);
    addProps<Gate>(found);
    addProps<Obstacle>(found);
    props_.clear();
    for (platform::SceneObject* object : found) {
        platform::SceneObject* root = object;
        // The nearest object with a PropFade, going up from the found one itself, stands for the
        // whole prop; with no fade on the way, the object stands for itself.
        for (platform::SceneObject* o = object; o; o = o->parentObject())
            if (o->getComponent<PropFade>()) {
                root = o;
                break;
            }
        if (!root->getComponent<PropFade>()) ++tally_.unfadedProps;
        // Gates or machines under one fade share its root and are watched as one prop, so a frame
        // does not count them separately.
        const bool known = std::any_of(props_.begin(), props_.end(), [&](const Prop& p) { return p.root.get() == root; });
        if (known) continue;
        props_.push_back(Prop{root, 0, {}});
        takeParts(props_.back());
    }
    buttons_.clear();
    std::vector<platform::Button*> buttons;
    // Hidden buttons are gathered as well, because the list is not extended before the next level
    // loads: a button first shown at the level's end must already be in it.
    for (platform::Canvas* canvas : platform::Canvas::live())
        canvas->sceneObject().getComponentsInChildren(buttons, true);
    for (platform::Button* button : buttons) buttons_.push_back(ShownButton{button, {}, false});
}

void ViewCheck::afterFrame(bool playing) {
    if (!runner_) runner_ = platform::SceneObject::findObjectOfType<Character>();
    // Play begins with the runner's first step: until then the camera may still be on its way from the
    // last level's end.
    const auto* fsm = runner_ ? runner_->sceneObject().getComponent<CharacterFSM>() : nullptr;
    // A paused level (time scale 0) is not play: the pause menu covers the runner on purpose.
    playing = playing && platform::Time::timeScale() > 0.0f && fsm && fsm->activeState() &&
              fsm->activeState()->stateID() == int(CharacterAI::Run);
    if (playing) {
        ++tally_.frames;
        checkProps();
    }
    checkInterface(playing);
}

float ViewCheck::lineWidth(const platform::UIDrawItem& item) {
    const platform::OverlayText& line = item.text;
    for (const Measured& m : measured_)
        if (m.font == line.font && m.text == line.text.data() && m.length == line.text.size() && m.size == line.size)
            return m.width;
    // The slots are overwritten in turn: the 65th new line takes the place of the first.
    Measured& slot = measured_[nextMeasured_];
    nextMeasured_ = (nextMeasured_ + 1) % measured_.size();
    slot = {line.font, line.text.data(), line.text.size(), line.size, float(line.font->measure(line.text, line.size))};
    return slot.width;
}

// The root must still be alive. Parts and digest are taken together, so a later digest that
// differs means the parts are out of date.
void ViewCheck::takeParts(Prop& prop) {
    const platform::SceneObject& root = *prop.root.get();
    std::vector<platform::MeshRenderer*> renderers;
    root.getComponentsInChildren(renderers, true);
    prop.parts.clear();
    for (platform::MeshRenderer* renderer : renderers)
        prop.parts.push_back(Part{renderer, localBounds(*renderer)});
    prop.structure = structureOf(root);
}

void ViewCheck::checkProps() {
    const platform::Camera* camera = ScreenView::screenCamera();
    if (!runner_ || !camera) return;
    const ScreenView view =
        ScreenView::of(*camera, {float(platform::Screen::width()), float(platform::Screen::height())});
    const ScreenBox body = ScreenBox::of(view, runner_->sceneObject());
    for (Prop& prop : props_) {
        const platform::SceneObject* root = prop.root.get();
        if (!root || !root->activeInHierarchy()) continue;
        if (structureOf(*root) != prop.structure) takeParts(prop);
        // Every corner farther than the runner's nearest: the box cannot begin nearer than his. (A
        // millimetre of slack, so that a rounding difference from ScreenBox::add never skips a prop.)
        constexpr float kDepthSlack = 0.001f;
        // A cheap pass on depth alone stops at the first part that may be nearer. With the
        // runner's nearest point at 6.0, a part at 6.0005 still goes on to the full test, where
        // the strict comparison decides.
        bool mayBeNearer = false;
        for (const Part& part : prop.parts) {
            const platform::MeshRenderer* renderer = part.renderer.get();
            if (renderer && drawn(*renderer) &&
                nearestDepth(view, renderer->transform().localToWorldMatrix(), part.bounds) <
                    body.nearDepth + kDepthSlack) {
                mayBeNearer = true;
                break;
            }
        }
        if (!mayBeNearer) continue;
        ScreenBox box;
        float alpha = 0.0f;
        for (const Part& part : prop.parts) {
            const platform::MeshRenderer* renderer = part.renderer.get();
            if (!renderer || !drawn(*renderer)) continue;
            box.add(view, renderer->transform().localToWorldMatrix(), part.bounds);
            // The most opaque part decides: one left at 0.9 among others faded to 0.3 makes the
            // prop count as 0.9.
            alpha = std::max(alpha, renderer->color.a);
        }
        // Two props in front of the runner in one frame add two. An alpha of exactly 0.75 does not
        // count.
        if (box.overlaps(body) && box.nearDepth < body.nearDepth && alpha > kSeeThroughAlpha)
            ++tally_.hiddenRunner;
    }
    ui_.build();
    // One overlapping piece is enough, so the frame counts once however many there are.
    for (const platform::UIDrawItem& item : ui_.items())
        if (body.overlaps(item.rect)) {
            ++tally_.runnerUnderUi;
            break;
        }
}

void ViewCheck::checkInterface(bool playing) {
    // Frames outside play skip checkProps, so the list is built here.
    if (!playing) ui_.build();
    const glm::vec2 screen{float(platform::Screen::width()), float(platform::Screen::height())};
    for (ShownButton& shown : buttons_) {
        platform::Button* button = shown.button.get();
        auto* rect = button ? button->sceneObject().getComponent<platform::RectTransform>() : nullptr;
        // A button whose canvas groups fade it to nothing is not visible, even while active and
        // enabled.
        const bool visible = rect && button->isActiveAndEnabled() &&
                             platform::CanvasGroup::effective(button->sceneObject()).alpha > 0.0f;
        if (!visible) {
            // A button that comes back must be seen at the same place in two frames running before
            // it can count.
            shown.seen = false;
            continue;
        }
        const platform::UIRect now = rect->screenRect();
        if (shown.seen && now == shown.last && !onScreen(now, screen)) ++tally_.buttonsOffScreen;
        shown.last = now;
        shown.seen = true;
    }
    for (const platform::UIDrawItem& item : ui_.items()) {
        if (item.kind != platform::UIDrawItem::Kind::Text || !item.text.font || item.text.text.empty()) continue;
        const float width = lineWidth(item);
        const float left = item.text.position.x;
        // In a rectangle from 100 to 300, a line starting at 100 may be 201 wide (ending at 301,
        // within 301.5); at 202 it counts.
        if (left < item.rect.x - kTextSlack || left + width > item.rect.x + item.rect.width + kTextSlack)
            ++tally_.textsOverflowing;
    }
}

}  // namespace app
