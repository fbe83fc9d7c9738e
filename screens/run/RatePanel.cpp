/*
 * Wires both buttons to handlers that destroy the whole prompt object; the rating answer alone
 * also goes to GameManager and, if there is one, to PlayerManager.
 */
#include "screens/run/RatePanel.h"

#include "bridge/GameManager.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "progress/PlayerManager.h"
#include "common/MusicName.h"
#include "screens/UiSound.h"

void RatePanel::Awake() {
    Ref<RatePanel> self(this);
    // Both listeners test their Ref, so a click on a panel already gone does nothing.
    if (btnRate) btnRate->onClick.AddListener([self] {
        if (self) self->OnBtnRateClick();
    });
    if (btnCanel) btnCanel->onClick.AddListener([self] {
        if (self) self->OnBtnCanelClick();
    });
}

void RatePanel::OnBtnRateClick() {
    GameManager::RateGame();
    Destroy(gameObject());
    if (PlayerManager* player = PlayerManager::Instance) player->RateShowed(true);
}

void RatePanel::OnBtnCanelClick() {
    Destroy(gameObject());
    UiSound::Play(MusicName::ButtonClick);
}
