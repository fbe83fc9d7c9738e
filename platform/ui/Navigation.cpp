/*
 * Answers where keys and gamepads may go by walking the canvases afresh on each query; no result
 * is kept between calls, so an answer holds only for the screen as it is at that moment. The
 * queries rest on IsNavigable, which ends in a raycast at the widget, so covering something is
 * enough to take it out of reach. Find and Next choose among what Navigables gathers, by position
 * and by reading order, while First and BackTarget go by draw order.
 */
#include "platform/ui/Navigation.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/core/Application.h"
#include "platform/core/GameObject.h"
#include "platform/ui/BackAction.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/GraphicRaycaster.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/VirtualControls.h"

namespace {
// Depth first, a parent's widgets before its children's, which gives the draw order that First and
// the ties in Find rely on. An inactive object ends the walk for its whole subtree.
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
    const Rect screen(0, 0, static_cast<float>(Screen::width()), static_cast<float>(Screen::height()));
    if (!screen.Contains(p)) return false;
    RaycastResult hit = GraphicRaycaster::Raycast(p);
    const GameObject* go = hit.gameObject.get();
    return go && go->transform()->IsChildOf(widget->transform());
}

// Without a RectTransform the result is an empty rectangle at the object's position, so its centre
// is still a usable point.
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

// The cheap checks come first because the last step costs one or two raycasts per widget. Null is
// accepted and is not navigable.
bool Navigation::IsNavigable(const Selectable* s) {
    if (!s || !s->alive() || !s->IsActiveAndInteractable()) return false;
    GameObject* go = s->gameObject();
    if (VirtualControls::IsBound(go)) return false;
    const Canvas* canvas = go->GetComponentInParent<Canvas>();
    if (!canvas || !canvas->rootCanvas()->isActiveAndEnabled()) return false;
    // Its middle, or else its tinted part: a check box's middle may be empty space.
    if (TakesPointerAt(go, ScreenRect(s).center())) return true;
    const Graphic* g = s->targetGraphic();
    // A graphic on the widget's own transform would only repeat the test that has just failed.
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
    // Backwards through the bottom-up list, stopping at the first canvas with a hit, so those
    // below it are not walked.
    for (auto c = canvases.rbegin(); c != canvases.rend(); ++c) {
        std::vector<Selectable*> on = NavigablesOn(*c);
        if (!on.empty()) return on.front();
    }
    return nullptr;
}

Selectable* Navigation::Find(const Selectable* from, MoveDirection dir) {
    const Vector2 d = Unit(dir);
    const Vector2 side{d.y, -d.x};   // across the move
    const Rect r = ScreenRect(from);
    const Vector2 origin = r.center();
    // The extent of a rect across the move.
    auto across = [side](const Rect& rect) {
        // Two opposite corners are enough as `side` lies along an axis. It can point down the
        // axis, hence the min and max: for Right it is (0, -1), and a rect from y 80 to 120 spans
        // -120 to -80.
        const float a = Vector2::Dot(side, {rect.xMin(), rect.yMin()}), b = Vector2::Dot(side, {rect.xMax(), rect.yMax()});
        return std::pair{std::min(a, b), std::max(a, b)};
    };
    const auto [fromLo, fromHi] = across(r);
    // Best first: in line with `from` (its row for a sideways move, its column for an up or
    // down one), then within 45 degrees of the direction, then anywhere ahead; nearest
    // centre first within a tier.
    Selectable* best = nullptr;
    // One worse than the last real tier, so the first candidate ahead wins whatever its distance.
    int bestTier = 3;
    float bestDistance = 0.0f;
    for (Selectable* s : Navigables()) {
        if (s == from) continue;
        const Rect sr = ScreenRect(s);
        const Vector2 v = sr.center() - origin;
        const float ahead = Vector2::Dot(d, v);
        if (ahead <= 0.0f) continue;
        const auto [lo, hi] = across(sr);
        // Edges that merely touch are not in line. Moving Right from centre (100, 100), height 40,
        // a widget at (300, 110) of the same height overlaps and gets tier 0; one at (130, 60),
        // height 30, is nearer but 40 across against 30 ahead, so it gets tier 2 and loses.
        const int tier = lo < fromHi && hi > fromLo ? 0 : std::fabs(Vector2::Dot(side, v)) <= ahead ? 1 : 2;
        const float distance = v.sqrMagnitude();
        if (tier < bestTier || (tier == bestTier && distance < bestDistance)) {
            best = s;
            bestTier = tier;
            bestDistance = distance;
        }
    }
    return best;
}

namespace {
// Some widget below `t` is navigable: the screen there is open and not covered.
bool Reachable(const Transform* t) {
    if (!t->gameObject()->activeSelf()) return false;
    for (Selectable* s : t->gameObject()->GetComponents<Selectable>())
        if (Navigation::IsNavigable(s)) return true;
    for (const Transform* c : t->children())
        if (Reachable(c)) return true;
    return false;
}

// Later finds overwrite `last`, and an object is tested before its children, so a cancel button
// inside a screen wins over that screen's own BackAction.
void CollectBack(const Transform* t, GameObject*& last) {
    GameObject* go = t->gameObject();
    if (!go->activeSelf()) return;
    if (const auto* back = go->GetComponent<BackAction>(); back && back->isActiveAndEnabled() && Reachable(t)) last = go;
    for (Selectable* s : go->GetComponents<Selectable>())
        if (auto* b = dynamic_cast<Button*>(s); b && b->isCancel() && Navigation::IsNavigable(b)) last = go;
    for (const Transform* c : t->children()) CollectBack(c, last);
}
}  // namespace

GameObject* Navigation::BackTarget() {
    GameObject* last = nullptr;
    for (const Canvas* canvas : Canvas::all()) CollectBack(canvas->transform(), last);
    return last;
}

Selectable* Navigation::Next(const Selectable* from, bool backwards) {
    std::vector<Selectable*> order = ReadingOrder(Navigables());
    if (order.empty()) return nullptr;
    auto it = std::find(order.begin(), order.end(), from);
    // A null `from`, or one that is no longer navigable, enters the order at its start, or at its
    // end when going backwards.
    if (it == order.end()) return backwards ? order.back() : order.front();
    const size_t n = order.size();
    const size_t i = static_cast<size_t>(it - order.begin());
    // Adding n first keeps the unsigned index from going below zero: of 4 widgets, back from 0 is
    // (0 + 4 - 1) % 4 = 3.
    return order[backwards ? (i + n - 1) % n : (i + 1) % n];
}

std::vector<Selectable*> Navigation::ReadingOrder(std::vector<Selectable*> items) {
    struct Item {
        Selectable* s;
        Rect r;
    };
    std::vector<Item> all;
    for (Selectable* s : items) all.push_back({s, ScreenRect(s)});
    std::stable_sort(all.begin(), all.end(), [](const Item& a, const Item& b) { return a.r.yMax() > b.r.yMax(); });
    // A row is the highest widget left and those whose middle is level with it: a row of
    // buttons of different heights still reads left to right.
    std::vector<Selectable*> out;
    // Each pass takes at least the lead widget, so the loop ends. With a lead from y 100 to 140, a
    // widget from 90 to 130 has its middle at 110 and joins the row; one from 65 to 95 starts the
    // next.
    for (size_t start = 0; start < all.size();) {
        const Rect& lead = all[start].r;
        size_t end = start + 1;
        while (end < all.size() && all[end].r.center().y >= lead.yMin()) ++end;
        // This sort may move another widget into the slot `lead` refers to, so the row's extent
        // must be settled before it.
        std::stable_sort(all.begin() + static_cast<long>(start), all.begin() + static_cast<long>(end),
                         [](const Item& a, const Item& b) { return a.r.xMin() < b.r.xMin(); });
        for (size_t i = start; i < end; ++i) out.push_back(all[i].s);
        start = end;
    }
    return out;
}
