#include "run/triggers/FristTs.h"

#include "platform/core/Engine.h"
#include "run/controller/RunScreenLinks.h"

void FristTs::Start() {
    Ref<FristTs> self = this;
    if (btnOk) btnOk->onClick.AddListener([self] {
        if (self) self->Close();
    });
    if (PauseLink::current) PauseLink::current->Pause();
}

void FristTs::Close() {
    Destroy(gameObject());
    // The panel is gone by the time the countdown ends: the resume must not need it.
    if (PauseLink::current) PauseLink::current->ShowCountdown([] {
        if (PauseLink::current) PauseLink::current->Resume();
    });
}
