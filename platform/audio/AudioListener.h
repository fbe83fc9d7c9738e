#pragma once
// The ear of the scene: spatial sources are placed and attenuated relative to the
// active listener's transform. The master volume and the global pause are static, as
// they belong to the whole game rather than to one listener.
#include <vector>

#include "platform/core/Component.h"

class AudioListener : public Component {
public:
    AudioListener();
    ~AudioListener() override;
    AudioListener(const AudioListener&) = delete;
    AudioListener& operator=(const AudioListener&) = delete;

    // Master volume 0..1 over every source.
    static float volume();
    static void volume(float value);
    // Holds every source and one-shot in place until set back to false.
    static bool pause();
    static void pause(bool paused);

    // The listener in charge: the first active and enabled one, or null.
    static AudioListener* current();
};
