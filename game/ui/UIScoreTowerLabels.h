#pragma once
// UIScoreTowerLabels: the multipliers of the score tower, one label per score block on a full-screen
// layer of the HUD, shown from the level's END_OF_LEVEL (when the camera turns to the tower) until the
// next LEVEL_LOADED. A block's label reads "x" and its multiplier, stands over the block's front face
// (the block's position plus _labelOffset, default (0, 1.9, -1.6) world units) projected through the
// drawing camera, and hides while that point is off the screen. Premium blocks' labels are _premiumScale
// times the font size (1.4) in _premiumColor; the others are in _normalColor. The platform's head stands in
// front of the column: a label that falls on the head's face on the screen (a sphere of _headRadius world
// units, default 3.2, around the head's position plus _headCentre, (0, 3, 0)) hides behind it.
//
// The labels are copies of _label (a template whose root carries a RectTransform and a Text), made when
// the first level ends and added to when a later tower has more blocks; made labels are kept.

#include <string>
#include <vector>

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "game/shared/Events.h"
#include "platform/assets/TemplateRef.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/reflection/Reflected.h"
#include "platform/ui/Text.h"

class ScoreBlock;
class ScorePlatform;

class UIScoreTowerLabels : public platform::Component {
    GELATOWER_REFLECTED(UIScoreTowerLabels)

  public:
    // The label of every block of the tower shown, in the platform's block order, or empty while none
    // shows: the block and the text.
    struct Shown {
        platform::Ref<ScoreBlock> block;
        std::string text;
        bool onScreen = false;
    };
    std::vector<Shown> shown() const;

  protected:
    void onEnable() override;
    void onDisable() override;
    void lateUpdate() override;

  private:
    void onLevelLoaded(platform::SceneObject* sender, LevelLoadedEvent& event);
    void onEndOfLevel(platform::SceneObject* sender, LevelEndEvent& event);
    void hideAll();

    platform::TemplateRef _label;
    glm::vec3 _labelOffset{0.0f, 1.9f, -1.6f};
    float _premiumScale = 1.4f;
    glm::vec4 _normalColor{1.0f, 1.0f, 1.0f, 1.0f};
    glm::vec4 _premiumColor{0.42f, 0.2f, 0.05f, 1.0f};
    glm::vec3 _headCentre{0.0f, 3.0f, 0.0f};
    float _headRadius = 3.2f;

    std::vector<platform::Ref<platform::Text>> _labels;
    std::vector<platform::Ref<ScoreBlock>> _blocks;  // the blocks labelled now, one per label in use
    platform::Ref<ScorePlatform> _platform;          // theirs
    int _baseFontSize = 0;
};
