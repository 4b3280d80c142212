/*
 * Contact events reach a gate only between onEnable and onDisable, and subclasses react by
 * overriding the handlers. The served list belongs to the subclass, which passes it to serveOnce.
 */
#include "game/track/Gate.h"

#include <algorithm>

#include "framework/core/MorvExtensions.h"
#include "platform/reflection/Reflect.h"

void Gate::onTriggerExit(platform::SceneObject*, TriggerEvent&) {}

void Gate::onTriggerEnter(platform::SceneObject*, TriggerEvent&) {}

bool Gate::serveOnce(std::vector<platform::Ref<platform::Component>>& served, platform::Component& node) {
    const platform::Ref<platform::Component> handle(&node);
    if (std::find(served.begin(), served.end(), handle) != served.end()) return false;
    served.push_back(handle);
    return true;
}

void Gate::onEnable() {
    // Calling through a pointer to a virtual member runs the subclass's override, so subclasses
    // need no registration of their own.
    Morv::MorvExtensions::addListener(this, Events::ON_TRIGGER_ENTER, &Gate::onTriggerEnter);
    Morv::MorvExtensions::addListener(this, Events::ON_TRIGGER_EXIT, &Gate::onTriggerExit);
}

void Gate::onDisable() {
    // Event and handler match the pairs added in onEnable, so both lists must change together.
    Morv::MorvExtensions::removeListener(this, Events::ON_TRIGGER_ENTER, &Gate::onTriggerEnter);
    Morv::MorvExtensions::removeListener(this, Events::ON_TRIGGER_EXIT, &Gate::onTriggerExit);
}

GELATOWER_REFLECT(Gate, platform::Component) {
    type.field("_type", &Gate::_type, platform::Access::Private);
}
