/*
 * Registers the framework's and the game's reflected types, then adds the game's content checks,
 * all through the one function registerGameTypes(). The includes are needed because each
 * registration line names a complete class. Control runs straight down: framework types, game
 * classes grouped by folder, then the checks, which sit in the source files of the classes they
 * examine. The whole sequence is guarded to complete once per process, so callers need not know
 * whether somebody has already called it. A new component or data asset needs both its include and
 * its line in the list.
 */
#include "game/flow/GameTypes.h"

#include <mutex>

#include "framework/FrameworkTypes.h"
#include "game/audio/AudioPlayer.h"
#include "game/audio/GameMusic.h"
#include "game/audio/GameSounds.h"
#include "game/cameras/CameraManager.h"
#include "game/cameras/CameraShake.h"
#include "game/cameras/CameraType.h"
#include "game/cameras/EndGameCamera.h"
#include "game/cameras/EndGameCompleteCamera.h"
#include "game/cameras/FOVController.h"
#include "game/cameras/MainCamera.h"
#include "game/cameras/PropFade.h"
#include "game/cameras/TransitionCamera.h"
#include "game/data/BestScoresSO.h"
#include "game/data/DataSO.h"
#include "game/data/Database.h"
#include "game/data/GameStateSO.h"
#include "game/data/TutorialSO.h"
#include "game/flow/ApplicationInitializer.h"
#include "game/flow/ApplicationManager.h"
#include "game/flow/CharacterBuilder.h"
#include "game/flow/ConfigSO.h"
#include "game/flow/GameManager.h"
#include "game/flow/Level.h"
#include "game/flow/LevelGenerator.h"
#include "game/flow/LevelManager.h"
#include "game/flow/RoadManager.h"
#include "game/flow/RoadSurface.h"
#include "game/flow/end/CommandManager.h"
#include "game/flow/end/LevelConfetti.h"
#include "game/flow/end/ScoreBlock.h"
#include "game/flow/end/ScoreKeeper.h"
#include "game/flow/end/ScorePlatform.h"
#include "game/runner/AnimatorComponent.h"
#include "game/runner/Character.h"
#include "game/runner/CharacterFSM.h"
#include "game/runner/Head.h"
#include "game/runner/InputComponent.h"
#include "game/runner/SplineRoadController.h"
#include "game/shared/CharacterSO.h"
#include "game/shared/CollectableSO.h"
#include "game/shared/EvolveGateSO.h"
#include "game/shared/LevelDataSO.h"
#include "game/shared/LevelSO.h"
#include "game/shared/StackItemSO.h"
#include "game/stack/BaseCornetComponent.h"
#include "game/stack/CherryComponent.h"
#include "game/stack/ChocolateComponent.h"
#include "game/stack/CornetStackItem.h"
#include "game/stack/CreamComponent.h"
#include "game/stack/Evolve1StackItem.h"
#include "game/stack/Evolve2StackItem.h"
#include "game/stack/GelatowerNode.h"
#include "game/stack/ParticleComponent.h"
#include "game/stack/StackItem.h"
#include "game/stack/StackNode.h"
#include "game/stack/StackSystem.h"
#include "game/stack/StackSystemSO.h"
#include "game/track/BlendShapeMesh.h"
#include "game/track/ChocolateMachine.h"
#include "game/track/Collectable.h"
#include "game/track/CollectableSpawnPoint.h"
#include "game/track/CollisionListener.h"
#include "game/track/CornetCollectable.h"
#include "game/track/CreamMachine.h"
#include "game/track/EvolveGate.h"
#include "game/track/Gate.h"
#include "game/track/GateItemAnimation.h"
#include "game/track/GuillotineObstacle.h"
#include "game/track/Machine.h"
#include "game/track/Obstacle.h"
#include "game/track/ParticleMachine.h"
#include "game/track/ParticleMachineAnimation.h"
#include "game/track/ProductionMachine.h"
#include "game/track/SellGate.h"
#include "game/track/SpikeObstacle.h"
#include "game/track/WheelsawObstacle.h"
#include "game/ui/CPIHand.h"
#include "game/ui/ControlPanelButton.h"
#include "game/ui/ControlPanelController.h"
#include "game/ui/DynamicText.h"
#include "game/ui/GamePanelBase.h"
#include "game/ui/JoystickTutorial.h"
#include "game/ui/LevelTutorial.h"
#include "game/ui/PauseController.h"
#include "game/ui/SaveFailedNotice.h"
#include "game/ui/UIConeCounter.h"
#include "game/ui/UIGameMenuCanvas.h"
#include "game/ui/UILevelGameProgress.h"
#include "game/ui/UILevelProgressDriver.h"
#include "game/ui/UILevelScorePanel.h"
#include "game/ui/UIManager.h"
#include "game/ui/UIPauseMenuCanvas.h"
#include "game/ui/UIRunWidget.h"
#include "game/ui/UIScoreTowerLabels.h"
#include "game/ui/UITutorial.h"
#include "game/ui/UIWorldNumbers.h"
#include "game/ui/VirtualJoystick.h"
#include "game/utility/FrameCounter.h"
#include "platform/reflection/TypeRegistration.h"

// Each beside the checks it adds.
void addCharacterBuilderChecks();
// These functions are declared by hand here rather than in a header, so a wrong name or parameter
// list shows up only when the program is linked. Each definition must stay outside an unnamed
// namespace, as addGameManagerChecks() does in GameManager.cpp, while the check function it adds
// can remain private to its file.
void addGameManagerChecks();
void addLevelContentChecks();
void addLevelManagerChecks();
void addRoadManagerChecks();
void addCommandManagerChecks();
void addScoreBlockChecks();
void addScorePlatformChecks();
void addTrackContentChecks();

// Call this before loading content that names the game's types. Further calls are harmless and
// return without registering anything again.
void registerGameTypes() {
    // Being a function-local static, the flag is shared by all calls, whichever thread makes them.
    static std::once_flag once;
    // A thread arriving while another is still registering waits here until that run is finished,
    // so it never returns to a half-filled registry. If the body throws, the flag stays unset and
    // the next call runs the body again from the top. The body must not call registerGameTypes()
    // itself, since that would wait on its own unfinished run.
    std::call_once(once, [] {
        // The framework's types come first because game classes build on them: DataSO extends
        // BaseDataSO, and BestScoresSO extends BaseDataAsset.
        Morv::registerFrameworkTypes();
        // A template is not a type until its argument is given, so this instance is registered
        // here, where the game's AudioFX is known, and not with the framework's own types.
        GELATOWER_REGISTER(Morv::BaseAudioPlayer<AudioFX>);
        GELATOWER_REGISTER(AudioPlayer);
        GELATOWER_REGISTER(GameMusic);
        GELATOWER_REGISTER(GameSounds);
        GELATOWER_REGISTER(CameraManager);
        GELATOWER_REGISTER(CameraShake);
        // The camera base fixed to the game's CameraType. TransitionCamera derives from exactly
        // this instance, so a change of the enum argument there needs the same change here.
        GELATOWER_REGISTER(Morv::BaseCamera<CameraType>);
        GELATOWER_REGISTER(EndGameCamera);
        GELATOWER_REGISTER(EndGameCompleteCamera);
        GELATOWER_REGISTER(FOVController);
        GELATOWER_REGISTER(MainCamera);
        GELATOWER_REGISTER(PropFade);
        // TransitionCamera adds nothing to its base, but it is still a separate class that a scene
        // object can carry, so the base's line above does not stand in for it.
        GELATOWER_REGISTER(TransitionCamera);
        // LevelBest, the row type of this asset, has no line of its own: it is a plain struct
        // described by its static reflect() and reached through the levels field.
        GELATOWER_REGISTER(BestScoresSO);
        // The class name is also part of the save file's name: Database builds DataSO_0.sdata from
        // className() and the list position. Renaming a saved class therefore means existing files
        // are no longer found under the new name.
        GELATOWER_REGISTER(DataSO);
        GELATOWER_REGISTER(Database);
        GELATOWER_REGISTER(GameStateSO);
        GELATOWER_REGISTER(TutorialSO);
        GELATOWER_REGISTER(ApplicationInitializer);
        GELATOWER_REGISTER(ApplicationManager);
        GELATOWER_REGISTER(CharacterBuilder);
        // Data assets are listed beside the components that use them; GameManager, for example,
        // reaches this one through its reflected _configSO field. The CharacterInfo rows inside it
        // are plain structs, like LevelBest, and are not listed.
        GELATOWER_REGISTER(ConfigSO);
        GELATOWER_REGISTER(GameManager);
        GELATOWER_REGISTER(Level);
        GELATOWER_REGISTER(LevelGenerator);
        GELATOWER_REGISTER(LevelManager);
        GELATOWER_REGISTER(RoadManager);
        GELATOWER_REGISTER(RoadSurface);
        GELATOWER_REGISTER(CommandManager);
        GELATOWER_REGISTER(LevelConfetti);
        GELATOWER_REGISTER(ScoreBlock);
        GELATOWER_REGISTER(ScoreKeeper);
        GELATOWER_REGISTER(ScorePlatform);
        GELATOWER_REGISTER(AnimatorComponent);
        GELATOWER_REGISTER(Character);
        GELATOWER_REGISTER(CharacterFSM);
        GELATOWER_REGISTER(Head);
        GELATOWER_REGISTER(InputComponent);
        GELATOWER_REGISTER(SplineRoadController);
        GELATOWER_REGISTER(CharacterSO);
        GELATOWER_REGISTER(CollectableSO);
        GELATOWER_REGISTER(EvolveGateSO);
        GELATOWER_REGISTER(LevelDataSO);
        GELATOWER_REGISTER(LevelSO);
        GELATOWER_REGISTER(StackItemSO);
        GELATOWER_REGISTER(BaseCornetComponent);
        GELATOWER_REGISTER(CherryComponent);
        GELATOWER_REGISTER(ChocolateComponent);
        GELATOWER_REGISTER(CornetStackItem);
        GELATOWER_REGISTER(CreamComponent);
        GELATOWER_REGISTER(Evolve1StackItem);
        GELATOWER_REGISTER(Evolve2StackItem);
        GELATOWER_REGISTER(GelatowerNode);
        GELATOWER_REGISTER(ParticleComponent);
        GELATOWER_REGISTER(StackItem);
        GELATOWER_REGISTER(StackNode);
        GELATOWER_REGISTER(StackSystem);
        GELATOWER_REGISTER(StackSystemSO);
        GELATOWER_REGISTER(BlendShapeMesh);
        GELATOWER_REGISTER(ChocolateMachine);
        GELATOWER_REGISTER(Collectable);
        GELATOWER_REGISTER(CollectableSpawnPoint);
        GELATOWER_REGISTER(CollisionListener);
        GELATOWER_REGISTER(CornetCollectable);
        GELATOWER_REGISTER(CreamMachine);
        GELATOWER_REGISTER(EvolveGate);
        GELATOWER_REGISTER(Gate);
        GELATOWER_REGISTER(GateItemAnimation);
        GELATOWER_REGISTER(GuillotineObstacle);
        GELATOWER_REGISTER(Machine);
        GELATOWER_REGISTER(Obstacle);
        GELATOWER_REGISTER(ParticleMachine);
        GELATOWER_REGISTER(ParticleMachineAnimation);
        GELATOWER_REGISTER(ProductionMachine);
        GELATOWER_REGISTER(SellGate);
        GELATOWER_REGISTER(SpikeObstacle);
        GELATOWER_REGISTER(WheelsawObstacle);
        GELATOWER_REGISTER(CPIHand);
        GELATOWER_REGISTER(ControlPanelButton);
        GELATOWER_REGISTER(ControlPanelController);
        GELATOWER_REGISTER(DynamicText);
        GELATOWER_REGISTER(GamePanelBase);
        GELATOWER_REGISTER(JoystickTutorial);
        GELATOWER_REGISTER(LevelTutorial);
        GELATOWER_REGISTER(PauseController);
        GELATOWER_REGISTER(SaveFailedNotice);
        GELATOWER_REGISTER(UIConeCounter);
        GELATOWER_REGISTER(UIGameMenuCanvas);
        GELATOWER_REGISTER(UILevelGameProgress);
        GELATOWER_REGISTER(UILevelProgressDriver);
        GELATOWER_REGISTER(UILevelScorePanel);
        // Again a framework template fixed with a game enum, here UIMenuType; a canvas base with a
        // different enum would be another type and need its own line.
        GELATOWER_REGISTER(Morv::UI::UIBaseMenuCanvas<UIMenuType>);
        GELATOWER_REGISTER(UIManager);
        GELATOWER_REGISTER(UIPauseMenuCanvas);
        GELATOWER_REGISTER(UIRunWidget);
        GELATOWER_REGISTER(UIScoreTowerLabels);
        GELATOWER_REGISTER(UITutorial);
        GELATOWER_REGISTER(UIWorldNumbers);
        GELATOWER_REGISTER(VirtualJoystick);
        GELATOWER_REGISTER(FrameCounter);
        // The checks follow the last registration, so the classes they are added for, such as
        // CharacterBuilder and GameManager, are already registered. Keeping them inside the
        // guarded body also means a completed run adds each check a single time.
        addCharacterBuilderChecks();
        addGameManagerChecks();
        addLevelContentChecks();
        addLevelManagerChecks();
        addRoadManagerChecks();
        addCommandManagerChecks();
        addScoreBlockChecks();
        addScorePlatformChecks();
        addTrackContentChecks();
    });
}
