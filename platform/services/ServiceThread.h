#pragma once
// The stand-ins' background thread. Outside SDKs answer their asynchronous calls from their
// own threads, so ours do too: callers must move the answer to the main thread themselves.
#include <functional>

class ServiceThread {
public:
    // Runs `job` on the background thread after every job posted before it.
    static void Post(std::function<void()> job);
    // No job is waiting or running (any thread). Whatever a finished job handed on, to the
    // main thread or elsewhere, was handed on before this turns true.
    static bool Idle();
};
