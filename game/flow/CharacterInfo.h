#pragma once
// CharacterInfo: one character a configuration offers, a row of ConfigSO's "infos".
//
//   {"type": "Stickman", "characterTemplate": "templates/runner/Stickman.json"}

#include "game/flow/CharacterType.h"
#include "platform/assets/TemplateRef.h"
#include "platform/reflection/Reflected.h"

struct CharacterInfo {
    CharacterType type = CharacterType::Women;
    // The character's template; its root carries the Character component.
    platform::TemplateRef characterTemplate;

    static void reflect(platform::StructBuilder<CharacterInfo>& s);
};
