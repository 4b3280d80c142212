#pragma once
// UILevelScorePanel: the score of a completed level on the success pop-up. When the pop-up opens (this
// component is enabled with it) it takes the level's result from the ScoreKeeper and counts it up over
// _countDuration seconds of real time (default 1.2 s, out-cubic): the cones brought ("Cones {0}"), the
// multiplier the tower gave ("x{0}"), and the score ("Score {0}"), cones x multiplier. The stars light
// one by one as the count passes their share of the count-up (a third each), each with a pop of
// _starPopScale (1.35) over 0.2 s; unlit stars and their shines show _starOffColor. Under the score,
// "NEW BEST!" for a score above the level's best before, else "Best {0}". Every text goes through the
// localization tables.

#include <optional>
#include <vector>

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "game/flow/end/ScoreRules.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/reflection/Reflected.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

class UILevelScorePanel : public platform::Component {
    GELATOWER_REFLECTED(UILevelScorePanel)

  public:
    // Starts counting `score` up from zero.
    void show(const LevelScore& score);
    // The stars lit now.
    int litStars() const { return _lit; }
    bool counting() const { return _score.has_value() && _elapsed < _countDuration; }

  protected:
    void awake() override;
    void onEnable() override;
    void update() override;

  private:
    void showProgress(float progress);
    void light(int stars);

    platform::Ref<platform::Text> _conesText;
    platform::Ref<platform::Text> _multiplierText;
    platform::Ref<platform::Text> _scoreText;
    platform::Ref<platform::Text> _bestText;
    std::vector<platform::Ref<platform::Image>> _stars;
    std::vector<platform::Ref<platform::Image>> _starShines;
    float _countDuration = 1.2f;  // seconds, real time
    float _starPopScale = 1.35f;
    glm::vec4 _starOffColor{0.82f, 0.78f, 0.86f, 1.0f};

    std::optional<LevelScore> _score;
    float _elapsed = 0.0f;
    int _lit = 0;
    std::vector<glm::vec4> _starColors;
    std::vector<glm::vec4> _shineColors;
    std::vector<glm::vec3> _starScales;
    std::vector<float> _popAge;  // seconds since each star lit; below 0 while unlit
};
