/*
 * Carries text messages to scene objects: Send queues them under a lock, and the engine module's
 * Input calls Deliver, which matches each one by object name and method against the listeners.
 * Frames deliver nothing until Install has added the module. A message with no match is dropped
 * with a warning.
 */
#include "platform/android/HostMessages.h"

#include <deque>
#include <map>
#include <mutex>

#include "platform/core/Debug.h"
#include "platform/core/Engine.h"

namespace {
struct Message {
    std::string object, method, argument;
};
struct Listener {
    Ref<GameObject> receiver;
    std::string method;
    HostMessages::Handler handler;
};
struct MessageState {
    // Guards only the queue; listeners are used without it, so Listen must stay on the thread that
    // runs Deliver.
    std::mutex lock;   // Send may run on a host thread
    std::deque<Message> queue;
    std::vector<Listener> listeners;
};
MessageState& M() {
    static MessageState s;
    return s;
}

class HostMessageModule : public EngineModule {
public:
    void Input() override { HostMessages::Deliver(); }
};
}  // namespace

void HostMessages::Listen(GameObject* receiver, const std::string& method, Handler handler) {
    std::erase_if(M().listeners, [](const Listener& l) { return !l.receiver; });
    M().listeners.push_back({receiver, method, std::move(handler)});
}

void HostMessages::Send(const std::string& objectName, const std::string& method, const std::string& argument) {
    std::lock_guard g(M().lock);
    M().queue.push_back({objectName, method, argument});
}

void HostMessages::Deliver() {
    std::unique_lock g(M().lock);
    if (M().queue.empty()) return;   // the usual frame (a std::deque allocates even empty)
    std::deque<Message> due;
    // Handlers run unlocked, since one that calls Send would otherwise block on this mutex; what
    // it sends waits for the next Deliver.
    due.swap(M().queue);
    g.unlock();
    for (const Message& m : due) {
        bool delivered = false;
        auto listeners = M().listeners;   // a handler may add listeners
        for (const Listener& l : listeners) {
            GameObject* go = l.receiver.get();
            // Names are compared at delivery, and every match is called, so two listeners for one
            // object and method both run.
            if (!go || go->name != m.object || l.method != m.method || !go->activeInHierarchy()) continue;
            l.handler(m.argument);
            delivered = true;
        }
        if (!delivered) Debug::LogWarning("HostMessages: no receiver " + m.object + "." + m.method);
    }
}

void HostMessages::Install() {
    static HostMessageModule module;
    Engine::Get().AddModule(&module);
}
