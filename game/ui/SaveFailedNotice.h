#pragma once
// SaveFailedNotice: tells the player, once in a run, that progress is not being kept. When the save
// database first counts a failed save (BaseDatabase::failedSaves; the log has the warning naming the file),
// its canvas shows _message ("Progress could not be saved", in the player's language) for _holdSeconds of real time (default 3), then
// fades it out over _fadeSeconds (default 0.6) and stays hidden for the rest of the run, however many saves
// fail after it. It logs "[SaveFailedNotice] " + _message when it shows.
//
// The object moves to the keep-alive area when created, so the notice lives through scene loads; it finds
// the database through its singleton getter when it starts. Until a save fails it costs one integer test a
// frame; the fade runs in update(), not as a property animation, because a scene load stops those.

#include <string>

#include "framework/data/BaseDatabase.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/reflection/Reflected.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Text.h"

class SaveFailedNotice : public platform::Component {
    GELATOWER_REFLECTED(SaveFailedNotice)

  public:
    enum class Phase { Waiting, Showing, Done };
    Phase phase() const { return _phase; }
    // The notice's opacity, 0 to 1: 1 while it holds, falling while it fades, 0 when hidden.
    float alpha() const;

  protected:
    void awake() override;
    void start() override;
    void update() override;

  private:
    void show();

    platform::Ref<platform::Canvas> _canvas;
    platform::Ref<platform::CanvasGroup> _group;
    platform::Ref<platform::Text> _text;
    std::string _message = "Progress could not be saved";
    float _holdSeconds = 3.0f;  // real seconds at full opacity
    float _fadeSeconds = 0.6f;  // real seconds of the fade out

    platform::Ref<Morv::BaseDatabase> _database;
    Phase _phase = Phase::Waiting;
    float _elapsed = 0.0f;  // real seconds since it showed
};
