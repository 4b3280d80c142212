#pragma once
// Which device family this build is for: GELATOWER_ANDROID, GELATOWER_IOS and GELATOWER_WEB (the web page)
// are 1 on those targets and 0 elsewhere (desktops and tests). Code that differs by target tests these, never the compilers' own macros.

#if defined(__APPLE__)
#include <TargetConditionals.h>
#endif

#if defined(__ANDROID__)
#define GELATOWER_ANDROID 1
#else
#define GELATOWER_ANDROID 0
#endif

#if defined(__APPLE__) && TARGET_OS_IPHONE
#define GELATOWER_IOS 1
#else
#define GELATOWER_IOS 0
#endif

#if defined(__EMSCRIPTEN__)
#define GELATOWER_WEB 1
#else
#define GELATOWER_WEB 0
#endif
