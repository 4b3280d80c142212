/*
 * Fades a prop's renderers by comparing its screen box and depth with the runner's. Each
 * lateUpdate gets the runner's box from a cache shared by the props, rejects distant props by
 * reach, boxes the rest, and moves fade_ towards its target. takeRenderers supplies the parts,
 * bounds and authored alphas that the tests and apply rely on.
 */
#include "game/cameras/PropFade.h"

#include <algorithm>

#include "game/runner/Character.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/graphics/Camera.h"
#include "platform/graphics/MeshRenderer.h"
#include "platform/reflection/Reflect.h"
#include "platform/ui/Screen.h"

GELATOWER_REFLECT(PropFade, platform::Component) {
    type.field("_seeThroughAlpha", &PropFade::_seeThroughAlpha)
        .field("_fadeTime", &PropFade::_fadeTime)
        .field("_lookAhead", &PropFade::_lookAhead);
}

namespace {
struct RunnerFrame {
    long frame = -1;
    ScreenView view;
    ScreenBox box;
    platform::Ref<Character> runner;
};
RunnerFrame& runnerFrame() {
    static RunnerFrame frame;
    return frame;
}
}  // namespace

// The first caller in a frame does the work and later callers get the stored result. The box is
// emptied first, so a missing camera or runner leaves it empty; a runner that is gone is searched
// for again on the next frame.
ScreenBox PropFade::runnerBox(ScreenView& view) {
    RunnerFrame& shared = runnerFrame();
    if (shared.frame != platform::Time::frameCount()) {
        shared.frame = platform::Time::frameCount();
        shared.box = ScreenBox{};
        if (!shared.runner) shared.runner = platform::SceneObject::findObjectOfType<Character>();
        const platform::Camera* camera = ScreenView::screenCamera();
        if (camera && shared.runner) {
            shared.view = ScreenView::of(
                *camera, {float(platform::Screen::width()), float(platform::Screen::height())});
            shared.box = ScreenBox::of(shared.view, shared.runner->sceneObject());
        }
    }
    view = shared.view;
    return shared.box;
}

ScreenBox PropFade::screenBox(const ScreenView& view) const {
    ScreenBox box;
    for (const Part& part : parts_) {
        const platform::MeshRenderer* renderer = part.renderer.get();
        if (renderer && renderer->enabled() && renderer->sceneObject().activeInHierarchy())
            box.add(view, renderer->transform().localToWorldMatrix(), part.bounds);
    }
    return box;
}

namespace {
// Counts the object's own renderers and those of its whole subtree, inactive children and disabled
// renderers included, to be compared with the list takeRenderers keeps.
int countRenderers(const platform::SceneObject& object) {
    int count = 0;
    for (const auto& component : object.components())
        count += dynamic_cast<const platform::MeshRenderer*>(component.get()) != nullptr;
    for (int i = 0; i < object.childCount(); ++i) count += countRenderers(object.childObject(i));
    return count;
}
}  // namespace

void PropFade::start() {
    takeRenderers();
}

void PropFade::takeRenderers() {
    std::vector<platform::MeshRenderer*> renderers;
    sceneObject().getComponentsInChildren(renderers, true);
    std::vector<Part> parts;
    parts.reserve(renderers.size());
    for (platform::MeshRenderer* renderer : renderers) {
        // A renderer already taken keeps its authored alpha (its colour may be faded now).
        const auto known = std::find_if(parts_.begin(), parts_.end(),
                                        [&](const Part& part) { return part.renderer.get() == renderer; });
        const float alpha = known != parts_.end() ? known->alpha : renderer->color.a;
        parts.push_back(Part{renderer, alpha, localBounds(*renderer)});
    }
    parts_ = std::move(parts);
    const glm::vec3 origin = transform().position();
    float reach = 0.0f;
    for (const Part& part : parts_) {
        const glm::mat4 world = part.renderer->transform().localToWorldMatrix();
        for (int corner = 0; corner < 8; ++corner) {
            const glm::vec3 local{corner & 1 ? part.bounds.max.x : part.bounds.min.x,
                                  corner & 2 ? part.bounds.max.y : part.bounds.min.y,
                                  corner & 4 ? part.bounds.max.z : part.bounds.min.z};
            reach = std::max(reach, glm::length(glm::vec3(world * glm::vec4(local, 1.0f)) - origin));
        }
    }
    // A farthest corner 3 units away gives a reach of 7; the extra unit keeps some margin even for
    // a prop with no extent.
    reach_ = 2.0f * reach + 1.0f;
}

bool PropFade::mayBeInTheWay(const ScreenView& view, const ScreenBox& runner) const {
    const float depth = glm::dot(transform().position() - view.position, view.forward);
    // Depth is measured along the view direction. A prop at depth 20 with reach 7 may come as near
    // as 13, so it is skipped when the runner ends at 13 or less.
    return depth - reach_ < runner.farDepth;
}

void PropFade::lateUpdate() {
    ScreenView view;
    const ScreenBox runner = runnerBox(view);
    bool inTheWay = false;
    if (!runner.empty && mayBeInTheWay(view, runner)) {
        // The recount walks the whole subtree, so it comes after the cheap reach test. Newly taken
        // renderers still have their full alpha, and fade_ may not change this frame, so apply is
        // called here to bring them to the current fade.
        if (countRenderers(sceneObject()) != static_cast<int>(parts_.size())) {
            takeRenderers();
            apply();
        }
        const ScreenBox prop = screenBox(view);
        inTheWay =
            prop.overlaps(runner.grown(_lookAhead * view.screen.y)) && prop.nearDepth < runner.farDepth;
    }
    const float faded = std::clamp(_seeThroughAlpha, 0.0f, 1.0f);
    const float target = inTheWay ? faded : 1.0f;
    // The step is scaled by the distance between the two ends, so a full fade lasts _fadeTime
    // whatever the see-through alpha. With 0.3, 0.08 and a frame of 0.016 the step is 0.14, and
    // the distance of 0.7 takes five frames. A time of zero or less gives a step of 1, which
    // covers the range at once.
    const float step =
        _fadeTime > 0.0f ? platform::Time::unscaledDeltaTime() / _fadeTime * (1.0f - faded) : 1.0f;
    const float before = fade_;
    // The min and max stop exactly on the target, so a settled prop compares equal below and its
    // colours are not rewritten.
    fade_ = fade_ < target ? std::min(target, fade_ + step) : std::max(target, fade_ - step);
    if (fade_ != before) apply();
}

// Restores the authored alphas at once, since lateUpdate will not run to fade them back while the
// component is disabled.
void PropFade::onDisable() {
    if (fade_ == 1.0f) return;
    fade_ = 1.0f;
    apply();
}

// Always multiplies the stored authored alpha, never the current one, so repeated calls do not
// compound the fade.
void PropFade::apply() {
    for (const Part& part : parts_)
        if (platform::MeshRenderer* renderer = part.renderer.get()) renderer->color.a = part.alpha * fade_;
}
