/*
 * Polls the database's failed-save count and, once it is above zero, runs a one-way sequence from
 * Waiting through Showing to Done. update() drives it: show() restarts the clock and turns the
 * canvas on, alpha() turns the elapsed time into an opacity, and no step leads out of Done. Each
 * UI reference is tested before use, so an unset one skips its own step while the phases still
 * advance.
 */
#include "game/ui/SaveFailedNotice.h"

#include <algorithm>

#include "framework/localization/Localization.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "platform/reflection/Reflect.h"

void SaveFailedNotice::awake() {
    platform::Engine::current().moveToKeepAlive(sceneObject());
    if (platform::Canvas* canvas = _canvas.get()) canvas->setEnabled(false);
}

void SaveFailedNotice::start() {
    _database = Morv::BaseDatabase::instance();
}

float SaveFailedNotice::alpha() const {
    if (_phase != Phase::Showing) return 0.0f;
    if (_elapsed <= _holdSeconds) return 1.0f;
    // With a hold of 3 and a fade of 0.6, an elapsed time of 3.3 gives 1 - 0.3 / 0.6 = 0.5. The
    // max holds a frame that overshoots the end at 0, and a fade of zero or less skips the
    // division.
    return _fadeSeconds > 0.0f ? std::max(0.0f, 1.0f - (_elapsed - _holdSeconds) / _fadeSeconds) : 0.0f;
}

void SaveFailedNotice::show() {
    _phase = Phase::Showing;
    _elapsed = 0.0f;
    if (platform::Text* text = _text.get()) text->setText(Morv::Localization::localized(_message));
    if (platform::CanvasGroup* group = _group.get()) group->setAlpha(1.0f);
    if (platform::Canvas* canvas = _canvas.get()) canvas->setEnabled(true);
    platform::Log::info("[SaveFailedNotice] {0}", _message);
}

void SaveFailedNotice::update() {
    switch (_phase) {
        case Phase::Waiting:
            // The reference is fetched once, in start(); while it is null the notice simply keeps
            // waiting.
            if (const Morv::BaseDatabase* database = _database.get(); database && database->failedSaves() > 0)
                show();
            return;
        case Phase::Showing:
            _elapsed += platform::Time::unscaledDeltaTime();
            if (platform::CanvasGroup* group = _group.get()) group->setAlpha(alpha());
            if (_elapsed < _holdSeconds + _fadeSeconds) return;
            _phase = Phase::Done;
            if (platform::Canvas* canvas = _canvas.get()) canvas->setEnabled(false);
            return;
        case Phase::Done:
            return;
    }
}

// _database, _phase and _elapsed are left out: they are run-time state that the code fills in
// itself.
GELATOWER_REFLECT(SaveFailedNotice, platform::Component) {
    type.field("_canvas", &SaveFailedNotice::_canvas, platform::Access::Private)
        .field("_group", &SaveFailedNotice::_group, platform::Access::Private)
        .field("_text", &SaveFailedNotice::_text, platform::Access::Private)
        .field("_message", &SaveFailedNotice::_message, platform::Access::Private)
        .field("_holdSeconds", &SaveFailedNotice::_holdSeconds, platform::Access::Private)
        .field("_fadeSeconds", &SaveFailedNotice::_fadeSeconds, platform::Access::Private);
}
