/*
 * Puts the engine's components and data assets into the type registry, then adds the content
 * checks of three areas, all in a single pass. The whole list sits in one lambda behind a once
 * flag, so callers may ask for it as often as they like, from more than one thread. A type is
 * registered here by an explicit line, in the same order as the includes: by folder, then by name.
 */
#include "platform/app/PlatformTypes.h"

#include <mutex>

#include "platform/animator/Animator.h"
#include "platform/animator/SkinnedMeshRenderer.h"
#include "platform/app/QuitOnBack.h"
#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioMixer.h"
#include "platform/audio/AudioSource.h"
#include "platform/graphics/BlobShadow.h"
#include "platform/graphics/Camera.h"
#include "platform/graphics/Light.h"
#include "platform/graphics/MeshRenderer.h"
#include "platform/graphics/ParticleSystem.h"
#include "platform/graphics/SceneAtmosphere.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/reflection/TypeRegistration.h"
#include "platform/spline/RoadGenerator.h"
#include "platform/spline/Spline.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Image.h"
#include "platform/ui/PointerEventRelay.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/ShownWith.h"
#include "platform/ui/SpriteAsset.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"

namespace platform {

// Each beside the checks it adds.
void addAudioMixerChecks();
// Declared here by hand, so a definition must match in namespace and parameters; a mismatch shows
// up only when linking.
void addSplineChecks();
void addSpriteAssetChecks();

void registerPlatformTypes() {
    static std::once_flag once;
    // A thread that arrives while the list is running waits until it is complete, so no caller
    // returns to a half-filled registry. If something in the lambda throws, the flag stays unset
    // and the next call runs the list again from the top. Nothing called from inside may call
    // registerPlatformTypes itself, since it would wait on its own call.
    std::call_once(once, [] {
        GELATOWER_REGISTER(Animator);
        GELATOWER_REGISTER(SkinnedMeshRenderer);
        GELATOWER_REGISTER(QuitOnBack);
        GELATOWER_REGISTER(AudioListener);
        GELATOWER_REGISTER(AudioMixer);
        GELATOWER_REGISTER(AudioSource);
        GELATOWER_REGISTER(BlobShadow);
        GELATOWER_REGISTER(Camera);
        GELATOWER_REGISTER(Light);
        GELATOWER_REGISTER(MeshRenderer);
        GELATOWER_REGISTER(ParticleSystem);
        GELATOWER_REGISTER(SceneAtmosphere);
        GELATOWER_REGISTER(BoxCollider);
        GELATOWER_REGISTER(CapsuleCollider);
        GELATOWER_REGISTER(Collider);
        GELATOWER_REGISTER(Rigidbody);
        GELATOWER_REGISTER(SphereCollider);
        GELATOWER_REGISTER(RoadGenerator);
        GELATOWER_REGISTER(Spline);
        GELATOWER_REGISTER(Button);
        GELATOWER_REGISTER(Canvas);
        GELATOWER_REGISTER(CanvasGroup);
        GELATOWER_REGISTER(CanvasScaler);
        GELATOWER_REGISTER(Dropdown);
        GELATOWER_REGISTER(Graphic);
        GELATOWER_REGISTER(Image);
        GELATOWER_REGISTER(PointerEventRelay);
        GELATOWER_REGISTER(RectTransform);
        GELATOWER_REGISTER(Selectable);
        GELATOWER_REGISTER(ShownWith);
        GELATOWER_REGISTER(SpriteAsset);
        GELATOWER_REGISTER(Text);
        GELATOWER_REGISTER(Toggle);
        // The checks share the once flag with the types, so repeated calls do not add them twice.
        addAudioMixerChecks();
        addSplineChecks();
        addSpriteAssetChecks();
    });
}

}  // namespace platform
