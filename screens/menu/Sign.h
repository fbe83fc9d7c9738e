#pragma once
// The daily sign-in: seven tiles, one per day of a run of sign-ins. The player signs once
// per calendar day (local time); signing records the count and the moment, hides the panel
// and tells `onSigned`, whose owner grants whatever the day is worth (the panel grants
// nothing itself). While the panel is open after a sign-in, its sign button comes back at
// local midnight. After the seventh sign-in the panel stays complete for good.
//
// The scene binds Init (once, when its menu starts) and ShowSign (to a button).
#include <array>
#include <cstdint>
#include <functional>

#include "platform/core/Behaviour.h"
#include "platform/core/DateTime.h"
#include "platform/core/GameObject.h"
#include "platform/core/Routine.h"

class Button;
class Image;
class Text;

class Sign : public MonoBehaviour {
public:
    static constexpr int32_t kDays = 7;
    // Stored ints: the count and the six parts of the last sign-in's moment.
    static constexpr const char* SIGNNUM = "SIGNNUM";
    static constexpr const char* Year_STR = "Year_STR";
    static constexpr const char* Month_STR = "Month_STR";
    static constexpr const char* Day_STR = "Day_STR";
    static constexpr const char* Hour_STR = "Hour_STR";
    static constexpr const char* Minute_STR = "Minute_STR";
    static constexpr const char* Second_STR = "Second_STR";
    // What a first start reads: a last sign-in long ago, so a new player can sign at once.
    static constexpr DateTime kNeverSigned{2018, 4, 16, 10, 30, 5};

    int32_t signNum = 0;   // sign-ins so far, 0 … 7
    DateTime lastSign;     // moment of the last sign-in (local)
    bool canSign = false;  // a sign-in is possible now
    Ref<Button> btnSign;   // scene data: sign today
    Ref<Button> btnClose;  // scene data
    // Scene data, one per day: the collected mark, and the cover while not yet signed. The
    // parent of each collected mark is the day's tile.
    std::array<Ref<Image>, kDays> Geteds;
    std::array<Ref<Image>, kDays> Locked;
    // Scene data, optional: a line under the title saying where the run stands.
    Ref<Text> txtHint;
    // Run once after each sign-in with the day just signed (1 … 7).
    std::function<void(int32_t day)> onSigned;

    // Loads the stored state, binds the two buttons, hides the panel, works out canSign.
    void Init();
    // Opens the panel: the tiles flip in one after another.
    void ShowSign();
    void OnBtnSignClick() { GetArardAndUplastSign(); }
    void OnBtnCloseClick();

    // The player has signed on today's calendar day (at `now`).
    bool SignedToday(const DateTime& now) const;

private:
    void GetArardAndUplastSign();
    void RefreshTiles();
    // Waits, a second at a time, for the calendar day to change, then shows the button.
    Routine UpdateTime();
    Coroutine updateTime_;
    bool bound_ = false;   // the two buttons are bound
};
