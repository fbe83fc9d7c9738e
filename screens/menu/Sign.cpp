/*
 * Runs the daily sign-in from a count and a last moment kept in Prefs. Init loads them and must
 * come before ShowSign, which draws the tiles and either offers the button or starts UpdateTime to
 * wait for the next day. A click stores the new state, redraws and hides the panel, then reports
 * the day through `onSigned`.
 */
#include "screens/menu/Sign.h"

#include <string>

#include "platform/core/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "progress/Prefs.h"
#include "screens/anim/UIAnimation.h"

namespace {
constexpr float kFlipSeconds = 0.2f;   // each tile's turn, and the delay between two tiles

void Show(const Ref<Image>& img, bool show) {
    if (img) img->gameObject()->SetActive(show);
}
}  // namespace

// Day and month alone would also match a year later, so the gap in days is checked too: signed on
// 16 April 2018, the same date in 2019 is 365 days on and does not count as today.
bool Sign::SignedToday(const DateTime& now) const {
    return now.DaysSince(lastSign) <= 1 && now.day == lastSign.day && now.month == lastSign.month;
}

void Sign::Init() {
    lastSign = DateTime{Prefs::GetInt(Year_STR, kNeverSigned.year),     Prefs::GetInt(Month_STR, kNeverSigned.month),
                        Prefs::GetInt(Day_STR, kNeverSigned.day),       Prefs::GetInt(Hour_STR, kNeverSigned.hour),
                        Prefs::GetInt(Minute_STR, kNeverSigned.minute), Prefs::GetInt(Second_STR, kNeverSigned.second)};
    // A stored moment that is no date at all (a damaged save) counts as never signed.
    if (!DateTime::Parse(lastSign.ToString(), lastSign)) lastSign = kNeverSigned;
    signNum = Prefs::GetInt(SIGNNUM, 0);
    // Bound once: a second Init must not make one click sign twice.
    if (!bound_) {
        bound_ = true;
        if (btnSign) btnSign->onClick.AddListener([this] { OnBtnSignClick(); });
        if (btnClose) btnClose->onClick.AddListener([this] { OnBtnCloseClick(); });
    }
    gameObject()->SetActive(false);
    // Signing is open while the count is 0 to 6 and today has not been used.
    canSign = signNum <= kDays - 1 && !SignedToday(DateTime::Now());
}

void Sign::ShowSign() {
    gameObject()->SetActive(true);
    // A wait left from an earlier opening is stopped first, so two never run side by side.
    if (updateTime_) StopCoroutine(updateTime_);
    updateTime_ = Coroutine();
    if (btnSign) btnSign->gameObject()->SetActive(false);
    UIAnimation* anim = UIAnimation::Instance.get();
    for (int32_t i = 0; i < kDays; ++i) {
        const Ref<Image>& mark = Geteds[static_cast<size_t>(i)];
        Transform* tile = mark ? mark->transform()->parent() : nullptr;
        // Tiles start edge-on and turn to face the player. Tile i waits i × 0.2 s, so the seventh
        // starts at 1.2 s and is done at 1.4 s.
        if (anim && tile)
            anim->TransfromRatote(tile, {0, -90, 0}, {0, 0, 0}, kFlipSeconds, static_cast<float>(i) * kFlipSeconds);
    }
    RefreshTiles();
    // After a full run the button stays hidden and no wait is started.
    if (signNum > kDays - 1) return;
    if (DateTime::Now().DaysSince(lastSign) >= 1) {
        if (btnSign) btnSign->gameObject()->SetActive(true);
    } else {
        // With less than a day counted, UpdateTime decides by the calendar: it shows the button
        // once the date is no longer that of `lastSign`, without waiting if that is already so.
        updateTime_ = StartCoroutine(UpdateTime());
    }
}

void Sign::OnBtnCloseClick() {
    if (updateTime_) StopCoroutine(updateTime_);
    updateTime_ = Coroutine();
    gameObject()->SetActive(false);
}

Routine Sign::UpdateTime() {
    while (SignedToday(DateTime::Now())) {
        auto second = WaitForSecondsRealtime(1.0f);
        co_await second;
    }
    // A new day: today's tile is uncovered with the button.
    canSign = signNum < kDays;
    RefreshTiles();
    if (btnSign) btnSign->gameObject()->SetActive(true);
}

// The state is written and flushed before `onSigned` runs, so its handler finds the sign-in
// already recorded and the panel hidden.
void Sign::GetArardAndUplastSign() {
    if (signNum > kDays - 1) return;   // the run is complete: there is no eighth day
    lastSign = DateTime::Now();
    signNum += 1;
    Prefs::SetInt(SIGNNUM, signNum);
    Prefs::SetInt(Year_STR, lastSign.year);
    Prefs::SetInt(Month_STR, lastSign.month);
    Prefs::SetInt(Day_STR, lastSign.day);
    Prefs::SetInt(Hour_STR, lastSign.hour);
    Prefs::SetInt(Minute_STR, lastSign.minute);
    Prefs::SetInt(Second_STR, lastSign.second);
    Prefs::Flush();
    // `lastSign` is compared with itself here, so this comes out false and the next tile is drawn
    // covered.
    canSign = signNum < kDays && !SignedToday(lastSign);
    RefreshTiles();
    if (btnSign) btnSign->gameObject()->SetActive(false);
    gameObject()->SetActive(false);
    if (onSigned) onSigned(signNum);
}

// Tiles below `signNum` show the collected mark, and the next one is uncovered only while
// `canSign` holds. With `signNum` 2 and `canSign` true, days 1 and 2 are marked, day 3 is open and
// days 4 to 7 are covered. `canSign` must therefore be up to date before the call.
void Sign::RefreshTiles() {
    for (int32_t i = 0; i < kDays; ++i) {
        Show(Geteds[static_cast<size_t>(i)], i < signNum);
        Show(Locked[static_cast<size_t>(i)], i >= signNum && !(i == signNum && canSign));
    }
    if (!txtHint) return;
    if (signNum >= kDays)
        txtHint->text("All seven days collected. Well driven!");
    else if (canSign)
        txtHint->text("Sign in today for day " + std::to_string(signNum + 1) + "'s coins.");
    else
        txtHint->text("Signed for today: day " + std::to_string(signNum + 1) + " opens at midnight.");
}
