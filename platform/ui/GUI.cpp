/*
 * Immediate-mode widgets: each call records a command and, for buttons, answers at once whether it
 * was clicked. BeginFrame() empties the last frame's commands and turns pointer events into
 * finished presses, which must happen before the widgets are called; Clicked() compares those
 * presses with the widget's rect. Draw() later replays the commands in call order, so later
 * widgets cover earlier ones. All of it shares one GuiState, in GUI coordinates with y running
 * down from the top of the screen.
 */
#include "platform/ui/GUI.h"

#include <algorithm>
#include <map>
#include <utility>

#include "platform/core/Application.h"
#include "platform/input/Input.h"
#include "platform/render/DrawList2D.h"
#include "platform/ui/Font.h"
#include "platform/ui/TextGenerator.h"
#include "platform/ui/UiMesh.h"

namespace {
struct Press {
    Vector2 down, up;
};

struct GuiState {
    // Recorded during OnGUI; drawn by the layer producer, which the renderer runs after
    // every OnGUI of the frame, so the commands are this frame's.
    std::vector<GuiCommand> recorded;
    std::map<int, Vector2> open;   // presses still down, by pointer, in GUI coordinates
    std::vector<Press> presses;    // presses that ended this frame
    // The current tint, copied into each command as it is recorded, so a change affects only later
    // widgets.
    Color color = Color::white();
    int layer = 0;
};
GuiState& G() {
    static GuiState s;
    return s;
}

// On a screen 720 high, y 700 from the bottom becomes 20 from the top.
Vector2 ToGui(Vector2 screen) { return {screen.x, static_cast<float>(Screen::height()) - screen.y}; }

void Record(GuiCommand::Kind kind, const Rect& r, std::string text, std::shared_ptr<Texture2D> texture,
            const GUIStyle& style) {
    G().recorded.push_back({kind, r, std::move(text), std::move(texture), style, G().color});
}

void DrawText(DrawList2D& list, const GuiCommand& c) {
    if (c.text.empty()) return;
    TextGenerationSettings s;
    s.font = Font::Default(c.style.fontStyle);
    s.fontSize = static_cast<float>(c.style.fontSize);
    s.alignment = c.style.alignment;
    s.horizontalOverflow = c.style.wordWrap ? HorizontalWrapMode::Wrap : HorizontalWrapMode::Overflow;
    s.verticalOverflow = VerticalWrapMode::Overflow;
    TextGenerator gen;
    // Laid out y up in a rect at the origin, then flipped into the GUI's y-down rect.
    gen.Populate(c.text, s, {0, 0, c.rect.width, c.rect.height});
    UiMesh mesh;
    gen.AppendTo(mesh, c.style.textColor);
    // For a rect at y 100 and 30 high, a point at the layout's top, 30, lands on 100 and one at
    // its bottom, 0, on 130.
    mesh.Emit(list, [&](Vector2 p) { return Vector2{c.rect.x + p.x, c.rect.y + c.rect.height - p.y}; }, c.color);
}
}  // namespace

void GUI::DrawTexture(const Rect& r, std::shared_ptr<Texture2D> image) {
    Record(GuiCommand::Kind::Texture, r, "", std::move(image), GUIStyle::label());
}

void GUI::Label(const Rect& r, const std::string& text, const GUIStyle& style) {
    Record(GuiCommand::Kind::Label, r, text, nullptr, style);
}

bool GUI::Button(const Rect& r, const std::string& text, const GUIStyle& style) {
    Record(GuiCommand::Kind::Button, r, text, nullptr, style);
    return Clicked(r);
}

bool GUI::Button(const Rect& r, std::shared_ptr<Texture2D> image, const GUIStyle& style) {
    Record(GuiCommand::Kind::Button, r, "", std::move(image), style);
    return Clicked(r);
}

void GUI::Box(const Rect& r, const std::string& text, const GUIStyle& style) {
    Record(GuiCommand::Kind::Box, r, text, nullptr, style);
}

Color GUI::color() { return G().color; }
void GUI::color(Color c) { G().color = c; }

const std::vector<GuiCommand>& GUI::recorded() { return G().recorded; }

// A press must both start and end inside the rect, so dragging off a button before letting go
// cancels the click.
bool GUI::Clicked(const Rect& r) {
    return std::any_of(G().presses.begin(), G().presses.end(),
                       [&](const Press& p) { return r.Contains(p.down) && r.Contains(p.up); });
}

void GUI::Install() {
    // The stored layer keeps a second call from adding another; Reset() leaves it in place.
    if (!G().layer) G().layer = Layers2D::Add(kLayerOrder, [](DrawList2D& list) { Draw(list); });
}

void GUI::BeginFrame() {
    auto& g = G();
    g.recorded.clear();
    // The open presses are not cleared with these, as a press may last for many frames before its
    // release.
    g.presses.clear();
    g.color = Color::white();
    for (const PointerEvent& e : Input::pointerEvents()) {
        Vector2 p = ToGui(e.position);
        if (e.type == PointerEvent::Type::Down) {
            g.open[e.pointerId] = p;
        } else if (e.type == PointerEvent::Type::Up) {
            auto it = g.open.find(e.pointerId);
            // A release whose press is not on record, such as after Reset(), is no click.
            if (it == g.open.end()) continue;
            g.presses.push_back({it->second, p});
            g.open.erase(it);
        }
    }
}

// Leaves the commands alone, since Draw() has yet to read them.
void GUI::EndFrame() {}

void GUI::Reset() {
    auto& g = G();
    g.recorded.clear();
    g.open.clear();
    g.presses.clear();
    g.color = Color::white();
}

void GUI::Draw(DrawList2D& list) {
    for (const GuiCommand& c : G().recorded) {
        // Labels and plain textures get no background, whatever their style says.
        if (c.style.background.a > 0 && c.kind != GuiCommand::Kind::Texture && c.kind != GuiCommand::Kind::Label)
            list.AddQuad(c.rect, {0, 0, 1, 1}, c.style.background * c.color);
        if (c.texture) list.AddQuad(c.rect, {0, 0, 1, 1}, c.color, c.texture);
        DrawText(list, c);
    }
}
