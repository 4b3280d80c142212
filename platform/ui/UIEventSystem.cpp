#include "platform/ui/UIEventSystem.h"

#include <stdexcept>

#include "platform/core/Engine.h"
#include "platform/core/GuardedCall.h"
#include "platform/core/SceneObject.h"
#include "platform/input/Input.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/PointerHandler.h"
#include "platform/ui/RectTransform.h"

namespace platform {
namespace {


// The pointer event an input event is, if any (keys are none).
bool pointerEventOf(const InputEvent& in, PointerEvent& out) {
    using Type = InputEvent::Type;
    const bool touch = in.type == Type::TouchDown || in.type == Type::TouchMove || in.type == Type::TouchUp ||
                       in.type == Type::TouchCancel;
    out.pointerId = touch ? in.id : InputState::kMousePointerId;
    out.position = in.position;
    switch (in.type) {
        case Type::PointerDown:
        case Type::TouchDown:
            out.phase = PointerPhase::Down;
            return true;
        case Type::PointerMove:
        case Type::TouchMove:
            out.phase = PointerPhase::Move;
            return true;
        case Type::PointerUp:
        case Type::TouchUp:
            out.phase = PointerPhase::Up;
            return true;
        case Type::TouchCancel:
            out.phase = PointerPhase::Cancel;
            return true;
        case Type::KeyDown:
        case Type::KeyUp:
            return false;
    }
    return false;
}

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
    if (Engine::running<UIEventSystem>())
        throw std::logic_error("[UIEventSystem::UIEventSystem] A UI event system is already running");
    if (Engine::exists()) Engine::current().attachSystem(*this);
    // Room for a frame's worth of events and every finger, so that steady use never allocates.
    queue_.reserve(64);
    handling_.reserve(64);
    presses_.reserve(16);
}

UIEventSystem::~UIEventSystem() {
    if (Engine::exists()) Engine::current().detachSystem(*this);
}

void UIEventSystem::submit(const PointerEvent& event) {
    queue_.push_back(event);
}

void UIEventSystem::beginFrame() {
    // A press released in the previous frame no longer counts.
    for (Tracked& t : tracked_)
        if (!t.down) t.pressed = t.pressOnUI = false;
    PointerEvent event;
    for (const InputEvent& input : Input::state().events())
        if (pointerEventOf(input, event)) handle(event);
    process();
}

void UIEventSystem::process() {
    // Handlers may submit events; those wait for the next call.
    handling_.swap(queue_);
    for (const PointerEvent& event : handling_) handle(event);
    handling_.clear();
}

void UIEventSystem::handle(const PointerEvent& event) {
    switch (event.phase) {
        case PointerPhase::Down:
            down(event);
            break;
        case PointerPhase::Move:
            track(event, nullptr);
            move(event);
            break;
        case PointerPhase::Up:
        case PointerPhase::Cancel:
            track(event, nullptr);
            up(event, event.phase == PointerPhase::Up);
            break;
    }
}

void UIEventSystem::track(const PointerEvent& event, const Graphic* hit) {
    Tracked* slot = nullptr;
    for (Tracked& t : tracked_)
        if (t.used && t.pointerId == event.pointerId) slot = &t;
    // A new pointer takes a free slot, else that of a pointer not pressed; with every slot pressed it is
    // not tracked (and reads as not over the UI).
    for (Tracked& t : tracked_)
        if (!slot && !t.used) slot = &t;
    for (Tracked& t : tracked_)
        if (!slot && !t.pressed) slot = &t;
    if (!slot) return;
    if (!slot->used || slot->pointerId != event.pointerId) *slot = {event.pointerId};
    slot->used = true;
    slot->position = event.position;
    if (event.phase == PointerPhase::Down) {
        slot->down = slot->pressed = true;
        slot->pressOnUI = hit != nullptr;
    } else if (event.phase != PointerPhase::Move) {
        slot->down = false;
    }
}

bool UIEventSystem::isPointerOverUI(int pointerId) {
    for (const Tracked& t : tracked_) {
        if (!t.used || t.pointerId != pointerId) continue;
        if (t.pressed) return t.pressOnUI;
        // Only the mouse hovers; a lifted finger is over nothing.
        return pointerId == InputState::kMousePointerId && raycast(t.position) != nullptr;
    }
    return false;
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
    Graphic* hit = raycast(event.position);
    track(event, hit);
    PointerHandler* handler = hit ? handlerAbove(hit->sceneObject()) : nullptr;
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

void UIEventSystem::up(const PointerEvent& event, bool click) {
    for (size_t i = 0; i < presses_.size(); ++i)
        if (presses_[i].pointerId == event.pointerId) {
            release(i, event.position, click);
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
