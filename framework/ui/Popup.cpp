/*
 * Opens and closes a pop-up by switching its scene object on and off around a scale animation.
 * Show stores the callback, activates the object and starts the opening; Hide starts the closing,
 * and with a container only the end of that animation switches the object off. Because _open
 * changes at once, isOpen() is already false while a closing pop-up is still on screen.
 */
#include "framework/ui/Popup.h"

#include <glm/vec3.hpp>

#include "framework/ui/PopupManager.h"
#include "platform/animation/Tween.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/reflection/Reflect.h"

namespace Morv::UI {

namespace {

// Container scales: where opening starts and where closing ends.
constexpr float kOpeningScale = 0.2f;
constexpr float kClosedScale = 0.1f;

}  // namespace

void Popup::Initialize() {
    _open = false;
    sceneObject().setActive(false);
}

bool Popup::Show(const PopupValues& inData, PopupClosed closed) {
    callback = std::move(closed);
    _open = true;
    sceneObject().setActive(true);
    transform().setAsLastSibling();
    if (platform::RectTransform* container = animContainer.get()) {
        platform::Transform& scaled = container->transform();
        platform::Tween::stopAll(scaled);
        scaled.setLocalScale(glm::vec3(kOpeningScale));
        platform::Tween::scale(scaled, glm::vec3(1.0f), animDuration).ease(animOpening);
    }
    OnShowing(inData);
    return true;
}

void Popup::Hide(bool cancelled, const PopupValues& outData) {
    _open = false;
    if (platform::RectTransform* container = animContainer.get()) {
        platform::Transform& scaled = container->transform();
        // Ends an opening still in progress, so that two animations do not drive the same scale.
        platform::Tween::stopAll(scaled);
        platform::Tween::scale(scaled, glm::vec3(kClosedScale), animClosedDuration)
            .ease(animClosing)
            .onComplete([object = platform::Ref<platform::SceneObject>(&sceneObject())] {
                // The reference is looked up only when the animation ends, as the object may be
                // gone by then.
                if (platform::SceneObject* shown = object.get()) shown->setActive(false);
            });
    } else {
        sceneObject().setActive(false);
    }
    // The callback runs before OnHiding, so the manager still lists this pop-up while it runs.
    if (callback) callback(cancelled, outData);
    OnHiding();
}

void Popup::OnShowing(const PopupValues&) {}

// An override that does not call this version leaves the pop-up in activePopups, where the back
// key keeps finding it.
void Popup::OnHiding() {
    if (PopupManager* manager = PopupManager::instance()) manager->OnPopupHiding(*this);
}

void PopupInfo::reflect(platform::StructBuilder<PopupInfo>& s) {
    s.field("popupId", &PopupInfo::popupId).field("popup", &PopupInfo::popup);
}

}  // namespace Morv::UI

GELATOWER_REFLECT(Morv::UI::Popup, platform::Component) {
    type.field("canAndroidBackClose", &Morv::UI::Popup::canAndroidBackClose)
        .field("animDuration", &Morv::UI::Popup::animDuration)
        .field("animClosedDuration", &Morv::UI::Popup::animClosedDuration)
        .field("animOpening", &Morv::UI::Popup::animOpening)
        .field("animClosing", &Morv::UI::Popup::animClosing)
        .field("animContainer", &Morv::UI::Popup::animContainer);
}
