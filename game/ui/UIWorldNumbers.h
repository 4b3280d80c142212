#pragma once
// UIWorldNumbers: floating numbers where the row changes, on a full-screen layer of the HUD. Each number
// stands over a world point (lifted by _worldLift units), projected to the screen every frame through the
// drawing camera, rises by _riseSpeed canvas units per second and fades out over the last 40 % of
// _lifetime seconds (defaults 0.9 units, 170 per second, 0.9 s). A number starts no higher than _ceiling
// (a share of the screen's height from the bottom, default 0.6), so that one far up the row shows below
// the HUD rather than behind it, and no lower than just above the runner (his position plus _runnerHeight,
// default 3 units, projected), so that none covers him; the cut's flash keeps above him too:
//
//   pick-up  "+N" in _gainColor at the cone;
//   cut      "-N" in _lossColor where the row was cut, N the nodes the row lost; and a flash (_flash, an
//            image) that swells and fades there over _flashDuration seconds (0.25 s);
//   sale     "-N" in _lossColor at the sold node;
//   evolve   _evolveMark ("UP!", through the localization tables) in _evolveColor at the gate the node
//            passed.
// A pick-up, cut or sale within _mergeWindow seconds (0.5 s) of the last number, and of the same kind,
// adds to that number ("+4", "-3") and moves it to the newest place instead of taking another label.
//
// The labels are a pool of _poolSize (default 8) copies of _label (a template whose root carries a
// RectTransform and a Text), made when the layer is created; an idle label is fully transparent, and a
// new number with none idle takes the oldest. Nothing allocates while numbers merely move and fade.

#include <string>
#include <vector>

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "game/shared/Events.h"
#include "game/shared/RowChange.h"
#include "platform/assets/TemplateRef.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/reflection/Reflected.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

class UIWorldNumbers : public platform::Component {
    GELATOWER_REFLECTED(UIWorldNumbers)

  public:
    // One number on screen (or fading).
    struct Shown {
        std::string text;
        glm::vec3 world{0.0f};
        glm::vec4 color{1.0f};
    };

    // The numbers alive now, oldest first (tests and tools; allocates).
    std::vector<Shown> shown() const;
    // Shows what a row change did (see above).
    void onRowChanged(const RowChange& change);

  protected:
    void awake() override;
    void onEnable() override;
    void onDisable() override;
    void update() override;

  private:
    struct Label {
        platform::Ref<platform::Text> text;
        glm::vec3 world{0.0f};
        glm::vec4 color{1.0f};
        float age = 0.0f;  // seconds
        bool alive = false;
        int amount = 0;                               // the number the label shows
        RowChangeKind kind = RowChangeKind::Evolved;  // of the change it shows; evolve marks never merge
    };

    void onLevelLoaded(platform::SceneObject* sender, LevelLoadedEvent& event);
    Label& take();
    void showNumber(Label& label, char sign, int amount, const glm::vec3& world, const glm::vec4& color);
    void place(Label& label);
    void placeFlash();
    // The lowest screen y (pixels) a widget's centre may take to keep a half height of `halfHeight`
    // pixels clear of the runner; no floor (the lowest float) without a runner in view.
    float floorAbove(float halfHeight) const;
    void clear();

    platform::TemplateRef _label;
    int _poolSize = 8;
    platform::Ref<platform::Image> _flash;
    float _worldLift = 0.9f;       // world units above the point
    float _riseSpeed = 170.0f;     // canvas units per second
    float _lifetime = 0.9f;        // seconds
    float _mergeWindow = 0.5f;     // seconds
    float _flashDuration = 0.25f;  // seconds
    float _ceiling = 0.6f;         // share of the screen's height
    float _runnerHeight = 3.0f;    // world units
    std::string _evolveMark = "UP!";
    glm::vec4 _gainColor{1.0f, 1.0f, 1.0f, 1.0f};
    glm::vec4 _lossColor{1.0f, 0.25f, 0.25f, 1.0f};
    glm::vec4 _evolveColor{0.45f, 0.95f, 1.0f, 1.0f};

    std::vector<Label> _labels;
    int _lastMerging = -1;  // the label of the last pick-up, cut or sale, while it may still merge
    glm::vec3 _flashWorld{0.0f};
    float _flashAge = -1.0f;  // seconds; below 0 while no flash shows
    glm::vec4 _flashColor{1.0f};
    glm::vec3 _flashRestScale{1.0f};
};
