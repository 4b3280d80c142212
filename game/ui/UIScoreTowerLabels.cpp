/*
 * Projects the score tower's blocks to the screen and keeps a text label over each. The end of a
 * level takes the blocks from the platform and pairs them by index with a pool of labels,
 * _blocks[i] with _labels[i]; lateUpdate then moves, shows or hides every pair each frame. Loading
 * a level empties _blocks, which also stops the per-frame work, while the pool stays for the next
 * tower.
 */
#include "game/ui/UIScoreTowerLabels.h"

#include <cmath>

#include <glm/glm.hpp>

#include "framework/core/MorvExtensions.h"
#include "game/flow/end/ScoreBlock.h"
#include "game/flow/end/ScorePlatform.h"
#include "game/runner/Head.h"
#include "game/utility/ScreenProjection.h"
#include "platform/assets/Instantiator.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/graphics/Camera.h"
#include "platform/reflection/Reflect.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Screen.h"

GELATOWER_REFLECT(UIScoreTowerLabels, platform::Component) {
    type.field("_label", &UIScoreTowerLabels::_label, platform::Access::Private)
        .field("_labelOffset", &UIScoreTowerLabels::_labelOffset, platform::Access::Private)
        .field("_premiumScale", &UIScoreTowerLabels::_premiumScale, platform::Access::Private)
        .field("_normalColor", &UIScoreTowerLabels::_normalColor, platform::Access::Private)
        .field("_premiumColor", &UIScoreTowerLabels::_premiumColor, platform::Access::Private)
        .field("_headCentre", &UIScoreTowerLabels::_headCentre, platform::Access::Private)
        .field("_headRadius", &UIScoreTowerLabels::_headRadius, platform::Access::Private);
}

namespace {

// Pixels beyond the screen's edges within which a label still counts as on the screen (half a label).
constexpr float kEdgeSlack = 60.0f;

}  // namespace

void UIScoreTowerLabels::onEnable() {
    Morv::MorvExtensions::addListener(this, Events::LEVEL_LOADED, &UIScoreTowerLabels::onLevelLoaded);
    Morv::MorvExtensions::addListener(this, Events::END_OF_LEVEL, &UIScoreTowerLabels::onEndOfLevel);
}

void UIScoreTowerLabels::onDisable() {
    Morv::MorvExtensions::removeListener(this, Events::LEVEL_LOADED, &UIScoreTowerLabels::onLevelLoaded);
    Morv::MorvExtensions::removeListener(this, Events::END_OF_LEVEL, &UIScoreTowerLabels::onEndOfLevel);
}

void UIScoreTowerLabels::onLevelLoaded(platform::SceneObject*, LevelLoadedEvent&) {
    hideAll();
}

void UIScoreTowerLabels::hideAll() {
    _blocks.clear();
    _platform = nullptr;
    // The texts stay in the pool and only turn transparent; lateUpdate returns early once _blocks
    // is empty, so nothing else would hide them.
    for (const platform::Ref<platform::Text>& label : _labels)
        if (platform::Text* text = label.get()) text->setAlpha(0.0f);
}

void UIScoreTowerLabels::onEndOfLevel(platform::SceneObject*, LevelEndEvent&) {
    // Blocks already listed mean the tower is labelled, so a second END_OF_LEVEL before the next
    // load changes nothing.
    if (!_blocks.empty() || !_label) return;
    ScorePlatform* platform = platform::SceneObject::findObjectOfType<ScorePlatform>();
    if (!platform) return;
    _platform = platform;
    for (const platform::Ref<ScoreBlock>& entry : platform->blocks()) {
        const ScoreBlock* block = entry.get();
        if (!block) continue;
        const size_t index = _blocks.size();
        // The pool grows only when this tower needs more labels than any before it: after a tower
        // of 10 blocks, one of 12 makes 2 new copies.
        if (index == _labels.size()) {
            platform::SceneObject& made = platform::Instantiator::instantiate(_label, &transform());
            _labels.emplace_back(made.getComponent<platform::Text>());
        }
        platform::Text* text = _labels[index].get();
        if (!text) continue;
        // Read once, before any label is resized. A pooled label may still carry the premium size
        // of an earlier tower, so reading it again could enlarge the text twice. A base of 40 at
        // scale 1.4 gives 56 each time.
        if (_baseFontSize == 0) _baseFontSize = text->fontSize();
        const bool premium = block->type() == ScoreBlockType::Premium;
        std::string label = "x";  // appended, not "x" + a temporary: GCC 12 warns falsely on that form
        label += std::to_string(block->multiplier());
        text->setText(label);
        text->setFontSize(premium ? static_cast<int>(std::lround(_baseFontSize * _premiumScale))
                                  : _baseFontSize);
        text->setColor(premium ? _premiumColor : _normalColor);
        _blocks.push_back(entry);
    }
    // Places the labels at once, because setColor has just given them the colour's own alpha
    // whether or not their blocks are in view.
    lateUpdate();
}

std::vector<UIScoreTowerLabels::Shown> UIScoreTowerLabels::shown() const {
    std::vector<Shown> out;
    for (size_t i = 0; i < _blocks.size() && i < _labels.size(); ++i) {
        const platform::Text* text = _labels[i].get();
        out.push_back({_blocks[i], text ? text->text() : std::string(), text && text->color().a > 0.0f});
    }
    return out;
}

void UIScoreTowerLabels::lateUpdate() {
    if (_blocks.empty()) return;
    const glm::vec2 screen(platform::Screen::width(), platform::Screen::height());
    // The head's face on the screen: its centre and its radius in pixels (none without a head in view).
    glm::vec2 face(0.0f);
    // A negative radius switches the head test off: a distance is at least 0, so it is greater
    // than -1 for every label.
    float faceRadius = -1.0f;
    const ScorePlatform* stage = _platform.get();
    const Head* head = stage ? stage->head() : nullptr;
    const platform::Camera* camera = ScreenProjection::drawingCamera();
    if (head && camera) {
        // The radius in pixels comes from projecting a second point, _headRadius to the camera's
        // right of the centre, and measuring how far apart the two land. It therefore follows the
        // camera's distance and zoom. If either projection fails, the radius stays at -1.
        const glm::vec3 centre = head->transform().position() + _headCentre;
        glm::vec2 rim;
        if (ScreenProjection::worldToScreen(centre, face) &&
            ScreenProjection::worldToScreen(centre + camera->transform().right() * _headRadius, rim))
            faceRadius = glm::distance(face, rim);
    }
    for (size_t i = 0; i < _blocks.size() && i < _labels.size(); ++i) {
        platform::Text* text = _labels[i].get();
        const ScoreBlock* block = _blocks[i].get();
        if (!text) continue;
        platform::RectTransform* rect = text->rectTransform();
        glm::vec2 pixels;
        // The order matters: pixels holds a usable value only after worldToScreen succeeds, so the
        // edge and head tests come after it. On a screen 1080 wide, x passes between -60 and 1140,
        // so a label slides past the edge before it vanishes.
        const bool onScreen =
            block && rect &&
            ScreenProjection::worldToScreen(block->transform().position() + _labelOffset, pixels) &&
            pixels.x > -kEdgeSlack && pixels.y > -kEdgeSlack && pixels.x < screen.x + kEdgeSlack &&
            pixels.y < screen.y + kEdgeSlack && glm::distance(pixels, face) > faceRadius;
        if (onScreen) rect->setScreenPosition(pixels);
        // shown() reads this alpha back as its onScreen flag.
        text->setAlpha(onScreen ? 1.0f : 0.0f);
    }
}
