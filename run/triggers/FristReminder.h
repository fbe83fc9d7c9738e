#pragma once
// The controls reminder of the very first run: two pages (how to steer, then the buttons),
// each with its OK. The pause screen makes it at the start of the run and pauses the run;
// the last OK closes it and the run goes on at once, with no countdown.
#include "platform/core/Behaviour.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"

class FristReminder : public Behaviour {
public:
    // --- scene data ---
    Ref<Button> btnInputOk, btnControlOk;
    Ref<Image> imgReminderInput, imgReminderControl;

    bool showInput = false;
    bool showControl = false;

    void Awake() override;
    void Start() override;

    void ShowInput();
    void ShowControl();
    void Close();

private:
    void ShowPage(bool input);
};
