#pragma once
// The widget tree of the not-enough-coins window, for the 854 × 480 phone layout: a
// dimmed popup with its wording, a free-coins button and a close button, and the toast
// group the popup hides. Init is the caller's (the garage screen's, when it wakes).
class MessageWindow;
class Transform;

class MessageWindowLayout {
public:
    static MessageWindow* Build(Transform* canvas);
};
