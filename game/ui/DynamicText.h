#pragma once
// DynamicText: a label with a flag icon beside a text of changing width (a level number, a score). Every
// frame it lays the pair out for the current text: the flag sits left of the text, the pair centred on
// their anchor, spread apart by `offset` x the screen width (default 0.05). The text's width is its
// preferred width at the font size in use; the flag's is its size delta.

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/reflection/Reflected.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

class DynamicText : public platform::Component {
  public:
    platform::Ref<platform::Text> textBox;
    platform::Ref<platform::RectTransform> flag;
    // Extra spread between flag and text, a fraction of the screen width.
    float offset = 0.05f;

    // Lays out flag and text for the current text.
    void update() override;
};
