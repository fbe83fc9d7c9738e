#pragma once
// The rate prompt the results page may put up: rating opens the store's rating page and
// is remembered, so the prompt is never offered again; closing it only removes it.
#include "platform/core/Behaviour.h"
#include "platform/core/Object.h"

class Button;

class RatePanel : public MonoBehaviour {
public:
    Ref<Button> btnRate;    // scene data
    Ref<Button> btnCanel;   // scene data

protected:
    void Awake() override;

private:
    void OnBtnRateClick();
    void OnBtnCanelClick();
};
