/*
 * Makes the stack settings known to reflection, so that an authored asset can set them by name.
 */
#include "game/stack/StackSystemSO.h"

#include "platform/reflection/Reflect.h"

// Defined out of line, which gives the class's virtual table one home on common compilers.
StackSystemSO::~StackSystemSO() = default;

// The strings are the names the fields are registered under, so renaming one breaks the match with
// content authored under the old name.
GELATOWER_REFLECT(StackSystemSO, Morv::BaseDataAsset) {
    type.field("stackNode", &StackSystemSO::stackNode)
        .field("addStackAnimationDuration", &StackSystemSO::addStackAnimationDuration)
        .field("addStackScaleAnimation", &StackSystemSO::addStackScaleAnimation)
        .field("machinePassAnimationDuration", &StackSystemSO::machinePassAnimationDuration)
        .field("machinePassScaleValue", &StackSystemSO::machinePassScaleValue)
        .field("gatePassAnimationDuration", &StackSystemSO::gatePassAnimationDuration)
        .field("gatePassScaleValue", &StackSystemSO::gatePassScaleValue)
        .field("horizontalMovementSpeed", &StackSystemSO::horizontalMovementSpeed)
        .field("smoothTime", &StackSystemSO::smoothTime);
}
