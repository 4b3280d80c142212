#pragma once
// Registering the reflected classes of a layer: explicitly, from one registration function per layer, never
// from static initialisers (so that the programs link the layers' libraries like any other library).
//
// GELATOWER_REFLECT (Reflect.h) describes a class in its source file and defines, in the namespace where
// it stands, the function that registers it. The layer's registration function lists every such class
// with GELATOWER_REGISTER, written in a function of that same namespace and naming the same class (as seen
// from there):
//
//   // physics/BoxCollider.cpp (namespace platform)
//   GELATOWER_REFLECT(BoxCollider, Collider) { ... }
//
//   // the layer's list (namespace platform)
//   void registerPlatformTypes() {
//       GELATOWER_REGISTER(BoxCollider);
//   }
//
// A list entry in another namespace than the GELATOWER_REFLECT's fails to link ("undefined reference to
// platform::gelatowerRegister(platform::TypeTag<...>)"); the listing function must not sit in an
// anonymous namespace, whose functions it would declare instead. A class left out of its layer's list is
// unknown to content: --validate reports a scene or template naming it as "a registered component type (no
// component type 'Name')" and a data asset as "a registered, concrete data asset type (not 'Name')".
// Registering a class twice is a programming error (TypeRegistry::add), so each layer's function does its
// work once however often it is called.

namespace platform {

// Selects the registration function of T (GELATOWER_REFLECT) by overload.
template <typename T>
struct TypeTag {};

}  // namespace platform

// A statement in the layer's registration function: registers Type, described by a GELATOWER_REFLECT in
// the same namespace as the function.
#define GELATOWER_REGISTER(...)                                   \
    do {                                                          \
        void gelatowerRegister(::platform::TypeTag<__VA_ARGS__>); \
        gelatowerRegister(::platform::TypeTag<__VA_ARGS__>{});    \
    } while (false)
