#pragma once
// The lock of one map tile opening, like a roller door: the lower half rolls away and the
// upper half settles into a 33.3-unit banner over the top of the picture, in half a second
// of game time. It sits on the parent of the tile's lock overlay; the map page opens the
// door at once for a map that is already open, and starts it when a map is bought.
#include "platform/core/Behaviour.h"
#include "platform/core/Object.h"
#include "platform/math/Vector2.h"

class RectTransform;

class MapUnLockAni : public MonoBehaviour {
public:
    // Height the upper half ends at: the name banner of an open map.
    static constexpr float kOpenHeight = 33.3f;

    Ref<RectTransform> UpRectTransform;     // scene data: the upper half of the lock graphic
    Ref<RectTransform> DownRectTransform;   // scene data: the lower half
    bool show = false;                      // the door is opening
    float timer = 0;                        // twice the game seconds since Show; never reset
    Vector2 tempUp;                         // the halves' sizes when the tile started
    Vector2 tempDown;

    void Show() { show = true; }

    void Start() override;
    void Update() override;
};
