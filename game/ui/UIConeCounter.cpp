/*
 * Keeps a number on screen in step with the runner's row and plays a short pop when it changes.
 * Three sources lead to show(): the row-change subscription, the level-loaded event and the poll
 * in update(). show() drops a count equal to the one on display, so the sources can overlap
 * without restarting the pop. Otherwise it sets the flash colour and the time left, which update()
 * runs down, scaling and tinting from the rest values saved in awake().
 */
#include "game/ui/UIConeCounter.h"

#include <charconv>
#include <cmath>
#include <numbers>

#include <glm/glm.hpp>

#include "framework/core/MorvExtensions.h"
#include "game/flow/RunnerRow.h"
#include "game/stack/StackSystem.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/reflection/Reflect.h"

GELATOWER_REFLECT(UIConeCounter, platform::Component) {
    type.field("_countText", &UIConeCounter::_countText, platform::Access::Private)
        .field("_pop", &UIConeCounter::_pop, platform::Access::Private)
        .field("_popScale", &UIConeCounter::_popScale, platform::Access::Private)
        .field("_popDuration", &UIConeCounter::_popDuration, platform::Access::Private)
        .field("_gainColor", &UIConeCounter::_gainColor, platform::Access::Private)
        .field("_lossColor", &UIConeCounter::_lossColor, platform::Access::Private);
}

void UIConeCounter::awake() {
    if (const platform::Text* text = _countText.get()) _restColor = text->color();
    if (const platform::Transform* pop = _pop.get()) _restScale = pop->localScale();
    RowChanges::changed().subscribe(*this, [this](const RowChange& change) { onRowChanged(change); });
}

void UIConeCounter::onEnable() {
    Morv::MorvExtensions::addListener(this, Events::LEVEL_LOADED, &UIConeCounter::onLevelLoaded);
}

void UIConeCounter::onDisable() {
    Morv::MorvExtensions::removeListener(this, Events::LEVEL_LOADED, &UIConeCounter::onLevelLoaded);
}

void UIConeCounter::onLevelLoaded(platform::SceneObject*, LevelLoadedEvent&) {
    show(RunnerRow::count());
}

// Evolved changes are passed over here; should one alter the count, the poll in update() still
// picks it up.
void UIConeCounter::onRowChanged(const RowChange& change) {
    // The connection lasts as long as the counter; a disabled one shows nothing.
    if (enabled() && sceneObject().activeInHierarchy() && change.kind != RowChangeKind::Evolved)
        show(change.rowCount);
}

void UIConeCounter::show(int count) {
    if (count == _shown) return;
    // _shown starts at -1, so the first count is written without a pop. Later, 5 to 3 flashes the
    // loss colour.
    const bool first = _shown < 0;
    const bool gain = count > _shown;
    _shown = count;
    if (platform::Text* text = _countText.get()) {
        // A 32-bit int takes at most 11 characters with its sign, so the buffer cannot run out.
        // to_chars writes no terminator, hence the explicit length below.
        char digits[16];
        const auto end = std::to_chars(digits, digits + sizeof digits, count).ptr;
        text->setText(std::string_view(digits, static_cast<size_t>(end - digits)));
    }
    if (first) return;
    _flashColor = gain ? _gainColor : _lossColor;
    // A change during a pop starts it again at full length, in the new colour.
    _popLeft = _popDuration;
}

void UIConeCounter::update() {
    if (const StackSystem* stack = RunnerRow::stack()) show(stack->nodeCount());
    if (_popLeft <= 0.0f) return;
    _popLeft = std::max(0.0f, _popLeft - platform::Time::deltaTime());
    // With a duration of 0.2 and 0.1 left, progress is 0.5 and the sine 1, so the scale peaks at
    // _popScale while the colour is half way back. Clamping the time left to 0 makes the last step
    // land on progress 1, which restores the rest look.
    const float progress = _popDuration > 0.0f ? 1.0f - _popLeft / _popDuration : 1.0f;
    const float swell = std::sin(progress * std::numbers::pi_v<float>);
    if (platform::Transform* pop = _pop.get())
        pop->setLocalScale(_restScale * (1.0f + (_popScale - 1.0f) * swell));
    if (platform::Text* text = _countText.get()) text->setColor(glm::mix(_flashColor, _restColor, progress));
}
