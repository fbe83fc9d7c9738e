/*
 * Keeps one ordered list of matching components per type. Of builds a list by a full scan on first
 * request; from then on Added and Sweep keep it current.
 */
#include "platform/core/ComponentIndex.h"

#include <algorithm>

#include "platform/core/GameObject.h"

const std::vector<ComponentIndex::Entry>& ComponentIndex::Of(Cast cast,
                                                             const std::vector<std::unique_ptr<GameObject>>& objects) {
    for (List& l : lists_)
        if (l.cast == cast) return l.entries;
    // A new list may move the others, so a reference returned earlier holds only until another
    // type is first asked for.
    List& list = lists_.emplace_back(List{cast, {}});
    for (const auto& go : objects)
        for (const auto& c : go->components())
            if (void* typed = cast(c.get())) list.entries.push_back({c.get(), typed});
    return list.entries;
}

void ComponentIndex::Added(Component* c) {
    const uint64_t object = c->gameObject()->instanceId();
    for (List& l : lists_) {
        void* typed = l.cast(c);
        if (!typed) continue;
        // Usually the newest object: search from the back. Components of the same object
        // already listed come first, as `c` is its last.
        auto at = l.entries.end();
        while (at != l.entries.begin() && std::prev(at)->component->gameObject()->instanceId() > object) --at;
        // With entries from objects 3, 5 and 9, a new component of object 5 goes just before that
        // of 9.
        l.entries.insert(at, {c, typed});
    }
}

void ComponentIndex::Sweep() {
    for (List& l : lists_) std::erase_if(l.entries, [](const Entry& e) { return !e.component->alive(); });
}

void ComponentIndex::Clear() {
    // The emptied lists stay registered, so Of will not rescan for them; Added must refill them.
    for (List& l : lists_) l.entries.clear();
}
