/*
 * Counts game time while active and zeroes the count before switching off, so the next showing
 * gets its full length.
 */
#include "screens/anim/CoinPartic.h"

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"

void CoinPartic::Update() {
    timer += Time::deltaTime();
    if (timer > 1.0f) {
        timer = 0;
        gameObject()->SetActive(false);
    }
}
