#pragma once
// The host layer's messages to scene objects: a text argument sent to a named method of a
// named object. Sends may come from any thread; they are delivered on the main loop, at
// the start of the next frame's input phase, to the active object of that name.
#include <functional>
#include <string>

#include "platform/core/GameObject.h"

class HostMessages {
public:
    using Handler = std::function<void(const std::string&)>;
    // The object answers `method`; the handler lives as long as the object.
    static void Listen(GameObject* receiver, const std::string& method, Handler handler);
    static void Send(const std::string& objectName, const std::string& method, const std::string& argument);
    // Delivers every queued message now (the engine module calls it; tests may too).
    static void Deliver();
    static void Install();
};
