#pragma once
// Gate: base of the gates. While enabled it listens for ON_TRIGGER_ENTER and ON_TRIGGER_EXIT on its own
// object (the collision relay on its trigger sends them) with the virtual handlers below, which do
// nothing here. Each gate serves each node once: it keeps the nodes it has served for its whole life.

#include <vector>

#include "game/shared/Events.h"
#include "game/track/GateType.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/reflection/Reflected.h"

namespace platform {
class SceneObject;
}

class Gate : public platform::Component {
  public:
    GateType type() const { return _type; }

    virtual void onTriggerExit(platform::SceneObject* sender, TriggerEvent& eventData);
    virtual void onTriggerEnter(platform::SceneObject* sender, TriggerEvent& eventData);
    // The engine's own contact hooks, which gates leave to the relay.
    using platform::Component::onTriggerEnter;
    using platform::Component::onTriggerExit;

    void onEnable() override;
    void onDisable() override;

  protected:
    // Whether `node` (a delegate found up a touching collider's chain, so a component) is not in `served`
    // yet; if so it is added, by handle.
    static bool serveOnce(std::vector<platform::Ref<platform::Component>>& served, platform::Component& node);

  private:
    GELATOWER_REFLECTED(Gate);

    GateType _type = GateType::None;
};
