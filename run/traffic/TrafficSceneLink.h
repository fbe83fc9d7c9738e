#pragma once
// What the traffic reads of the run scene around it. The run controller (GamePlay) owns
// these values; the traffic only reads them, so it works in any scene, with or without a
// run controller.
#include <functional>

#include "progress/ModeType.h"

struct TrafficSceneLink {
    // GamePlay.openAiCarLight of the run scene: whether traffic cars show their turn and
    // brake lights when they are placed on the road. GamePlay sets it at scene start to
    // read its own setting through a weak handle, so a finished scene reads false:
    //     TrafficSceneLink::openAiCarLight = [self = Ref<GamePlay>(this)] {
    //         return self && self->openAiCarLight; };
    // Empty (no GamePlay): the lights stay hidden.
    static inline std::function<bool()> openAiCarLight;

    static bool OpenAiCarLight() { return openAiCarLight && openAiCarLight(); }

    // The current map's mode; One when there is no catalogue (tools, bare test scenes).
    static ::ModeType CurrentMode();
};
