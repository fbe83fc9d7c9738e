/*
 * Keeps the producers sorted by order and runs them all into one shared list. Build clears that
 * list first, so the reference it returns holds a frame only until the next Build.
 */
#include <algorithm>
#include <map>

#include "platform/render/DrawList2D.h"

namespace {
struct LayerState {
    std::multimap<int, std::pair<int, Layers2D::Producer>> producers;
    int nextId = 1;
    DrawList2D list;
};
LayerState& L() {
    static LayerState s;
    return s;
}
}  // namespace

int Layers2D::Add(int order, Producer producer) {
    int id = L().nextId++;
    L().producers.emplace(order, std::make_pair(id, std::move(producer)));
    return id;
}

void Layers2D::Remove(int id) {
    auto& p = L().producers;
    for (auto it = p.begin(); it != p.end(); ++it)
        if (it->second.first == id) {
            p.erase(it);
            return;
        }
}

DrawList2D& Layers2D::Build() {
    auto& s = L();
    s.list.Clear();
    // A layer removed during the loop still draws this frame; one added waits for the next Build.
    auto copy = s.producers;   // a producer may add or remove layers
    for (auto& [order, entry] : copy) entry.second(s.list);
    return s.list;
}

DrawList2D& Layers2D::last() { return L().list; }
