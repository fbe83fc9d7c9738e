#pragma once
// The life of each pointer: what it is over, which object took its press, and when that
// object gets its drag, up and click. The object that takes a press keeps the pointer:
// its drags and its up reach it wherever the pointer goes, and it is clicked only when
// the pointer comes up over it again. A drag begins once the pointer has moved the drag
// threshold from where it was pressed (at once for handlers that turn the threshold off).
#include <map>

#include "platform/ui/PointerEventData.h"

class PointerRouter {
public:
    static constexpr int kMouse = -1;

    // `hit` is what is under the pointer (or, for virtual controls, the pressed widget).
    void Down(int pointerId, Vector2 position, const RaycastResult& hit);
    void Move(int pointerId, Vector2 position, const RaycastResult& hit);
    void Up(int pointerId, Vector2 position, const RaycastResult& hit);
    // Ends a press with an up but no click.
    void Cancel(int pointerId);

    // The pointer's state while it is known (the mouse always, fingers while down).
    const PointerEventData* Find(int pointerId) const;
    void Clear() { pointers_.clear(); }

    int dragThreshold() const { return dragThreshold_; }
    void dragThreshold(int px) { dragThreshold_ = px < 0 ? 0 : px; }

private:
    PointerEventData& State(int pointerId);
    void Hover(PointerEventData& d, GameObject* over);
    void Release(PointerEventData& d, GameObject* over, bool allowClick);

    std::map<int, PointerEventData> pointers_;
    int dragThreshold_ = 10;
};
