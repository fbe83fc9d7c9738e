#pragma once
// The player's notices: that progress cannot be saved (a full disk, a save file held by
// another program, a second window on the same profile), raised once by the stored
// preferences (PlayerPrefs::TakeNotice), and what a phone's system sheets would have shown
// on a desktop (a share copied to the clipboard, the address of a page that cannot be
// opened: Application::TakeNotice). This overlay, kept across scenes above every screen,
// shows each for a few seconds of real time. Taps pass through it.
#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"

class Text;

class SaveNotice : public MonoBehaviour {
public:
    static constexpr float kShowSeconds = 6.0f;   // real seconds a notice stays up

    // The overlay, built on first call and kept for the process.
    static SaveNotice* Ensure();

    Ref<GameObject> box;   // the dark strip holding the text; shown while a notice is up
    Ref<Text> text;        // the notice's wording

    // Takes a waiting notice and shows it; hides the strip once its time is up.
    void Update() override;
    bool Showing() const;

private:
    float shownFor_ = 0.0f;   // real seconds the current notice has been up
};
