#pragma once
// FactoryOutcome<Type>: one authored record of a factory, a template object and the key it is made for.
// (The template is `templateObject`: `template` is a C++ keyword.)

#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"

namespace Morv {

template <typename Type>
struct FactoryOutcome {
    platform::Ref<platform::SceneObject> templateObject;
    Type type{};
};

}  // namespace Morv
