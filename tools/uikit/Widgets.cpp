// Buttons in four states, panels, plates, badges and bar tracks: the kit's sliced pieces.
#include "tools/uikit/Kit.h"
#include "tools/uikit/Palette.h"

namespace uk {
namespace {
using namespace pal;

enum class State { Normal, Pressed, Selected, Disabled };
const char* StateName(State s) {
    switch (s) {
        case State::Normal: return "normal";
        case State::Pressed: return "pressed";
        case State::Selected: return "selected";
        case State::Disabled: return "disabled";
    }
    return "";
}

constexpr float kBtnW = 60, kBtnH = 66, kBtnRadius = 15, kLip = 5;

// A candy button: a darker lip under a glossy face; pressed sinks onto its lip, selected
// wears an ink ring round a white one in a gold glow, disabled is greyed.
void DrawButton(Picture& p, Rgba light, Rgba deep, State state) {
    if (state == State::Disabled) {
        light = kSlate;
        deep = kSlateDeep;
    }
    const float cx = kBtnW * 0.5f, halfW = kBtnW * 0.5f - 6, halfH = (kBtnH - 12 - kLip) * 0.5f;
    const float faceY = 6 + halfH + (state == State::Pressed ? kLip - 1 : 0);
    const Sdf lip = RoundBox({cx, 6 + halfH + kLip}, {halfW, halfH}, kBtnRadius);
    const Sdf face = RoundBox({cx, faceY}, {halfW, halfH}, kBtnRadius);
    if (state == State::Selected) {   // ink round white in a gold glow: it reads on cream, colour and road
        p.Shadow(Grow(Union(lip, face), 4.0f), {0, 0}, 2.5f, WithAlpha(kGold, 0.95f));
        p.Fill(Grow(Union(lip, face), 4.2f), kInk);
        p.Fill(Grow(Union(lip, face), 2.2f), kWhite);
    } else {
        p.Shadow(lip, {0, 2}, 3, kShadow);
    }
    p.Fill(lip, Mix(deep, kInk, 0.25f));
    const Rgba top = state == State::Pressed ? Mix(light, deep, 0.35f) : Mix(light, kWhite, 0.25f);
    const Rgba bottom = state == State::Pressed ? deep : Mix(light, deep, 0.45f);
    p.Fill(face, VerticalGradient(top, bottom, faceY - halfH, faceY + halfH));
    if (state != State::Pressed)   // the gloss on the upper half
        p.Fill(RoundBox({cx, faceY - halfH * 0.45f}, {halfW - 6, halfH * 0.42f}, kBtnRadius - 6),
               WithAlpha(kWhite, 0.22f));
    p.Fill(Stroke(Grow(face, -1.5f), 1.5f), WithAlpha(kWhite, state == State::Disabled ? 0.2f : 0.35f));
}

// The HUD's round controls: a dark translucent disc in a white rim.
void DrawHudRound(Picture& p, State state) {
    const V2 c{p.width() * 0.5f, p.height() * 0.5f};
    const float r = p.width() * 0.5f - 5;
    if (state == State::Selected) p.Shadow(Circle(c, r + 1), {0, 0}, 5, WithAlpha(kGold, 0.95f));
    else p.Shadow(Circle(c, r), {0, 2}, 3, kShadow);
    const Rgba fill = state == State::Pressed ? WithAlpha(kAmber, 0.75f) : WithAlpha(kNight, 0.62f);
    p.Fill(Circle(c, r), fill);
    p.Fill(Circle({c.x, c.y - r * 0.35f}, r * 0.6f), WithAlpha(kWhite, state == State::Pressed ? 0.1f : 0.08f));
    const Rgba rim = state == State::Selected ? kGold : state == State::Disabled ? WithAlpha(kSlate, 0.6f)
                                                                                 : WithAlpha(kWhite, 0.9f);
    p.Fill(Ring(c, r - 1.5f, state == State::Selected ? 4.0f : 2.5f), rim);
}

// A dialog face: a white frame round a warm cream face, in a soft shadow.
void DrawPanel(Picture& p) {
    const V2 c{p.width() * 0.5f, p.height() * 0.5f - 2};
    const V2 half{p.width() * 0.5f - 8, p.height() * 0.5f - 10};
    p.Shadow(RoundBox(c, half, 22), {0, 5}, 6, Hex(0x000000, 0.45f));
    p.Fill(RoundBox(c, half, 22), kWhite);
    p.Fill(RoundBox(c, {half.x - 4, half.y - 4}, 18), VerticalGradient(kCream, Hex(0xFFE8C2), c.y - half.y, c.y + half.y));
}

// A HUD plate: night blue, translucent, with a faint light edge.
void DrawPlate(Picture& p, float alpha) {
    const V2 c{p.width() * 0.5f, p.height() * 0.5f};
    const V2 half{p.width() * 0.5f - 3, p.height() * 0.5f - 3};
    p.Fill(RoundBox(c, half, 12), VerticalGradient(WithAlpha(Hex(0x23335A), alpha), WithAlpha(kNight, alpha),
                                                   c.y - half.y, c.y + half.y));
    p.Fill(Stroke(Grow(RoundBox(c, half, 12), -1), 1.5f), WithAlpha(kWhite, 0.22f));
}

// A pill-shaped badge of one colour with a white edge.
void DrawBadge(Picture& p, Rgba light, Rgba deep) {
    const V2 c{p.width() * 0.5f, p.height() * 0.5f};
    const V2 half{p.width() * 0.5f - 4, p.height() * 0.5f - 5};
    p.Shadow(RoundBox(c, half, half.y), {0, 2}, 3, kShadow);
    p.Fill(RoundBox(c, half, half.y), kWhite);
    p.Fill(RoundBox(c, {half.x - 2.5f, half.y - 2.5f}, half.y - 2.5f),
           VerticalGradient(Mix(light, kWhite, 0.15f), deep, c.y - half.y, c.y + half.y));
}

void DrawTrack(Picture& p) {
    const V2 c{p.width() * 0.5f, p.height() * 0.5f};
    const V2 half{p.width() * 0.5f - 1, p.height() * 0.5f - 1};
    p.Fill(RoundBox(c, half, half.y), WithAlpha(kNight, 0.8f));
    p.Fill(Stroke(RoundBox(c, {half.x - 0.75f, half.y - 0.75f}, half.y - 0.75f), 1.5f), WithAlpha(kWhite, 0.35f));
}

// A bar drawn at the size it is shown (a filled image stretches its whole sprite).
void DrawBar(Picture& p, Rgba light, Rgba deep) {
    const V2 c{p.width() * 0.5f, p.height() * 0.5f};
    const V2 half{p.width() * 0.5f - 1, p.height() * 0.5f - 1};
    p.Fill(RoundBox(c, half, half.y), VerticalGradient(Mix(light, kWhite, 0.45f), deep, c.y - half.y, c.y + half.y));
    p.Fill(RoundBox({c.x, c.y - half.y * 0.4f}, {half.x - half.y * 0.5f, half.y * 0.3f}, half.y * 0.3f),
           WithAlpha(kWhite, 0.35f));
}
}  // namespace

void AddWidgets(std::vector<SpriteDef>& out) {
    struct Style {
        const char* name;
        Rgba light, deep;
    };
    const Style styles[] = {{"amber", kAmber, kAmberDeep}, {"sky", kSky, kSkyDeep},
                            {"go", kGo, kGoDeep},          {"stop", kStop, kStopDeep}};
    for (const Style& st : styles)
        for (State s : {State::Normal, State::Pressed, State::Selected, State::Disabled})
            out.push_back({std::string("btn_") + st.name + "_" + StateName(s), kBtnW, kBtnH, 24, 28, 24, 22,
                           [st, s](Picture& p) { DrawButton(p, st.light, st.deep, s); }});
    for (State s : {State::Normal, State::Pressed, State::Selected, State::Disabled})
        out.push_back({std::string("hud_round_") + StateName(s), 72, 72, 0, 0, 0, 0,
                       [s](Picture& p) { DrawHudRound(p, s); }});
    out.push_back({"panel", 96, 96, 34, 38, 34, 30, DrawPanel});
    out.push_back({"plate", 40, 40, 16, 16, 16, 16, [](Picture& p) { DrawPlate(p, 0.78f); }});
    out.push_back({"plate_clear", 40, 40, 16, 16, 16, 16, [](Picture& p) { DrawPlate(p, 0.5f); }});
    out.push_back({"badge_amber", 48, 44, 22, 20, 22, 20, [](Picture& p) { DrawBadge(p, kAmber, kAmberDeep); }});
    out.push_back({"badge_stop", 48, 44, 22, 20, 22, 20, [](Picture& p) { DrawBadge(p, kStop, kStopDeep); }});
    out.push_back({"badge_go", 48, 44, 22, 20, 22, 20, [](Picture& p) { DrawBadge(p, kGo, kGoDeep); }});
    out.push_back({"badge_sky", 48, 44, 22, 20, 22, 20, [](Picture& p) { DrawBadge(p, kSky, kSkyDeep); }});
    out.push_back({"bar_track", 24, 14, 7, 7, 7, 7, DrawTrack});
    out.push_back({"bar_boost", 150, 14, 0, 0, 0, 0, [](Picture& p) { DrawBar(p, kBoost, kBoostDeep); }});
    out.push_back({"bar_combo", 140, 8, 0, 0, 0, 0, [](Picture& p) { DrawBar(p, kGold, kAmberDeep); }});
    out.push_back({"bar_time", 140, 8, 0, 0, 0, 0, [](Picture& p) { DrawBar(p, kGo, kGoDeep); }});
}

}  // namespace uk
