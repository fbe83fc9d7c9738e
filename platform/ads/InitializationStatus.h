/*
 * Collects adapter states by class name, to be handed to the start-up callback.
 */
#pragma once
// What initialisation found: the state of each mediation adapter.
#include <map>
#include <string>

struct AdapterStatus {
    enum class State { NotReady = 0, Ready = 1 };
    State InitializationState = State::Ready;
    std::string Description;
    int Latency = 0;   // milliseconds
};

class InitializationStatus {
public:
    // Returns a copy, so a caller may keep or change it without touching this status.
    std::map<std::string, AdapterStatus> getAdapterStatusMap() const { return adapters_; }
    // A second status for the same adapter replaces the first.
    void Add(const std::string& adapterClassName, AdapterStatus status) { adapters_[adapterClassName] = status; }

private:
    std::map<std::string, AdapterStatus> adapters_;
};
