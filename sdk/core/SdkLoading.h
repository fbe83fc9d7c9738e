#pragma once
// The full-screen loading overlay shown while the user waits for a full-screen advertisement.
// It says "Loading..." for its count-down (real time), then shows the time-out tips, if any;
// two seconds after the count-down it closes itself and runs its time-out action. From the
// end of the count-down a tap closes it early and runs the action. The action runs once.
//
// Made from the resource template "SdkLoading" on first Show (the SDK registers a default
// one unless the game has its own) and kept across scene loads.
#include <functional>
#include <optional>
#include <string>

#include "platform/core/Behaviour.h"
#include "platform/core/Object.h"

class Text;

class SdkLoading : public Behaviour {
public:
    static constexpr const char* kTemplate = "SdkLoading";

    static void Show(const std::optional<std::string>& timeOutTips, float timeIndex,
                     std::function<void()> timeOutAction);
    static void Hide();
    static bool IsHide();
    // A tap on the overlay: once the count-down has run out, closes it and runs the action.
    static void ClickHide();
    // The overlay, or null before the first Show.
    static SdkLoading* Instance();
    static void RegisterDefaultTemplate();

    bool IsTimeOut() const { return m_IsTimeOut; }
    // What the overlay says.
    std::string Text() const;

    Ref<Transform> loadAni;       // the spinner
    float timeIndex = 0.0f;       // seconds left of the count-down
    Ref<::Text> txtLoading;

    void Update() override;

protected:
    void Awake() override;

private:
    void SetText(const std::string& text);

    bool m_IsTimeOut = false;
    std::optional<std::string> m_TimeOutTips;
    std::function<void()> m_TimeOutAction;
    uint64_t m_ShowCount = 0;     // an action that shows the overlay again keeps it shown
    static bool m_IsHided;
};
