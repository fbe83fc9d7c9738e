/*
 * Draws the collected log text as one wrapped label, taking the screen size afresh on each GUI
 * call.
 */
#include "bridge/LogsQb.h"

#include "platform/core/Application.h"
#include "platform/math/Rect.h"
#include "platform/ui/GUI.h"

void LogsQb::OnGUI() {
    GUIStyle style = GUIStyle::label();
    style.wordWrap = true;
    GUI::Label(Rect(0.0f, 0.0f, static_cast<float>(Screen::width()), static_cast<float>(Screen::height())), logText,
               style);
}
