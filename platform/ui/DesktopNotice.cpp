/*
 * Logs each notice and keeps the latest on one lazily created object, whose Update counts its time
 * down and whose OnGUI draws it until that runs out.
 */
#include "platform/ui/DesktopNotice.h"

#include "platform/core/Application.h"
#include "platform/core/Debug.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/ui/GUI.h"

namespace {
Ref<DesktopNotice>& Live() {
    static Ref<DesktopNotice> live;
    return live;
}
}  // namespace

void DesktopNotice::Install() { Application::SetNoticeHandler([](const std::string& text) { Show(text); }); }

void DesktopNotice::Show(const std::string& text) {
    Debug::Log("Notice: " + text);
    // The reference turns null once the object is destroyed, so the next notice builds a new one.
    if (!Live()) {
        GameObject* go = GameObject::Create("DesktopNotice");
        DontDestroyOnLoad(go);
        Live() = go->AddComponent<DesktopNotice>();
    }
    Live()->text_ = text;
    Live()->left_ = kSeconds;
}

std::string DesktopNotice::current() { return Live() && Live()->left_ > 0.0f ? Live()->text_ : std::string(); }

void DesktopNotice::Update() {
    if (left_ > 0.0f) left_ -= Time::unscaledDeltaTime();
}

void DesktopNotice::OnGUI() {
    if (left_ <= 0.0f) return;
    GUIStyle style = GUIStyle::box();
    style.alignment = TextAnchor::MiddleCenter;
    style.wordWrap = true;
    style.fontSize = 18;
    // Leaves 40 pixels on either side: a 1280-pixel-wide screen gives a 1200-pixel box, its lower
    // edge 40 above the bottom (110 - 70).
    const float width = static_cast<float>(Screen::width()) - 80.0f;
    GUI::Box(Rect(40.0f, static_cast<float>(Screen::height()) - 110.0f, width, 70.0f), text_, style);
}
