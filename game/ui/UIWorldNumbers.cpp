/*
 * Turns row changes into floating numbers and a flash, both anchored to world points and projected
 * again each frame. awake builds the label pool and subscribes to the changes; onRowChanged either
 * adds to the last number or takes a label from the pool, and update ages, places and retires what
 * is alive. Two values carry state between calls: _lastMerging, the index of the label that may
 * still grow, and _flashAge, negative while no flash runs. Loading a level clears both along with
 * the labels.
 */
#include "game/ui/UIWorldNumbers.h"

#include <algorithm>
#include <charconv>
#include <limits>

#include <glm/glm.hpp>

#include "framework/core/MorvExtensions.h"
#include "framework/localization/Localization.h"
#include "game/flow/RunnerRow.h"
#include "game/runner/Character.h"
#include "game/utility/ScreenProjection.h"
#include "platform/assets/Instantiator.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/reflection/Reflect.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Screen.h"

GELATOWER_REFLECT(UIWorldNumbers, platform::Component) {
    type.field("_label", &UIWorldNumbers::_label, platform::Access::Private)
        .field("_poolSize", &UIWorldNumbers::_poolSize, platform::Access::Private)
        .field("_flash", &UIWorldNumbers::_flash, platform::Access::Private)
        .field("_worldLift", &UIWorldNumbers::_worldLift, platform::Access::Private)
        .field("_riseSpeed", &UIWorldNumbers::_riseSpeed, platform::Access::Private)
        .field("_lifetime", &UIWorldNumbers::_lifetime, platform::Access::Private)
        .field("_mergeWindow", &UIWorldNumbers::_mergeWindow, platform::Access::Private)
        .field("_flashDuration", &UIWorldNumbers::_flashDuration, platform::Access::Private)
        .field("_ceiling", &UIWorldNumbers::_ceiling, platform::Access::Private)
        .field("_runnerHeight", &UIWorldNumbers::_runnerHeight, platform::Access::Private)
        .field("_evolveMark", &UIWorldNumbers::_evolveMark, platform::Access::Private)
        .field("_gainColor", &UIWorldNumbers::_gainColor, platform::Access::Private)
        .field("_lossColor", &UIWorldNumbers::_lossColor, platform::Access::Private)
        .field("_evolveColor", &UIWorldNumbers::_evolveColor, platform::Access::Private);
}

namespace {

// The share of a number's life over which it fades out, at its end.
constexpr float kFadeShare = 0.4f;
// Size of the flash at its start and at its end, times its authored scale.
constexpr float kFlashStartScale = 0.4f;
constexpr float kFlashEndScale = 1.8f;

}  // namespace

void UIWorldNumbers::awake() {
    if (_label) {
        // At least one label, whatever the authored size: a negative size cast to size_t would ask
        // for an enormous pool. Without a template the pool stays empty, and onRowChanged then
        // ignores every change.
        _labels.resize(static_cast<size_t>(std::max(_poolSize, 1)));
        for (Label& label : _labels) {
            platform::SceneObject& made = platform::Instantiator::instantiate(_label, &transform());
            label.text = made.getComponent<platform::Text>();
            if (platform::Text* text = label.text.get()) text->setAlpha(0.0f);
        }
    }
    if (platform::Image* flash = _flash.get()) {
        // Colour and scale are taken before the flash is hidden, since placeFlash works out each
        // frame's alpha and size from these authored values.
        _flashColor = flash->color();
        _flashRestScale = flash->transform().localScale();
        flash->setAlpha(0.0f);
    }
    // Subscribed once here rather than in onEnable, so the handler itself has to drop changes that
    // arrive while the component is disabled or its object inactive.
    RowChanges::changed().subscribe(*this, [this](const RowChange& change) {
        if (enabled() && sceneObject().activeInHierarchy()) onRowChanged(change);
    });
}

void UIWorldNumbers::onEnable() {
    Morv::MorvExtensions::addListener(this, Events::LEVEL_LOADED, &UIWorldNumbers::onLevelLoaded);
}

void UIWorldNumbers::onDisable() {
    Morv::MorvExtensions::removeListener(this, Events::LEVEL_LOADED, &UIWorldNumbers::onLevelLoaded);
}

void UIWorldNumbers::onLevelLoaded(platform::SceneObject*, LevelLoadedEvent&) {
    clear();
}

void UIWorldNumbers::clear() {
    for (Label& label : _labels) {
        label.alive = false;
        if (platform::Text* text = label.text.get()) text->setAlpha(0.0f);
    }
    _lastMerging = -1;
    _flashAge = -1.0f;
    if (platform::Image* flash = _flash.get()) flash->setAlpha(0.0f);
}

std::vector<UIWorldNumbers::Shown> UIWorldNumbers::shown() const {
    std::vector<const Label*> alive;
    for (const Label& label : _labels)
        if (label.alive) alive.push_back(&label);
    // Stable, so numbers of equal age keep their pool order.
    std::stable_sort(alive.begin(), alive.end(),
                     [](const Label* a, const Label* b) { return a->age > b->age; });
    std::vector<Shown> out;
    for (const Label* label : alive) {
        const platform::Text* text = label->text.get();
        out.push_back({text ? text->text() : std::string(), label->world, label->color});
    }
    return out;
}

void UIWorldNumbers::onRowChanged(const RowChange& change) {
    if (_labels.empty()) return;
    if (change.kind == RowChangeKind::Evolved) {
        Label& label = take();
        // Sign 0 makes showNumber leave the text alone; the localized mark is set right after. The
        // kind stays Evolved, as take() left it.
        showNumber(label, 0, 0, change.position, _evolveColor);
        if (platform::Text* text = label.text.get())
            text->setText(Morv::Localization::localized(_evolveMark));
        return;
    }
    if (change.kind == RowChangeKind::Cut) {
        // Age 0 starts the flash, or restarts one still running at the new place.
        _flashWorld = change.position;
        _flashAge = 0.0f;
        placeFlash();
    }
    const bool gain = change.kind == RowChangeKind::Picked;
    // A change like the last one, within the merge window, adds to its number and moves it along.
    if (_lastMerging >= 0) {
        Label& last = _labels[static_cast<size_t>(_lastMerging)];
        // showNumber sets the age back to 0, so each merge reopens the window and restarts the
        // rise and the fade. Pick-ups of one at 0, 0.4 and 0.8 s end as a single "+3", though the
        // last comes 0.8 s after the first.
        if (last.alive && last.kind == change.kind && last.age <= _mergeWindow) {
            showNumber(last, gain ? '+' : '-', last.amount + change.count, change.position,
                       gain ? _gainColor : _lossColor);
            return;
        }
    }
    Label& label = take();
    label.kind = change.kind;
    _lastMerging = static_cast<int>(&label - _labels.data());
    showNumber(label, gain ? '+' : '-', change.count, change.position, gain ? _gainColor : _lossColor);
}

// Returns the first idle label, or the oldest living one when none is idle. The pool must not be
// empty.
UIWorldNumbers::Label& UIWorldNumbers::take() {
    Label* oldest = &_labels.front();
    for (Label& label : _labels) {
        if (!label.alive) {
            oldest = &label;
            break;
        }
        if (label.age > oldest->age) oldest = &label;
    }
    // If the label taken is the one that could still merge, the link is cut; otherwise the next
    // change might add to a number that is no longer shown.
    if (_lastMerging == static_cast<int>(oldest - _labels.data())) _lastMerging = -1;
    oldest->kind = RowChangeKind::Evolved;
    return *oldest;
}

void UIWorldNumbers::showNumber(Label& label, char sign, int amount, const glm::vec3& world,
                                const glm::vec4& color) {
    label.alive = true;
    label.age = 0.0f;
    label.amount = amount;
    label.world = world + glm::vec3(0.0f, _worldLift, 0.0f);
    label.color = color;
    platform::Text* text = label.text.get();
    if (!text) return;
    if (sign != 0) {
        // Room for the sign and the longest int, 11 characters with its own minus. The text is not
        // null-terminated, hence the string_view with an explicit length.
        char digits[16];
        digits[0] = sign;
        const auto end = std::to_chars(digits + 1, digits + sizeof digits, amount).ptr;
        text->setText(std::string_view(digits, static_cast<size_t>(end - digits)));
    }
    text->setColor(color);
    // Placed at once, so the number doesn't show for a frame at the label's previous position.
    place(label);
}

void UIWorldNumbers::place(Label& label) {
    platform::Text* text = label.text.get();
    if (!text) return;
    platform::RectTransform* rect = text->rectTransform();
    glm::vec2 pixels;
    if (!rect || !ScreenProjection::worldToScreen(label.world, pixels)) {
        // Only hidden, not retired: the label keeps ageing in update and reappears if its point
        // comes back into view within its lifetime.
        text->setAlpha(0.0f);
        return;
    }
    const platform::Canvas* canvas = rect->canvas();
    const float scale = canvas ? canvas->scaleFactor() : 1.0f;
    // Far up the row the point hides behind the HUD: the number starts no higher than its ceiling, and
    // never over the runner.
    pixels.y = std::min(pixels.y, _ceiling * static_cast<float>(platform::Screen::height()));
    // Applied after the ceiling, so the runner's floor wins where the two conflict. On a screen
    // 1920 high the ceiling is 1152 pixels; a point at 1500 drops to 1152, but a floor of 1200
    // lifts it to 1200.
    pixels.y = std::max(pixels.y, floorAbove(0.5f * rect->rect().height * scale));
    // The rise is added after both limits, so a number may climb past the ceiling. At scale 1 and
    // age 0.5 s it stands 85 pixels above its start.
    rect->setScreenPosition(pixels + glm::vec2(0.0f, _riseSpeed * label.age * scale));
    // With a lifetime of 0.9 s the fade starts at 0.54 s; at 0.72 s, half of the remaining 0.36 s
    // has gone and the alpha is half the colour's own.
    const float fadeStart = _lifetime * (1.0f - kFadeShare);
    const float fade =
        label.age <= fadeStart ? 1.0f : 1.0f - (label.age - fadeStart) / (_lifetime * kFadeShare);
    text->setAlpha(label.color.a * std::clamp(fade, 0.0f, 1.0f));
}

void UIWorldNumbers::update() {
    const float dt = platform::Time::deltaTime();
    for (Label& label : _labels) {
        if (!label.alive) continue;
        label.age += dt;
        if (label.age >= _lifetime) {
            label.alive = false;
            if (platform::Text* text = label.text.get()) text->setAlpha(0.0f);
            continue;
        }
        place(label);
    }
    if (_flashAge < 0.0f) return;
    _flashAge += dt;
    placeFlash();
}

float UIWorldNumbers::floorAbove(float halfHeight) const {
    const Character* runner = RunnerRow::character();
    glm::vec2 top;
    // The lowest float leaves the callers' std::max without effect, so the height is then not
    // limited from below.
    if (!runner || !ScreenProjection::worldToScreen(
                       runner->transform().position() + glm::vec3(0.0f, _runnerHeight, 0.0f), top))
        return std::numeric_limits<float>::lowest();
    return top.y + halfHeight;
}

void UIWorldNumbers::placeFlash() {
    platform::Image* flash = _flash.get();
    if (!flash) return;
    glm::vec2 pixels;
    platform::RectTransform* rect = flash->rectTransform();
    // An expired flash ends here, before the division below, so a duration of 0 never divides by
    // zero. Unlike a number, a flash whose point can't be projected ends for good.
    if (_flashAge >= _flashDuration || !rect || !ScreenProjection::worldToScreen(_flashWorld, pixels)) {
        _flashAge = -1.0f;
        flash->setAlpha(0.0f);
        return;
    }
    const float progress = _flashAge / _flashDuration;
    const float swell = glm::mix(kFlashStartScale, kFlashEndScale, progress);
    const platform::Canvas* canvas = rect->canvas();
    const float scale = canvas ? canvas->scaleFactor() : 1.0f;
    // The half height includes the current swell, so the floor rises as the image grows. Halfway
    // through, the swell is 1.1, midway between 0.4 and 1.8.
    pixels.y = std::max(pixels.y, floorAbove(0.5f * rect->rect().height * scale * swell * _flashRestScale.y));
    rect->setScreenPosition(pixels);
    flash->transform().setLocalScale(_flashRestScale * swell);
    flash->setAlpha(_flashColor.a * (1.0f - progress));
}
