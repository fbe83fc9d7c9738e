#pragma once
// One OpenAL buffer per clip, uploaded on first play and freed once nobody holds the
// clip any more. A clip changed with SetData after its first play keeps sounding as
// it was uploaded.
#include <cstddef>
#include <map>
#include <memory>

#include "platform/audio/AudioClip.h"

class OpenALBufferCache {
public:
    OpenALBufferCache() = default;
    ~OpenALBufferCache();
    OpenALBufferCache(const OpenALBufferCache&) = delete;
    OpenALBufferCache& operator=(const OpenALBufferCache&) = delete;

    // The clip's buffer id; 0 for an empty clip or when the upload failed.
    unsigned Get(const std::shared_ptr<const AudioClip>& clip);
    // Frees the buffers of clips that are gone. Sources hold their clip for as long as
    // a buffer is attached, so none of these is still in use.
    void Collect();
    size_t size() const { return entries_.size(); }

private:
    struct Entry {
        std::weak_ptr<const AudioClip> clip;
        unsigned buffer = 0;
    };
    std::map<const AudioClip*, Entry> entries_;
};
