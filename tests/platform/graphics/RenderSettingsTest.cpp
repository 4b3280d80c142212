#include "platform/graphics/RenderSettings.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

using namespace platform;

namespace {

// The sky, fog and ambient light belong to the engine: a level's atmosphere does not leak into the next
// engine's world, with no reset between them.
TEST(RenderSettingsTest, AFreshEngineStartsFromTheDefaults) {
    const RenderSettings::World defaults;
    auto first = std::make_unique<Engine>();
    RenderSettings::setSkyGradient({1, 0, 0, 1}, {0, 0, 1, 1});
    RenderSettings::setFog(true, {0, 1, 0, 1}, 5.0f, 20.0f);
    RenderSettings::ambientLight() = glm::vec4(0.1f);
    EXPECT_EQ(RenderSettings::settings().sky, SkyMode::Gradient);
    first.reset();

    Engine fresh;
    EXPECT_EQ(RenderSettings::settings().sky, defaults.settings.sky);
    EXPECT_EQ(RenderSettings::settings().skyTop, defaults.settings.skyTop);
    EXPECT_FALSE(RenderSettings::settings().fog.enabled);
    EXPECT_EQ(RenderSettings::ambientLight(), defaults.ambientLight);
}

TEST(RenderSettingsTest, WithoutAnEngineTheyAreAProgrammingError) {
    EXPECT_THROW(RenderSettings::settings(), std::logic_error);
}

}  // namespace
