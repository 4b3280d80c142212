/* pthread.h for the web build: emscripten's lacks pthread_getname_np. The page runs on one thread that
   has no name, so the answer is always "not supported" with an empty name. */
#pragma once
#include_next <pthread.h>
#include <errno.h>
#include <stddef.h>

static inline int pthread_getname_np(pthread_t thread, char* name, size_t length) {
    (void)thread;
    if (name && length > 0) name[0] = '\0';
    return ENOSYS;
}
