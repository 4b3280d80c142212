#include "platform/ui/UIEventSystem.h"

#include "platform/core/GuardedCall.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/PointerHandler.h"
#include "platform/ui/RectTransform.h"

namespace platform {
namespace {

PointerHandler* handlerAbove(const SceneObject& object) {
    for (const SceneObject* o = &object; o; o = o->parentObject()) {
        for (const auto& component : o->components()) {
            auto* handler = dynamic_cast<PointerHandler*>(component.get());
            // resolve() skips components destroyed this frame, whose memory lingers until its end;
            // isActiveAndEnabled skips those queued for destruction.
            if (handler && Object::resolve(handler->id()) && handler->isActiveAndEnabled()) return handler;
        }
    }
    return nullptr;
}

// The handler that keeps a press, while it may still take events: not queued for destruction.
PointerHandler* liveTarget(const Ref<PointerHandler>& target) {
    PointerHandler* handler = target.get();
    return handler && !handler->isDestroying() ? handler : nullptr;
}

}  // namespace

UIEventSystem::UIEventSystem() {
    // Room for a frame's worth of events and every finger, so that steady use never allocates.
    queue_.reserve(64);
    handling_.reserve(64);
    presses_.reserve(16);
}

void UIEventSystem::submit(const PointerEvent& event) {
    queue_.push_back(event);
}

void UIEventSystem::process() {
    // Handlers may submit events; those wait for the next call.
    handling_.swap(queue_);
    for (const PointerEvent& event : handling_) {
        switch (event.phase) {
            case PointerPhase::Down:
                down(event);
                break;
            case PointerPhase::Move:
                move(event);
                break;
            case PointerPhase::Up:
                up(event);
                break;
        }
    }
    handling_.clear();
}

Graphic* UIEventSystem::raycast(glm::vec2 pixels) {
    order_.collect();
    const auto entries = order_.entries();
    for (size_t i = entries.size(); i-- > 0;) {
        Graphic* graphic = entries[i].graphic;
        if (!graphic->raycastTarget() || graphic->isDestroying()) continue;
        if (!graphic->rectTransform()->screenRect().contains(pixels)) continue;
        if (!CanvasGroup::effective(graphic->sceneObject()).blocksRaycasts) continue;
        return graphic;
    }
    return nullptr;
}

PointerHandler* UIEventSystem::handlerAt(glm::vec2 pixels) {
    Graphic* hit = raycast(pixels);
    return hit ? handlerAbove(hit->sceneObject()) : nullptr;
}

bool UIEventSystem::isPressed(int pointerId) const {
    for (const Press& p : presses_)
        if (p.pointerId == pointerId) return true;
    return false;
}

UIEventSystem::Press* UIEventSystem::pressOf(int pointerId) {
    for (Press& p : presses_)
        if (p.pointerId == pointerId) return &p;
    return nullptr;
}

void UIEventSystem::down(const PointerEvent& event) {
    // A second press of a pointer whose release was lost ends the first one, without a click.
    for (size_t i = 0; i < presses_.size(); ++i)
        if (presses_[i].pointerId == event.pointerId) {
            release(i, event.position, false);
            break;
        }
    PointerHandler* handler = handlerAt(event.position);
    if (!handler) return;
    presses_.push_back({event.pointerId, Ref<PointerHandler>(handler), event.position});
    guardedCall(*handler, "onPointerDown", [&] {
        handler->onPointerDown({event.pointerId, event.position, glm::vec2(0.0f)});
    });
}

void UIEventSystem::move(const PointerEvent& event) {
    Press* press = pressOf(event.pointerId);
    if (!press || event.position == press->last) return;
    const glm::vec2 delta = event.position - press->last;
    press->last = event.position;
    if (PointerHandler* target = liveTarget(press->target))
        guardedCall(*target, "onPointerDrag", [&] {
            target->onPointerDrag({event.pointerId, event.position, delta});
        });
}

void UIEventSystem::up(const PointerEvent& event) {
    for (size_t i = 0; i < presses_.size(); ++i)
        if (presses_[i].pointerId == event.pointerId) {
            release(i, event.position, true);
            return;
        }
}

void UIEventSystem::release(size_t index, glm::vec2 position, bool click) {
    const Press press = presses_[index];
    presses_.erase(presses_.begin() + static_cast<std::ptrdiff_t>(index));
    PointerHandler* target = liveTarget(press.target);
    if (!target) return;
    const PointerEventData data{press.pointerId, position, position - press.last};
    guardedCall(*target, "onPointerUp", [&] { target->onPointerUp(data); });
    // The release handler may have destroyed the target.
    target = liveTarget(press.target);
    if (click && target && handlerAt(position) == target)
        guardedCall(*target, "onPointerClick", [&] { target->onPointerClick(data); });
}

}  // namespace platform
