#pragma once
// PerformanceOverlay: a small panel over the game with the frame time, the frames per second (and the
// target) and the Benchmark stopwatches, running and recently stopped. F2 shows and hides it; hidden, it
// costs one key test per frame. Its figures are refreshed every _refreshInterval seconds of real time
// (default 0.25), averaged over that time.
//
// It is styled by a GUISkin resource (_skinPath, default "Skins/GRSkin"): the panel's colour, padding and
// corners, the lines' colour, font size and spacing. The lines are the authored texts of _lines, laid out
// top-down in the panel, which is sized to hold the lines in use. The object moves to the keep-alive area
// when created, so the overlay stays through scene changes.

#include <string>
#include <vector>

#include "framework/device/GUISkin.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/reflection/Reflected.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace Morv {

class PerformanceOverlay : public platform::Component {
    GELATOWER_REFLECTED(PerformanceOverlay)

  public:
    bool shown() const { return _shown; }
    void setShown(bool shown);
    // The texts as last refreshed, top-down.
    std::vector<std::string> lines() const;

  protected:
    void awake() override;
    void update() override;

  private:
    void applySkin();
    // Makes the panel as tall as `lineCount` lines and the skin's padding.
    void fitPanel(int lineCount);
    void refresh(float averageFrameSeconds);

    platform::Ref<platform::Canvas> _canvas;
    platform::Ref<platform::Image> _panel;
    std::vector<platform::Ref<platform::Text>> _lines;
    std::string _skinPath = "Skins/GRSkin";
    float _refreshInterval = 0.25f;  // seconds of real time
    bool _shown = false;

    std::shared_ptr<const GUISkin> _skin;
    float _elapsed = 0.0f;  // real seconds since the last refresh
    int _frames = 0;        // frames since the last refresh
};

}  // namespace Morv
