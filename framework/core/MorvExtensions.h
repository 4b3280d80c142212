#pragma once
// MorvExtensions: component helpers over the Dispatcher. Every subscription is filed under the calling
// component's scene object, and that scene object is the sender handlers receive, so all components of one
// object share one listener key. Each helper does nothing when there is no dispatcher instance (for example
// once the application has begun to quit), so components that unsubscribe during teardown need no checks.
//
//   MorvExtensions::addListener(this, "LEVEL_LOADED", &GameScreen::onLevelLoaded);
//   MorvExtensions::dispatchEvent(this, Event<int>("SCORE", 3));
//   MorvExtensions::dispatchEvent(*this, SCORE, 3);   // SCORE: an EventName<int>
// With a typed name (EventName<T>) the handler's or the event's payload type is checked against the
// name's while compiling; a plain string name leaves a mismatch to the dispatcher's logged refusal.
//
// Also small widget helpers for the user interface and transitions.

#include <glm/vec2.hpp>
#include <string>
#include <type_traits>
#include <utility>

#include "framework/core/Dispatcher.h"
#include "framework/core/Event.h"
#include "framework/core/EventHandler.h"
#include "framework/core/EventName.h"
#include "platform/core/Component.h"
#include "platform/core/SceneObject.h"
#include "platform/render/TextureData.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace Morv {

class MorvExtensions {
  public:
    template <typename TEventData>
    static void addListener(platform::Component& component, const std::string& eventName,
                            const EventHandler<TEventData>& handler) {
        if (Dispatcher* dispatcher = Dispatcher::instance())
            dispatcher->add(eventName, ListenerKey(component.sceneObject()), handler);
    }
    // addListener(this, name, &Class::method): the component's own member function.
    template <typename C, typename TEventData>
    static void addListener(C* component, const std::string& eventName,
                            void (C::*method)(platform::SceneObject*, Event<TEventData>&)) {
        addListener(*component, eventName, EventHandler<TEventData>(component, method));
    }

    template <typename TEventData>
    static void removeListener(platform::Component& component, const std::string& eventName,
                               const EventHandler<TEventData>& handler) {
        if (Dispatcher* dispatcher = Dispatcher::instance())
            dispatcher->remove(eventName, ListenerKey(component.sceneObject()), handler);
    }
    template <typename C, typename TEventData>
    static void removeListener(C* component, const std::string& eventName,
                               void (C::*method)(platform::SceneObject*, Event<TEventData>&)) {
        removeListener(*component, eventName, EventHandler<TEventData>(component, method));
    }

    // localPropagation false: every listener of the name; true: only this component's scene object.
    template <typename TEventData>
    static void dispatchEvent(platform::Component& component, Event<TEventData>& eventData,
                              bool localPropagation = false) {
        if (Dispatcher* dispatcher = Dispatcher::instance())
            dispatcher->dispatch(&component.sceneObject(), eventData, localPropagation);
    }
    template <typename TEventData>
    static void dispatchEvent(platform::Component& component, Event<TEventData>&& eventData,
                              bool localPropagation = false) {
        dispatchEvent(component, eventData, localPropagation);
    }

    template <typename TEventData>
    static void propagateEvent(platform::Component& component, Event<TEventData>& eventData) {
        if (Dispatcher* dispatcher = Dispatcher::instance())
            dispatcher->propagate(&component.sceneObject(), eventData);
    }
    template <typename TEventData>
    static void propagateEvent(platform::Component& component, Event<TEventData>&& eventData) {
        propagateEvent(component, eventData);
    }

    // The same helpers by typed name.
    template <typename TNamed, typename TEventData>
    static void addListener(platform::Component& component, const EventName<TNamed>& eventName,
                            const EventHandler<TEventData>& handler) {
        static_assert(kPayloadMatches<TNamed, TEventData>, MORV_PAYLOAD_MISMATCH);
        addListener(component, eventName.name(), handler);
    }
    template <typename C, typename TNamed, typename TEventData>
    static void addListener(C* component, const EventName<TNamed>& eventName,
                            void (C::*method)(platform::SceneObject*, Event<TEventData>&)) {
        static_assert(kPayloadMatches<TNamed, TEventData>, MORV_PAYLOAD_MISMATCH);
        addListener(component, eventName.name(), method);
    }
    template <typename TNamed, typename TEventData>
    static void removeListener(platform::Component& component, const EventName<TNamed>& eventName,
                               const EventHandler<TEventData>& handler) {
        static_assert(kPayloadMatches<TNamed, TEventData>, MORV_PAYLOAD_MISMATCH);
        removeListener(component, eventName.name(), handler);
    }
    template <typename C, typename TNamed, typename TEventData>
    static void removeListener(C* component, const EventName<TNamed>& eventName,
                               void (C::*method)(platform::SceneObject*, Event<TEventData>&)) {
        static_assert(kPayloadMatches<TNamed, TEventData>, MORV_PAYLOAD_MISMATCH);
        removeListener(component, eventName.name(), method);
    }
    // An Event<TNamed> of the name carrying `data` (which must convert to the name's payload type).
    template <typename TNamed, typename TData>
    static void dispatchEvent(platform::Component& component, const EventName<TNamed>& eventName,
                              TData&& data, bool localPropagation = false) {
        static_assert(std::is_convertible_v<TData&&, TNamed>, MORV_PAYLOAD_MISMATCH);
        dispatchEvent(component, Event<TNamed>(eventName, std::forward<TData>(data)), localPropagation);
    }
    template <typename TNamed, typename TData>
    static void propagateEvent(platform::Component& component, const EventName<TNamed>& eventName,
                               TData&& data) {
        static_assert(std::is_convertible_v<TData&&, TNamed>, MORV_PAYLOAD_MISMATCH);
        propagateEvent(component, Event<TNamed>(eventName, std::forward<TData>(data)));
    }

    // The T on the component's scene object, added there first when it has none.
    template <typename T>
    static T& GetOrAddComponent(platform::Component& component) {
        if (T* existing = component.sceneObject().getComponent<T>()) return *existing;
        return component.sceneObject().addComponent<T>();
    }

    // Uniform between range.x and range.y, both ends included (shared random generator).
    static float random(const glm::vec2& range);

    // A sprite over the whole of `texture` (uv 0..1, its pixel size), made on the running render device;
    // the caller destroys sprite.texture (RenderDevice::destroyTexture) when it is done with it. Without a
    // running device the refusal is logged and the sprite has no texture.
    static platform::Sprite convertToSprite(const platform::TextureData& texture);
    // Keeps the widget's red, green and blue and sets its alpha (images and texts alike).
    static void setAlpha(platform::Graphic& widget, float alpha);
    // Local scale (scale, scale, scale).
    static void setScale(platform::RectTransform& rect, float scale);
    // Replaces one coordinate of the world position, keeping the other two; returns its previous value.
    static float setX(platform::RectTransform& rect, float x);
    static float setY(platform::RectTransform& rect, float y);
    static float setZ(platform::RectTransform& rect, float z);
};

}  // namespace Morv
