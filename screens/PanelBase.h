#pragma once
// The base of every screen: PanelBase<T> with T the screen's own class. Other screens and
// the run reach the live screen of a class as PanelBase<T>::Instance without searching
// the scene. The handle belongs to the scene that holds the screen: it is set when the
// screen wakes, names the one created last, and reads null once that one is destroyed
// with its scene.
//
//   class PauseViewPresenter : public PanelBase<PauseViewPresenter> {
//   protected:
//       void Awake() override {
//           PanelBase::Awake();                       // Instance first
//           RegisterBtn(btnResume, [this] { ResumeGame(); });
//       }
//   };
#include "platform/core/Object.h"
#include "screens/PanelBehaviour.h"

template <class T>
class PanelBase : public PanelBehaviour {
public:
    static inline Ref<T> Instance;

protected:
    // Runs when the panel's object wakes, before any Start. Screens that override it call
    // this first, then bind their buttons.
    void Awake() override { Instance = Ref<T>(GetComponent<T>()); }
};
