#pragma once
// BaseFactory<TTemplate, TType, TFactoryClass>: a scene singleton that maps a key to a template object.
// TTemplate is FactoryOutcome<TType>; TFactoryClass is the concrete factory. The authored `templates` are
// turned into `templateDictionary` by the creation step, in list order, a later record replacing an earlier
// one with the same key.

#include <sstream>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "framework/core/BaseSingleton.h"
#include "framework/core/FactoryOutcome.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"

namespace Morv {

template <typename TTemplate, typename TType, typename TFactoryClass>
requires std::is_same_v<TTemplate, FactoryOutcome<TType>>
class BaseFactory : public BaseSingleton<TFactoryClass> {
  public:
    std::vector<TTemplate> templates;

    virtual platform::SceneObject* getEntity(TType type) = 0;
    virtual void releaseEntity(platform::SceneObject& entity) = 0;
    virtual int getCategory() = 0;

  protected:
    void awake() override {
        BaseSingleton<TFactoryClass>::awake();
        if (!this->isRegisteredInstance()) return;
        templateDictionary.clear();
        for (const TTemplate& record : templates) templateDictionary[record.type] = record.templateObject;
    }

    // The template stored under `type`. A missing key is a programming error.
    platform::Ref<platform::SceneObject> getFromDictionary(TType type) const {
        auto found = templateDictionary.find(type);
        if (found == templateDictionary.end())
            throw std::logic_error(
                "[BaseFactory::getFromDictionary] Factory has no template coupled with key " + keyText(type));
        return found->second;
    }

    std::unordered_map<TType, platform::Ref<platform::SceneObject>> templateDictionary;

  private:
    static std::string keyText(const TType& type) {
        std::ostringstream out;
        if constexpr (std::is_enum_v<TType>) {
            out << static_cast<long long>(type);
        } else {
            out << type;
        }
        return out.str();
    }
};

}  // namespace Morv
