#pragma once
// BaseUIManager<T>: the scene singleton that manages the full-screen menus (UIBaseMenuCanvas<T>), T being
// the game's enumeration of menu kinds.
//
// Sections of this file:
//   1. The class: nested enumerations, CanvasPresentation, operations, fields.
//   2. Registration, initalize, show and hide.
//   3. push, the two pops, present and dismiss.
//   4. Transitions and helpers.
//
// Menus register as they are created: each becomes a child of the object tagged "UIParentTag" and gets
// the next canvas sorting order (0, 1, 2, ... in registration order). Outside the stack, show and hide
// switch a menu on and off. On the stack, a menu is either pushed (slides in from the right, or
// cross-fades, over the current one, which is deactivated when the transition ends) or presented (drops
// in from above; the one below stays active and visible). The root (bottom) of the stack is the first
// registered menu, set by initalize(). Transitions take `time` seconds (default 0.35) and are not queued:
// a new operation during a running transition starts at once, and the earlier one's end actions still run,
// except that a menu made current again in the meantime is not deactivated by them.
//
// Menu callbacks: "now" is inside the call; "next frame" is a zero-delay delayed call on real time. Push
// and pop call the appearing menu's menuWillAppear, then the disappearing one's menuWillDisappear, at once;
// at the transition's end menuDidAppear, then menuDidDisappear, then the disappearing menu is
// deactivated (its panel's group alpha back to 1, so a faded-out menu is visible when it next comes on),
// then the completion action runs. present and dismiss call no menu callbacks.
//
// Errors: an unregistered kind throws std::out_of_range "[UIManager::<operation>] Type: '<kind>' could no
// be found in dictionary!"; popping or dismissing below the root throws std::logic_error. A registered
// menu whose object has been destroyed is skipped: show and hide do nothing, push and present log a
// warning and do nothing.

#include <cstdint>
#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "framework/core/BaseSingleton.h"
#include "framework/ui/UIBaseMenuCanvas.h"
#include "platform/animation/Tween.h"
#include "platform/core/Log.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/reflection/EnumNames.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"

namespace Morv::UI {

// ---- 1. The class -----------------------------------------------------------------------------------

template <typename T>
class BaseUIManager : public BaseSingleton<BaseUIManager<T>> {
  public:
    using MenuCanvas = UIBaseMenuCanvas<T>;

    enum class PresentationType : int32_t { Pushed = 0, Presented = 1 };
    enum class TransitionType : int32_t { Slide = 0, FadeIn = 1 };
    enum class OperationType : int32_t { Push = 0, Pop = 1 };

    // One entry of the menu stack: a menu's canvas object and how it came on. `canvas` is the object's
    // menu component, empty when it has none (or it has been destroyed).
    struct CanvasPresentation {
        PresentationType presentationType = PresentationType::Pushed;
        platform::Ref<MenuCanvas> canvas;
        platform::Ref<platform::SceneObject> canvasObject;

        CanvasPresentation() = default;
        CanvasPresentation(PresentationType type, platform::SceneObject& object)
            : presentationType(type), canvas(object.getComponent<MenuCanvas>()), canvasObject(&object) {}

        // Set the canvas object active / inactive; nothing when it has been destroyed.
        void activate() const { setActive(true); }
        void deactivate() const { setActive(false); }

      private:
        void setActive(bool active) const {
            if (platform::SceneObject* object = canvasObject.get()) object->setActive(active);
        }
    };

    // Default times of push and pop, and of present, in seconds.
    static constexpr float kDefaultTransitionTime = 0.35f;
    static constexpr float kDefaultPresentTransitionTime = 0.35f;
    // Tag of the object that holds every menu canvas.
    static inline const std::string UITag = "UIParentTag";

    // Makes the first registered menu the root presentation (unless a current one with a panel exists),
    // calls its menuWillAppear now and menuDidAppear next frame. Throws std::out_of_range when no menu
    // has registered, std::logic_error when the root has no menu component.
    void initalize();
    // Registers a menu (called by the menu when created); a later menu of the same kind replaces an
    // earlier one in the registry. Active or inactive as `isActive` says; shown when active.
    void addUICanvas(MenuCanvas& canvas, bool isActive);
    // Activate / deactivate a menu outside the stack, with its appear / disappear callbacks.
    void show(T type);
    void hide(T type);
    // Pushes the menu of `type` over the current one.
    void push(T type, float time = kDefaultTransitionTime,
              TransitionType transitionType = TransitionType::Slide);
    // Pops back to the nearest presentation of `type` (to the root when none is of `type`); a dismiss
    // instead when the current presentation is a presented one. When that presentation is already the
    // current one (only the root on the stack, or `type` on top), nothing changes and onComplete runs at
    // once.
    void pop(T type, float time = kDefaultTransitionTime,
             TransitionType transitionType = TransitionType::Slide, std::function<void()> onComplete = {});
    // Pops the current presentation; a dismiss instead when it is a presented one.
    void pop(float time = kDefaultTransitionTime, TransitionType transitionType = TransitionType::Slide,
             std::function<void()> onComplete = {});
    // Drops the menu of `type` in from above over the current one, which stays visible.
    void present(T type, float time = kDefaultPresentTransitionTime);
    // Takes the top presentation off with the dismiss animation; at time <= 0 at once, without onComplete.
    void dismiss(float time, std::function<void()> onComplete = {});

    const CanvasPresentation& currentPresentation() const { return _currentPresentation; }
    // Bottom (root) first, top (current) last.
    const std::vector<CanvasPresentation>& activeMenuStack() const { return _activeMenuStack; }
    platform::Transform* container() const { return _UIContainer.get(); }

  protected:
    // Creation step: the singleton's, then the container look-up.
    void awake() override;

  private:
    MenuCanvas* registeredMenu(T type, const char* operation) const;
    void requireDepth(const char* operation) const;
    // Makes `appearing` current and runs the pop transition from `disappearing` to it.
    void comeBack(const CanvasPresentation& appearing, const CanvasPresentation& disappearing, float time,
                  TransitionType transitionType, std::function<void()> onComplete);
    void runTransition(OperationType operation, TransitionType transitionType,
                       const CanvasPresentation& appearing, const CanvasPresentation& disappearing,
                       float time, std::function<void()> onComplete);
    // The end of a transition for the presentation that went: deactivated, its panel opaque again.
    void retire(const CanvasPresentation& gone);
    static void setSortingOrder(MenuCanvas& menu, int order);
    // The callback on real time in the next frame, on the manager's behalf: a menu hidden meanwhile still
    // hears it.
    void nextFrame(MenuCanvas& menu, void (MenuCanvas::*callback)());
    static std::string kindName(T type);
    static std::string message(std::string_view format, const std::string& argument) {
        return platform::Log::fill(format, &argument, 1);
    }

    // Registered menu canvas objects in registration order.
    std::vector<platform::Ref<platform::SceneObject>> _uiList;
    // Active presentations, bottom first; the top is the current one.
    std::vector<CanvasPresentation> _activeMenuStack;
    CanvasPresentation _currentPresentation;
    // The object tagged UITag; every menu canvas becomes its child.
    platform::Ref<platform::Transform> _UIContainer;
    std::map<T, platform::Ref<MenuCanvas>> _uiDict;
};

// ---- 2. Registration, initalize, show and hide ------------------------------------------------------

template <typename T>
void BaseUIManager<T>::awake() {
    BaseSingleton<BaseUIManager<T>>::awake();
    if (!this->isRegisteredInstance()) return;
    if (platform::SceneObject* holder = platform::SceneObject::findWithTag(UITag))
        _UIContainer = &holder->transform();
    else
        platform::Log::warning("[UIManager::Awake] No object is tagged '{0}'; menus stay where they are.",
                               UITag);
}

template <typename T>
void BaseUIManager<T>::addUICanvas(MenuCanvas& canvas, bool isActive) {
    int order = static_cast<int>(_uiList.size());
    if (platform::Transform* holder = _UIContainer.get()) canvas.transform().setParent(holder, true);
    setSortingOrder(canvas, order);
    _uiDict[canvas.type()] = &canvas;
    _uiList.push_back(&canvas.sceneObject());
    canvas.sceneObject().setActive(isActive);
    if (isActive) show(canvas.type());
}

template <typename T>
void BaseUIManager<T>::initalize() {
    MenuCanvas* current = _currentPresentation.canvas.get();
    if (!current || !current->menu()) {
        if (_uiList.empty()) throw std::out_of_range("[UIManager::initalize] No menu canvas has registered!");
        platform::SceneObject* root = _uiList.front().get();
        if (!root)
            throw std::logic_error("[UIManager::initalize] The first registered menu no longer exists!");
        _currentPresentation = CanvasPresentation(PresentationType::Pushed, *root);
        _currentPresentation.activate();
        _activeMenuStack.clear();
        _activeMenuStack.push_back(_currentPresentation);
    }
    current = _currentPresentation.canvas.get();
    if (!current) {
        platform::SceneObject* object = _currentPresentation.canvasObject.get();
        throw std::logic_error(
            message("[UIManager::Start] Canvas '{0}' does NOT HAVE UIBaseMenuCanvas "
                    "component! Add UIBaseMenuCanvas component to the Canvas.",
                    object ? object->name() : std::string()));
    }
    current->menuWillAppear();
    nextFrame(*current, &MenuCanvas::menuDidAppear);
}

template <typename T>
void BaseUIManager<T>::show(T type) {
    MenuCanvas* menu = registeredMenu(type, "show");
    if (!menu) return;
    menu->sceneObject().setActive(true);
    menu->menuWillAppear();
    nextFrame(*menu, &MenuCanvas::menuDidAppear);
}

template <typename T>
void BaseUIManager<T>::hide(T type) {
    MenuCanvas* menu = registeredMenu(type, "hide");
    if (!menu) return;
    menu->sceneObject().setActive(false);
    menu->menuWillDisappear();
    nextFrame(*menu, &MenuCanvas::menuDidDisappear);
}

// ---- 3. push, the two pops, present and dismiss -----------------------------------------------------

template <typename T>
void BaseUIManager<T>::push(T type, float time, TransitionType transitionType) {
    MenuCanvas* next = registeredMenu(type, "push");
    if (!next) {
        platform::Log::warning("[UIManager::push] The menu of type '{0}' no longer exists.", kindName(type));
        return;
    }
    CanvasPresentation covered = _currentPresentation;
    setSortingOrder(*next, static_cast<int>(_activeMenuStack.size()));
    next->sceneObject().setActive(true);
    next->menuWillAppear();
    if (MenuCanvas* old = covered.canvas.get()) old->menuWillDisappear();
    CanvasPresentation appearing(PresentationType::Pushed, next->sceneObject());
    runTransition(OperationType::Push, transitionType, appearing, covered, time, {});
    _currentPresentation = appearing;
    _activeMenuStack.push_back(appearing);
}

template <typename T>
void BaseUIManager<T>::pop(float time, TransitionType transitionType, std::function<void()> onComplete) {
    if (_currentPresentation.presentationType == PresentationType::Presented) {
        dismiss(time, std::move(onComplete));
        return;
    }
    requireDepth("pop");
    CanvasPresentation leaving = _activeMenuStack.back();
    _activeMenuStack.pop_back();
    comeBack(_activeMenuStack.back(), leaving, time, transitionType, std::move(onComplete));
}

template <typename T>
void BaseUIManager<T>::pop(T type, float time, TransitionType transitionType,
                           std::function<void()> onComplete) {
    if (_currentPresentation.presentationType == PresentationType::Presented) {
        dismiss(time, std::move(onComplete));
        return;
    }
    if (_activeMenuStack.empty()) throw std::logic_error("[UIManager::pop] The menu stack is empty!");
    CanvasPresentation leaving = _currentPresentation;
    bool popped = false;
    while (_activeMenuStack.size() >= 2) {
        MenuCanvas* top = _activeMenuStack.back().canvas.get();
        if (top && top->type() == type) break;
        _activeMenuStack.pop_back();
        popped = true;
        if (top) {
            top->menuWillDisappear();
            top->menuDidDisappear();
        }
    }
    // Already at the nearest presentation of `type` (or at the root): nothing moves, nothing to wait for.
    if (!popped) {
        if (onComplete) onComplete();
        return;
    }
    comeBack(_activeMenuStack.back(), leaving, time, transitionType, std::move(onComplete));
}

template <typename T>
void BaseUIManager<T>::present(T type, float time) {
    MenuCanvas* menu = registeredMenu(type, "present");
    if (!menu) {
        platform::Log::warning("[UIManager::present] The menu of type '{0}' no longer exists.",
                               kindName(type));
        return;
    }
    setSortingOrder(*menu, static_cast<int>(_activeMenuStack.size()));
    menu->sceneObject().setActive(true);
    if (platform::RectTransform* panel = menu->menu()) {
        panel->setAnchoredPosition({0.0f, panel->rect().height});
        platform::Tween::anchoredPositionY(*panel, 0.0f, time).ease(platform::Ease::OutBack);
    }
    _currentPresentation = CanvasPresentation(PresentationType::Presented, menu->sceneObject());
    _activeMenuStack.push_back(_currentPresentation);
}

template <typename T>
void BaseUIManager<T>::dismiss(float time, std::function<void()> onComplete) {
    requireDepth("dismiss");
    CanvasPresentation gone = _activeMenuStack.back();
    _activeMenuStack.pop_back();
    _currentPresentation = _activeMenuStack.back();
    _currentPresentation.activate();
    MenuCanvas* menu = gone.canvas.get();
    platform::RectTransform* panel = menu ? menu->menu() : nullptr;
    float height = panel ? panel->rect().height : 0.0f;
    if (time <= 0.0f) {
        if (panel) panel->setAnchoredPosition({0.0f, height});
        gone.deactivate();
        return;
    }
    platform::Ref<BaseUIManager> self(this);
    auto finish = [self, gone, onComplete = std::move(onComplete)] {
        if (BaseUIManager* manager = self.get()) manager->retire(gone);
        if (onComplete) onComplete();
    };
    if (panel)
        platform::Tween::anchoredPositionY(*panel, height, time)
            .ease(platform::Ease::InBack)
            .onComplete(std::move(finish));
    else
        platform::Tween::delayedCall(time, std::move(finish), *this);
}

// ---- 4. Transitions and helpers ---------------------------------------------------------------------

template <typename T>
void BaseUIManager<T>::comeBack(const CanvasPresentation& appearing, const CanvasPresentation& disappearing,
                                float time, TransitionType transitionType, std::function<void()> onComplete) {
    if (MenuCanvas* menu = appearing.canvas.get()) menu->menuWillAppear();
    if (MenuCanvas* menu = disappearing.canvas.get()) menu->menuWillDisappear();
    appearing.activate();
    _currentPresentation = appearing;
    runTransition(OperationType::Pop, transitionType, appearing, disappearing, time, std::move(onComplete));
}

template <typename T>
void BaseUIManager<T>::runTransition(OperationType operation, TransitionType transitionType,
                                     const CanvasPresentation& appearing,
                                     const CanvasPresentation& disappearing, float time,
                                     std::function<void()> onComplete) {
    platform::Ref<BaseUIManager> self(this);
    auto finish = [self, appearing, disappearing, onComplete = std::move(onComplete)] {
        if (MenuCanvas* menu = appearing.canvas.get()) menu->menuDidAppear();
        if (MenuCanvas* menu = disappearing.canvas.get()) menu->menuDidDisappear();
        if (BaseUIManager* manager = self.get()) manager->retire(disappearing);
        if (onComplete) onComplete();
    };
    MenuCanvas* in = appearing.canvas.get();
    platform::RectTransform* panel = in ? in->menu() : nullptr;
    if (transitionType == TransitionType::Slide) {
        if (panel) {
            // Push: from one panel width to the right. Pop: the panel normally rests at x 0 already.
            if (operation == OperationType::Push) panel->setAnchoredPosition({panel->rect().width, 0.0f});
            platform::Tween::anchoredPositionX(*panel, 0.0f, time)
                .ease(platform::Ease::OutExpo)
                .onComplete(std::move(finish));
            return;
        }
    } else {
        MenuCanvas* out = disappearing.canvas.get();
        platform::RectTransform* outPanel = out ? out->menu() : nullptr;
        if (auto* group = outPanel ? outPanel->getComponent<platform::CanvasGroup>() : nullptr) {
            group->setAlpha(1.0f);
            platform::Tween::alpha(*group, 0.0f, time);
        }
        if (auto* group = panel ? panel->getComponent<platform::CanvasGroup>() : nullptr) {
            group->setAlpha(0.0f);
            platform::Tween::alpha(*group, 1.0f, time).onComplete(std::move(finish));
            return;
        }
    }
    // Nothing to animate on the appearing side: the end actions still come after `time`.
    platform::Tween::delayedCall(time, std::move(finish), *this);
}

template <typename T>
void BaseUIManager<T>::retire(const CanvasPresentation& gone) {
    // A later operation made it current again before this transition ended: it stays on screen.
    if (gone.canvasObject == _currentPresentation.canvasObject) return;
    gone.deactivate();
    // A fade left the panel transparent; hidden now, it must come back opaque whichever way it is shown
    // next.
    if (MenuCanvas* menu = gone.canvas.get())
        if (platform::RectTransform* panel = menu->menu())
            if (auto* group = panel->getComponent<platform::CanvasGroup>()) group->setAlpha(1.0f);
}

template <typename T>
typename BaseUIManager<T>::MenuCanvas* BaseUIManager<T>::registeredMenu(T type, const char* operation) const {
    auto it = _uiDict.find(type);
    if (it == _uiDict.end())
        throw std::out_of_range(message(
            std::string("[UIManager::") + operation + "] Type: '{0}' could no be found in dictionary!",
            kindName(type)));
    return it->second.get();
}

template <typename T>
void BaseUIManager<T>::requireDepth(const char* operation) const {
    if (_activeMenuStack.size() >= 2) return;
    throw std::logic_error(std::string("[UIManager::") + operation + "] The menu stack holds " +
                           std::to_string(_activeMenuStack.size()) +
                           " presentation(s); only what was pushed or presented over the root can go.");
}

template <typename T>
void BaseUIManager<T>::setSortingOrder(MenuCanvas& menu, int order) {
    if (platform::Canvas* canvas = menu.canvas()) canvas->setSortingOrder(order);
}

template <typename T>
void BaseUIManager<T>::nextFrame(MenuCanvas& menu, void (MenuCanvas::*callback)()) {
    platform::Ref<MenuCanvas> target(&menu);
    platform::Tween::delayedCall(
        0.0f,
        [target, callback] {
            if (MenuCanvas* m = target.get()) (m->*callback)();
        },
        *this)
        .realtime();
}

template <typename T>
std::string BaseUIManager<T>::kindName(T type) {
    if constexpr (platform::NamedEnum<T>)
        for (const auto& entry : gelatowerEnumNames(type))
            if (entry.value == type) return std::string(entry.name);
    return std::to_string(static_cast<int64_t>(type));
}

}  // namespace Morv::UI
