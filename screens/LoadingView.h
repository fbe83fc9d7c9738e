#pragma once
// The run scene's loading overlay, put up while leaving a run for the garage so the frozen
// road does not sit on screen during the scene change.
#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"

class Transform;

class LoadingView : public MonoBehaviour {
public:
    // The overlay of the run scene: the one created last.
    static inline Ref<LoadingView> Instance;

    Ref<GameObject> LoadingViewObj;   // scene data: the overlay

    void Show();
    void Hide();

protected:
    void Awake() override;
};

// The overlay under `canvas`, hidden: a dark cover with a "LOADING..." line.
LoadingView* BuildLoadingView(Transform* canvas);
