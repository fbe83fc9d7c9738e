/*
 * Lends a fixed set of sources to callers identified by an owner pointer, which is compared but
 * never dereferenced. Play takes a slot, and Apply, Hold, Stop and Count then reach that owner's
 * one-shots by scanning the slots. A slot holds its clip until Release, which keeps the attached
 * buffer from being collected.
 */
#include "platform/audio/OpenALOneShotPool.h"

#include <algorithm>

// At least one slot, as Free has to return one.
OpenALOneShotPool::OpenALOneShotPool(int size) : slots_(static_cast<size_t>(std::max(1, size))) {}

void OpenALOneShotPool::Release(Slot& slot) {
    // Detach the buffer before dropping the clip, as this slot may be its last holder.
    slot.source.Stop();
    slot.owner = nullptr;
    slot.clip.reset();
}

OpenALOneShotPool::Slot& OpenALOneShotPool::Free() {
    for (Slot& s : slots_)
        if (!s.owner || !s.source.active()) return s;
    // All are busy: with start numbers 4, 2 and 3, the slot numbered 2 is cut off.
    return *std::min_element(slots_.begin(), slots_.end(),
                             [](const Slot& a, const Slot& b) { return a.started < b.started; });
}

void OpenALOneShotPool::Play(const void* owner, std::shared_ptr<const AudioClip> clip, unsigned buffer,
                             float volumeScale, const VoiceSettings& settings, bool held) {
    if (!buffer) return;
    Slot& slot = Free();
    Release(slot);
    slot.owner = owner;
    slot.clip = std::move(clip);
    slot.volumeScale = volumeScale;
    slot.started = next_++;
    // Settings go in before Start, so the sound begins with the right gain and place.
    slot.source.Apply(settings, volumeScale, false);
    slot.source.Start(buffer, 0.0, held);
}

void OpenALOneShotPool::Apply(const void* owner, const VoiceSettings& settings) {
    for (Slot& s : slots_)
        if (s.owner == owner) s.source.Apply(settings, s.volumeScale, false);
}

void OpenALOneShotPool::Hold(const void* owner, bool held) {
    for (Slot& s : slots_)
        if (s.owner == owner) s.source.Hold(held);
}

void OpenALOneShotPool::Stop(const void* owner) {
    for (Slot& s : slots_)
        if (s.owner == owner) Release(s);
}

int OpenALOneShotPool::Count(const void* owner) const {
    return static_cast<int>(std::count_if(slots_.begin(), slots_.end(),
                                          [owner](const Slot& s) { return s.owner == owner && s.source.active(); }));
}

void OpenALOneShotPool::Reclaim() {
    for (Slot& s : slots_)
        if (s.owner && !s.source.active()) Release(s);
}
