/*
 * Decides which widgets keys can reach and picks the target of a move. Navigables and First walk
 * each canvas's transform tree and keep what IsNavigable accepts, which depends on a raycast at
 * the widget's place on the screen. Find scores those candidates by direction and distance, while
 * Next steps through them in the order ReadingOrder gives. Nothing is cached, so each query
 * reflects the screen as it is at the call and costs a raycast or two for many of the widgets.
 */
#include "platform/ui/Navigation.h"

#include <algorithm>

#include "platform/core/Application.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/GraphicRaycaster.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/VirtualControls.h"

namespace {
// Adds the navigable widgets under `t`, a parent before its children. An inactive object ends the
// descent, so its whole subtree is left out.
void Collect(const Transform* t, std::vector<Selectable*>& out) {
    if (!t->gameObject()->activeSelf()) return;
    for (Selectable* s : t->gameObject()->GetComponents<Selectable>())
        if (Navigation::IsNavigable(s)) out.push_back(s);
    for (const Transform* c : t->children()) Collect(c, out);
}

std::vector<Selectable*> NavigablesOn(const Canvas* canvas) {
    std::vector<Selectable*> out;
    Collect(canvas->transform(), out);
    return out;
}

Vector2 Unit(MoveDirection dir) {
    switch (dir) {
        case MoveDirection::Left: return {-1, 0};
        case MoveDirection::Up: return {0, 1};
        case MoveDirection::Right: return {1, 0};
        case MoveDirection::Down: return {0, -1};
    }
    return {};
}

// A pointer at `p` would land on `widget` or a part of it (its label, its knob).
bool TakesPointerAt(const GameObject* widget, Vector2 p) {
    // The raycast has no screen bounds of its own and could hit a graphic that lies outside the
    // window.
    const Rect screen(0, 0, static_cast<float>(Screen::width()), static_cast<float>(Screen::height()));
    if (!screen.Contains(p)) return false;
    RaycastResult hit = GraphicRaycaster::Raycast(p);
    const GameObject* go = hit.gameObject.get();
    return go && go->transform()->IsChildOf(widget->transform());
}

// Corners 0 and 2 are opposite, so they give the origin and the size. An object without a
// RectTransform yields an empty rectangle at its position.
Rect RectOf(const Transform* t) {
    Vector3 c[4];
    if (auto* rt = t->gameObject()->GetComponent<RectTransform>()) {
        rt->GetWorldCorners(c);
    } else {
        c[0] = c[2] = t->position();
    }
    return {c[0].x, c[0].y, c[2].x - c[0].x, c[2].y - c[0].y};
}
}  // namespace

Rect Navigation::ScreenRect(const Selectable* s) { return RectOf(s->transform()); }

bool Navigation::IsNavigable(const Selectable* s) {
    // The cheap state checks come first; the raycasts below are the costly part.
    if (!s || !s->alive() || !s->IsActiveAndInteractable()) return false;
    GameObject* go = s->gameObject();
    if (VirtualControls::IsBound(go)) return false;
    const Canvas* canvas = go->GetComponentInParent<Canvas>();
    if (!canvas || !canvas->rootCanvas()->isActiveAndEnabled()) return false;
    // Its middle, or else its tinted part: a check box's middle may be empty space.
    if (TakesPointerAt(go, ScreenRect(s).center())) return true;
    const Graphic* g = s->targetGraphic();
    // A target graphic on the widget's own transform would only repeat the test that just failed.
    return g && g->transform() != s->transform() && TakesPointerAt(go, RectOf(g->transform()).center());
}

std::vector<Selectable*> Navigation::Navigables() {
    std::vector<Selectable*> out;
    for (const Canvas* canvas : Canvas::all()) {
        std::vector<Selectable*> on = NavigablesOn(canvas);
        out.insert(out.end(), on.begin(), on.end());
    }
    return out;
}

Selectable* Navigation::First() {
    std::vector<Canvas*> canvases = Canvas::all();
    // Topmost canvas first, stopping at the first with a result, so the canvases below it are not
    // searched.
    for (auto c = canvases.rbegin(); c != canvases.rend(); ++c) {
        std::vector<Selectable*> on = NavigablesOn(*c);
        if (!on.empty()) return on.front();
    }
    return nullptr;
}

// `from` must not be null, but it need not be navigable itself.
Selectable* Navigation::Find(const Selectable* from, MoveDirection dir) {
    const Vector2 d = Unit(dir);
    const Rect r = ScreenRect(from);
    // From the middle of the edge that faces the move, so a wide neighbour beside a
    // narrow widget is judged by its gap, not by the distance between centres.
    const Vector2 origin = r.center() + Vector2{d.x * r.width * 0.5f, d.y * r.height * 0.5f};
    Selectable* best = nullptr;
    float bestScore = 0.0f;
    for (Selectable* s : Navigables()) {
        if (s == from) continue;
        Vector2 v = ScreenRect(s).center() - origin;
        float ahead = Vector2::Dot(d, v);
        // Drops what lies behind or exactly sideways, and also a centre right on the origin, which
        // would divide by zero below.
        if (ahead <= 0.0f) continue;
        // Near and straight ahead scores highest: cos(angle) / distance.
        float score = ahead / v.sqrMagnitude();
        if (score > bestScore) {
            bestScore = score;
            best = s;
        }
    }
    return best;
}

Selectable* Navigation::Next(const Selectable* from, bool backwards) {
    std::vector<Selectable*> order = ReadingOrder(Navigables());
    if (order.empty()) return nullptr;
    auto it = std::find(order.begin(), order.end(), from);
    // A `from` that is null or no longer navigable enters the order at its near end.
    if (it == order.end()) return backwards ? order.back() : order.front();
    const size_t n = order.size();
    const size_t i = static_cast<size_t>(it - order.begin());
    // Adding n before subtracting keeps the unsigned index from wrapping below zero: with three
    // widgets, backwards from 0 gives (0 + 3 - 1) % 3 = 2.
    return order[backwards ? (i + n - 1) % n : (i + 1) % n];
}

std::vector<Selectable*> Navigation::ReadingOrder(std::vector<Selectable*> items) {
    struct Item {
        Selectable* s;
        Rect r;
    };
    std::vector<Item> all;
    for (Selectable* s : items) all.push_back({s, ScreenRect(s)});
    // Sorted by top edge, highest first, so the lead of each row is simply the first item not yet
    // placed. Stable sorting keeps equal items in the order they came in.
    std::stable_sort(all.begin(), all.end(), [](const Item& a, const Item& b) { return a.r.yMax() > b.r.yMax(); });
    // A row is the highest widget left and those whose middle is level with it: a row of
    // buttons of different heights still reads left to right.
    std::vector<Selectable*> out;
    for (size_t start = 0; start < all.size();) {
        const Rect& lead = all[start].r;
        size_t end = start + 1;
        while (end < all.size() && all[end].r.center().y >= lead.yMin()) ++end;
        // Sorts this row alone by left edge. `lead` refers to a slot in `all` that this may
        // overwrite, so the row's end has to be found beforehand. With a lead spanning 100 to 140
        // in y, a following widget centred at 110 joins the row and one centred at 90 starts the
        // next.
        std::stable_sort(all.begin() + static_cast<long>(start), all.begin() + static_cast<long>(end),
                         [](const Item& a, const Item& b) { return a.r.xMin() < b.r.xMin(); });
        for (size_t i = start; i < end; ++i) out.push_back(all[i].s);
        start = end;
    }
    return out;
}
