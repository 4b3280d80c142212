#pragma once
// AudioFX: the game's sound effects, each played by the sound asset the audio player lists for it
// (assets/scenes/Boot.json). Content writes them by name.
//
//   ConePicked        a cone joins the stack; its pitch steps up along a pick-up streak (GameSounds)
//   CreamTopping      cream lands on a cone
//   ChocolateTopping  chocolate lands on a cone
//   Evolve            a cone evolves at an evolve gate
//   Sale              a node is sold at a sell gate
//   Cut               an obstacle cuts a node
//   Death             the runner dies
//   Munch             the head eats the stack
//   HeadRise          the head rises past a score block; its pitch steps up block by block
//   LevelCompleted    the level is completed
//   LevelFailed       the level is failed
//   ButtonClick       a button of the game screen is pressed

#include "platform/reflection/EnumNames.h"

enum class AudioFX {
    NoSound = 0,
    ConePicked = 1,
    CreamTopping = 2,
    ChocolateTopping = 3,
    Evolve = 4,
    Sale = 5,
    Cut = 6,
    Death = 7,
    Munch = 8,
    HeadRise = 9,
    LevelCompleted = 10,
    LevelFailed = 11,
    ButtonClick = 12,
};

GELATOWER_ENUM_NAMES(AudioFX, {AudioFX::NoSound, "NoSound"}, {AudioFX::ConePicked, "ConePicked"},
                     {AudioFX::CreamTopping, "CreamTopping"}, {AudioFX::ChocolateTopping, "ChocolateTopping"},
                     {AudioFX::Evolve, "Evolve"}, {AudioFX::Sale, "Sale"}, {AudioFX::Cut, "Cut"},
                     {AudioFX::Death, "Death"}, {AudioFX::Munch, "Munch"}, {AudioFX::HeadRise, "HeadRise"},
                     {AudioFX::LevelCompleted, "LevelCompleted"}, {AudioFX::LevelFailed, "LevelFailed"},
                     {AudioFX::ButtonClick, "ButtonClick"})
