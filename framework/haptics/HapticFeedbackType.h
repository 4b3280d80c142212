/*
 * Pairs the number of each feedback kind with its name as text, the enum first and a hand-kept
 * list of names after it. The two must stay in step: a new kind needs an enumerator, an entry in
 * the list and a case in RumbleHapticBackend::rumbleFor, without which it gives no rumble.
 * Changing a number changes what the iOS plugin is sent.
 */
#pragma once
// HapticFeedbackType: the kinds of haptic feedback gameplay asks for. The values are those the platform
// back-ends receive.

#include <cstdint>

#include "platform/reflection/EnumNames.h"

namespace Morv {

enum class HapticFeedbackType : int32_t {
    FeedbackLight = 0,
    FeedbackMedium = 1,
    FeedbackHeavy = 2,
    FeedbackSoft = 3,
    FeedbackRigid = 4,
    FeedbackSuccess = 5,
    FeedbackWarning = 6,
    FeedbackError = 7,
    FeedbackSelection = 8,
};

GELATOWER_ENUM_NAMES(HapticFeedbackType, {HapticFeedbackType::FeedbackLight, "FeedbackLight"},
                     {HapticFeedbackType::FeedbackMedium, "FeedbackMedium"},
                     {HapticFeedbackType::FeedbackHeavy, "FeedbackHeavy"},
                     {HapticFeedbackType::FeedbackSoft, "FeedbackSoft"},
                     {HapticFeedbackType::FeedbackRigid, "FeedbackRigid"},
                     {HapticFeedbackType::FeedbackSuccess, "FeedbackSuccess"},
                     {HapticFeedbackType::FeedbackWarning, "FeedbackWarning"},
                     {HapticFeedbackType::FeedbackError, "FeedbackError"},
                     {HapticFeedbackType::FeedbackSelection, "FeedbackSelection"})

}  // namespace Morv
