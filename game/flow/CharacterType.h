#pragma once
// CharacterType: the characters a configuration can choose. Content writes them by name.

#include "platform/reflection/EnumNames.h"

enum class CharacterType { Women = 0, Man = 1, Android = 2, Stickman = 3, Hand = 4 };

GELATOWER_ENUM_NAMES(CharacterType, {CharacterType::Women, "Women"}, {CharacterType::Man, "Man"},
                     {CharacterType::Android, "Android"}, {CharacterType::Stickman, "Stickman"},
                     {CharacterType::Hand, "Hand"})
