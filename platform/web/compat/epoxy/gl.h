// The web build's stand-in for libepoxy, which has no web form: GL comes from the GLES 3 headers (WebGL 2
// through emscripten), and the two questions the window asks of the context are answered here.
#pragma once

#include <GLES3/gl3.h>

#include <cstdio>

// The context's version as epoxy gives it: 30 for "OpenGL ES 3.0 (WebGL 2.0 ...)"; 0 when unreadable.
inline int epoxy_gl_version() {
    const char* text = reinterpret_cast<const char*>(glGetString(GL_VERSION));
    int major = 0, minor = 0;
    if (!text || std::sscanf(text, "OpenGL ES %d.%d", &major, &minor) != 2) return 0;
    return major * 10 + minor;
}

// WebGL is always GLES.
inline bool epoxy_is_desktop_gl() {
    return false;
}
