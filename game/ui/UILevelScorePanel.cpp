/*
 * Plays a completed level's result as a timed count-up of numbers and stars. onEnable() asks the
 * score keeper for the result and hands it to show(), which stores it and resets the clock and the
 * stars. update() advances the clock, showProgress() turns it into texts and a number of stars,
 * and light() colours the stars and starts the pops that update() also animates. awake() must have
 * run before any of this, since the saved colours, scales and pop ages are read by star index.
 */
#include "game/ui/UILevelScorePanel.h"

#include <cmath>
#include <numbers>
#include <string>

#include "framework/localization/Localization.h"
#include "game/flow/end/ScoreKeeper.h"
#include "platform/animation/Ease.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/reflection/Reflect.h"

GELATOWER_REFLECT(UILevelScorePanel, platform::Component) {
    type.field("_conesText", &UILevelScorePanel::_conesText, platform::Access::Private)
        .field("_multiplierText", &UILevelScorePanel::_multiplierText, platform::Access::Private)
        .field("_scoreText", &UILevelScorePanel::_scoreText, platform::Access::Private)
        .field("_bestText", &UILevelScorePanel::_bestText, platform::Access::Private)
        .field("_stars", &UILevelScorePanel::_stars, platform::Access::Private)
        .field("_starShines", &UILevelScorePanel::_starShines, platform::Access::Private)
        .field("_countDuration", &UILevelScorePanel::_countDuration, platform::Access::Private)
        .field("_starPopScale", &UILevelScorePanel::_starPopScale, platform::Access::Private)
        .field("_starOffColor", &UILevelScorePanel::_starOffColor, platform::Access::Private);
}

namespace {

// Seconds of a star's pop.
constexpr float kStarPopSeconds = 0.2f;

void setText(const platform::Ref<platform::Text>& ref, const std::string& text) {
    if (platform::Text* t = ref.get()) t->setText(text);
}

}  // namespace

void UILevelScorePanel::awake() {
    // An unset star or shine still adds a placeholder of ones, so the saved lists stay aligned
    // with the image lists.
    for (const auto& star : _stars) {
        const platform::Image* image = star.get();
        _starColors.push_back(image ? image->color() : glm::vec4(1.0f));
        _starScales.push_back(image ? image->transform().localScale() : glm::vec3(1.0f));
    }
    for (const auto& shine : _starShines) _shineColors.push_back(shine ? shine->color() : glm::vec4(1.0f));
    _popAge.assign(_stars.size(), -1.0f);
}

void UILevelScorePanel::onEnable() {
    ScoreKeeper* keeper = ScoreKeeper::instance();
    // Held as a pointer so that a missing keeper can be told apart. A missing, empty or
    // uncompleted result leaves the panel as it was.
    const std::optional<LevelScore>* result = keeper ? &keeper->settle(true) : nullptr;
    if (result && *result && (*result)->completed) show(**result);
}

void UILevelScorePanel::show(const LevelScore& score) {
    _score = score;
    _elapsed = 0.0f;
    // light() returns at once when the number is unchanged, and _lit may already be 0. The -1
    // forces a full repaint to the off colour.
    _lit = -1;
    light(0);
    setText(_bestText, score.newBest
                           ? Morv::Localization::localized("NEW BEST!")
                           : Morv::Localization::localized("Best {0}", {std::to_string(score.best)}));
    // Writes the starting texts now, so that numbers from an earlier result do not stay up until
    // the next update().
    showProgress(0.0f);
}

void UILevelScorePanel::light(int stars) {
    if (stars == _lit) return;
    // Going from 1 lit star to 2, star 0 keeps any pop it has, star 1 starts one at age 0, and
    // star 2 stays off with age -1.
    for (size_t i = 0; i < _stars.size(); ++i) {
        const bool on = static_cast<int>(i) < stars;
        if (platform::Image* star = _stars[i].get()) star->setColor(on ? _starColors[i] : _starOffColor);
        if (i < _starShines.size())
            if (platform::Image* shine = _starShines[i].get())
                shine->setColor(on ? _shineColors[i] : _starOffColor);
        // A star that lights now pops; one lit before keeps its pop going.
        if (on && static_cast<int>(i) >= _lit && _lit >= 0) _popAge[i] = 0.0f;
        if (!on) _popAge[i] = -1.0f;
    }
    _lit = stars;
}

// The numbers follow the eased progress, the stars the raw one: at 0.5 the star total is
// floor(1.5) = 1, capped by the stars earned. The small 1e-4 keeps a progress that rounding leaves
// just short of a third from lighting its star a frame late.
void UILevelScorePanel::showProgress(float progress) {
    if (!_score) return;
    const float eased = platform::evaluate(platform::Ease::OutCubic, progress);
    // At progress 0.5 out-cubic gives 0.875, so 40 cones read 35. Multiplying in double keeps
    // large totals exact when the count ends at 1.
    auto part = [eased](int total) {
        return static_cast<int>(std::lround(static_cast<double>(total) * eased));
    };
    setText(_conesText, Morv::Localization::localized("Cones {0}", {std::to_string(part(_score->cones))}));
    std::string multiplier = "x";  // appended, not "x" + a temporary: GCC 12 warns falsely on that form
    // The multiplier is not counted up: it reads 1 at the start and jumps to its full value at the
    // first progress above 0.
    multiplier += std::to_string(progress > 0.0f ? _score->multiplier : 1);
    setText(_multiplierText, multiplier);
    setText(_scoreText, Morv::Localization::localized("Score {0}", {std::to_string(part(_score->score))}));
    // A third of the count-up per star: the last lights as the count ends.
    light(std::min(_score->stars, static_cast<int>(std::floor(progress * 3.0f + 1e-4f))));
}

void UILevelScorePanel::update() {
    const float dt = platform::Time::unscaledDeltaTime();
    if (_score && _elapsed < _countDuration) {
        // The cap makes the final pass run at exactly progress 1, after which the condition above
        // stops the count.
        _elapsed = std::min(_countDuration, _elapsed + dt);
        showProgress(_countDuration > 0.0f ? _elapsed / _countDuration : 1.0f);
    }
    // Runs apart from the count-up, because the last star's pop starts as the count ends. Half way
    // through a pop the sine is 1 and the star stands at _starPopScale times its saved scale.
    for (size_t i = 0; i < _stars.size(); ++i) {
        if (_popAge[i] < 0.0f) continue;
        _popAge[i] += dt;
        const float progress = std::min(1.0f, _popAge[i] / kStarPopSeconds);
        const float swell = std::sin(progress * std::numbers::pi_v<float>);
        if (platform::Image* star = _stars[i].get())
            star->transform().setLocalScale(_starScales[i] * (1.0f + (_starPopScale - 1.0f) * swell));
        if (progress >= 1.0f) _popAge[i] = -1.0f;
    }
}
