#pragma once
// TriggerArea: a configurable contact relay. When a collider enters or leaves the trigger on this object
// it sends _triggerEnterEventName or _triggerExitEventName (defaults "TriggerArea.DefaultEnterEvent" and
// "TriggerArea.DefaultExitEvent") with the other collider as payload (an Event<platform::Collider*>,
// valid during the delivery only): to every listener of the name with _useGlobalDispatch, else
// propagated up from this object.
//
// On its first update it takes the collider of its own object when _triggerCollider is not set; with none
// there it stops with std::logic_error "[TriggerArea::Start] TriggerArea MUST have a collider!".
// _useWireframe and _color describe how editors draw the area; play ignores them.

#include <glm/glm.hpp>
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/physics/Collider.h"
#include "platform/reflection/Reflected.h"

namespace Morv {

class TriggerArea : public platform::Component {
  public:
    platform::Collider* triggerCollider() const { return _triggerCollider.get(); }

    void start() override;
    void onTriggerEnter(platform::Collider& other) override;
    void onTriggerExit(platform::Collider& other) override;

  private:
    GELATOWER_REFLECTED(TriggerArea);

    void relay(const std::string& eventName, platform::Collider& other);

    platform::Ref<platform::Collider> _triggerCollider;
    bool _useWireframe = false;
    glm::vec4 _color{1.0f, 0.0f, 0.0f, 1.0f};
    std::string _triggerEnterEventName = "TriggerArea.DefaultEnterEvent";
    std::string _triggerExitEventName = "TriggerArea.DefaultExitEvent";
    bool _useGlobalDispatch = false;
};

}  // namespace Morv
