/*
 * Turns a feedback kind into a browser pattern by taking its effect from the Android engine's
 * table and reshaping it, then plays it unless the back-end is disabled.
 */
#include "framework/haptics/WebHapticBackend.h"

#include "framework/haptics/AndroidVibrationEngine.h"
#include "platform/device/BrowserVibrator.h"

namespace Morv {

std::vector<int64_t> WebHapticBackend::patternFor(HapticFeedbackType type) {
    using Kind = AndroidVibrationEngine::FeedbackEffect::Kind;
    const AndroidVibrationEngine::FeedbackEffect effect = AndroidVibrationEngine::feedbackEffect(type);
    switch (effect.kind) {
        case Kind::Nothing:
            return {};
        case Kind::Predefined:
            return {AndroidVibrationEngine::DEFAULT_MILLISECONDS};
        case Kind::Waveform: {
            // The reshaping works on the front alone: [0, 25, 75, 25] leaves as [25, 75, 25],
            // while [40, 25] becomes [0, 40, 25], so that the 40 falls in a pause.
            std::vector<int64_t> pattern =
                AndroidVibrationEngine::remapWaveFormToPattern(effect.timings, effect.amplitudes);
            // The old pattern opens with a wait, the browser's with a vibration.
            if (!pattern.empty() && pattern.front() == 0)
                pattern.erase(pattern.begin());
            else
                pattern.insert(pattern.begin(), 0);
            return pattern;
        }
    }
    return {};
}

void WebHapticBackend::hapticFeedback(HapticFeedbackType type) {
    if (!_enabled) return;
    const std::vector<int64_t> pattern = patternFor(type);
    // An empty pattern must not reach vibrate, where it would stop the vibration still playing
    // from an earlier feedback.
    if (!pattern.empty()) platform::BrowserVibrator::vibrate(pattern);
}

bool WebHapticBackend::hapticIsSupport() {
    return platform::BrowserVibrator::available();
}

void WebHapticBackend::hapticDisable() {
    _enabled = false;
    // An empty pattern stops what plays.
    platform::BrowserVibrator::vibrate({});
}

}  // namespace Morv
