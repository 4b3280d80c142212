/*
 * Shows frame time, frame rate and stopwatch readings in a fixed set of text lines that F2 shows
 * and hides. awake loads the skin, lays out the lines and sets the starting visibility. While
 * shown, update adds up frames until the refresh interval has passed and gives their average to
 * refresh, which fills the lines and fits the panel to them. The layout and refresh code
 * dereferences _skin, so the skin has to be loaded before either runs.
 */
#include "framework/device/PerformanceOverlay.h"

#include <algorithm>
#include <cstdio>

#include "framework/device/Benchmark.h"
#include "platform/core/Application.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/reflection/Reflect.h"
#include "platform/ui/RectTransform.h"

namespace Morv {

namespace {

// A frame counts as slow below this share of the target frame rate.
constexpr float kSlowShare = 0.9f;

// A pattern with one number simply ignores `b`. Text beyond 63 characters is cut off by snprintf.
std::string format(const char* pattern, double a, double b = 0.0) {
    char text[64];
    std::snprintf(text, sizeof text, pattern, a, b);
    return text;
}

}  // namespace

void PerformanceOverlay::awake() {
    platform::Engine::current().moveToKeepAlive(sceneObject());
    _skin = GUISkin::load(_skinPath);
    applySkin();
    // Comes after applySkin, which sizes the panel for every line and gives all lines the normal
    // colour; run the other way round, it would undo the fit and the warning colour of the first
    // refresh.
    setShown(_shown);
}

void PerformanceOverlay::applySkin() {
    const GUISkin& skin = *_skin;
    platform::Image* panel = _panel.get();
    if (!panel) return;
    panel->setColor(skin.boxColor);
    panel->setCornerRadius(skin.boxCornerRadius);
    platform::RectTransform* box = panel->rectTransform();
    if (!box) return;
    // The authored width is kept and the lines are sized from it; only the height follows the
    // content.
    const float width = box->sizeDelta().x;
    fitPanel(static_cast<int>(_lines.size()));
    for (size_t i = 0; i < _lines.size(); ++i) {
        platform::Text* line = _lines[i].get();
        platform::RectTransform* rect = line ? line->rectTransform() : nullptr;
        if (!rect) continue;
        line->setColor(skin.labelColor);
        line->setFontSize(skin.labelFontSize);
        line->setAlignment(platform::TextAnchor::MiddleLeft);
        // Anchor and pivot are the top left corner, so offsets run downwards as negative y. With
        // padding 16 and line height 36, the line at index 2 sits at (16, -88).
        rect->setAnchors({0.0f, 1.0f}, {0.0f, 1.0f});
        rect->setPivot({0.0f, 1.0f});
        rect->setAnchoredPosition(
            {skin.boxPadding, -skin.boxPadding - skin.labelLineHeight * static_cast<float>(i)});
        rect->setSizeDelta({width - skin.boxPadding * 2.0f, skin.labelLineHeight});
    }
}

void PerformanceOverlay::fitPanel(int lineCount) {
    platform::Image* panel = _panel.get();
    platform::RectTransform* box = panel ? panel->rectTransform() : nullptr;
    if (!box) return;
    // Three lines with padding 16 and line height 36 give a height of 32 + 108 = 140.
    box->setSizeDelta({box->sizeDelta().x,
                       _skin->boxPadding * 2.0f + _skin->labelLineHeight * static_cast<float>(lineCount)});
}

void PerformanceOverlay::setShown(bool shown) {
    _shown = shown;
    // Drops what was counted before the overlay was hidden, so it does not enter the next average.
    _elapsed = 0.0f;
    _frames = 0;
    if (platform::Canvas* canvas = _canvas.get()) canvas->setEnabled(shown);
    // There is no average yet, so the latest frame time stands in; otherwise old text would stay
    // up until the interval had passed.
    if (shown) refresh(platform::Time::unscaledDeltaTime());
}

void PerformanceOverlay::update() {
    // The key is read before the test below, or a hidden overlay could not be brought back.
    if (platform::Input::keyPressed(platform::Key::F2)) setShown(!_shown);
    if (!_shown) return;
    _elapsed += platform::Time::unscaledDeltaTime();
    ++_frames;
    if (_elapsed < _refreshInterval) return;
    // _frames was raised just above, so the divisor is at least 1. For example, 30 frames in 0.5 s
    // average 16.7 ms, shown as 60 fps.
    refresh(_elapsed / static_cast<float>(_frames));
    _elapsed = 0.0f;
    _frames = 0;
}

void PerformanceOverlay::refresh(float averageFrameSeconds) {
    std::vector<std::string> texts;
    const double fps = averageFrameSeconds > 0.0f ? 1.0 / averageFrameSeconds : 0.0;
    const int target = platform::Application::targetFrameRate();
    texts.push_back(format("frame %.1f ms", averageFrameSeconds * 1000.0));
    texts.push_back(format("fps %.0f", fps) + (target > 0 ? " (target " + std::to_string(target) + ")" : ""));
    for (const Benchmark::Running& watch : Benchmark::running())
        texts.push_back(watch.name + " " + std::to_string(watch.elapsedMs) + " ms, running");
    const std::vector<Benchmark::Result>& results = Benchmark::results();
    // Results come oldest first and are walked backwards, so the oldest are the ones cut when the
    // text lines run out.
    for (auto it = results.rbegin(); it != results.rend(); ++it)
        texts.push_back(it->name + " " + std::to_string(it->elapsedMs) + " ms");
    // The frame and fps texts are always present, so a count of 2 means no stopwatch added
    // anything.
    if (texts.size() == 2) texts.push_back("no stopwatches");
    fitPanel(static_cast<int>(std::min(texts.size(), _lines.size())));
    // With a target of 60 the limit is 54, so 50 fps is slow and 55 is not. Without a positive
    // target no frame rate counts as slow.
    const bool slow = target > 0 && fps < target * kSlowShare;
    for (size_t i = 0; i < _lines.size(); ++i) {
        platform::Text* line = _lines[i].get();
        if (!line) continue;
        // Lines without a text are blanked, or they would keep a stopwatch that is no longer
        // listed.
        line->setText(i < texts.size() ? texts[i] : std::string());
        // Index 1 is the fps text pushed second above; changing that order means changing this
        // index.
        line->setColor(i == 1 && slow ? _skin->warningColor : _skin->labelColor);
    }
}

std::vector<std::string> PerformanceOverlay::lines() const {
    std::vector<std::string> out;
    // Unset references are skipped, so positions in the result can differ from those in _lines;
    // blank lines are included.
    for (const auto& line : _lines)
        if (const platform::Text* text = line.get()) out.push_back(text->text());
    return out;
}

// Only authored fields are described; the skin and the frame counters are made at run time.
GELATOWER_REFLECT(Morv::PerformanceOverlay, platform::Component) {
    type.field("_canvas", &PerformanceOverlay::_canvas, platform::Access::Private)
        .field("_panel", &PerformanceOverlay::_panel, platform::Access::Private)
        .field("_lines", &PerformanceOverlay::_lines, platform::Access::Private)
        .field("_skinPath", &PerformanceOverlay::_skinPath, platform::Access::Private)
        .field("_refreshInterval", &PerformanceOverlay::_refreshInterval, platform::Access::Private)
        .field("_shown", &PerformanceOverlay::_shown, platform::Access::Private);
}

}  // namespace Morv
