#pragma once
// UIBaseMenuCanvas<T>: the component on each full-screen menu, a canvas scene object whose first child is
// the menu's panel. T is the game's enumeration of menu kinds; `_type` (authored) says which kind this
// menu is.
//
// When created (awake) the menu registers itself, inactive, with BaseUIManager<T> (which must have been
// created before); the manager then moves it under its container, gives it a sorting order and shows,
// hides, pushes and presents it. The four menu callbacks say when the menu will appear, did appear, will
// disappear and did disappear; every menu implements them.
//
// The panel (`menu()`) is what transitions move and fade: a RectTransform, with a CanvasGroup for fades.

#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/reflection/FieldInfo.h"
#include "platform/reflection/Reflected.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"

namespace Morv::UI {

template <typename T>
class BaseUIManager;
template <typename T>
struct UIBaseMenuCanvasFields;

template <typename T>
class UIBaseMenuCanvas : public platform::Component {
  public:
    T type() const { return _type; }
    // The rectangle of the canvas object's first child, or nullptr when it has none.
    platform::RectTransform* menu() const {
        platform::SceneObject& self = sceneObject();
        return self.childCount() > 0 ? self.childObject(0).getComponent<platform::RectTransform>() : nullptr;
    }
    // The Canvas on this object, or nullptr.
    platform::Canvas* canvas() const { return getComponent<platform::Canvas>(); }

    // Registers with the manager singleton; active or inactive as `isActive` says.
    virtual void addItselfToManager(bool isActive);

    virtual void menuWillAppear() = 0;
    virtual void menuDidAppear() = 0;
    virtual void menuWillDisappear() = 0;
    virtual void menuDidDisappear() = 0;

  protected:
    void awake() override { addItselfToManager(false); }
    void start() override {}

  private:
    friend struct UIBaseMenuCanvasFields<T>;
    T _type{};
};

// The authored field of UIBaseMenuCanvas<T>, for the game's registration of its instance (in a source
// file that includes platform/reflection/Reflect.h):
//   GELATOWER_REFLECT_NAMED(Morv::UI::UIBaseMenuCanvas<Kind>, platform::Component, "...") {
//       Morv::UI::UIBaseMenuCanvasFields<Kind>::describe(type);
//   }
template <typename T>
struct UIBaseMenuCanvasFields {
    static void describe(platform::TypeBuilder<UIBaseMenuCanvas<T>>& type) {
        type.field("_type", &UIBaseMenuCanvas<T>::_type, platform::Access::Private);
    }
};

}  // namespace Morv::UI

#include "framework/ui/BaseUIManager.h"

namespace Morv::UI {

template <typename T>
void UIBaseMenuCanvas<T>::addItselfToManager(bool isActive) {
    BaseUIManager<T>* manager = BaseUIManager<T>::instance();
    if (!manager) {
        platform::Log::error("[UIBaseMenuCanvas::addItselfToManager] No menu manager to register '{0}' with!",
                             sceneObject().name());
        return;
    }
    manager->addUICanvas(*this, isActive);
}

}  // namespace Morv::UI
