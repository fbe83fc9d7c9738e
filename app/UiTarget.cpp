/*
 * Finds the on-screen widget that a name or path stands for, and spells out the path of a given
 * object. Find walks the tree under each canvas with one shared result that every later match
 * overwrites, so the last match of the walk wins. Nothing is kept between calls, and a result only
 * points at its object without owning it.
 */
#include "app/UiTarget.h"

#include <vector>

#include "platform/core/Application.h"
#include "platform/core/GameObject.h"
#include "platform/math/Rect.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"

namespace {
std::vector<std::string> Split(const std::string& path) {
    std::vector<std::string> parts;
    size_t start = 0;
    for (size_t slash; (slash = path.find('/', start)) != std::string::npos; start = slash + 1)
        parts.push_back(path.substr(start, slash - start));
    parts.push_back(path.substr(start));
    return parts;
}

// `go` is called parts.back() and its ancestors carry the other parts in order.
bool Matches(const GameObject* go, const std::vector<std::string>& parts) {
    if (go->name != parts.back()) return false;
    size_t want = parts.size() - 1;
    // Climbs from the parent and takes the nearest match for each part. For "A/B/Name" on an
    // object under A/X/B, `want` goes from 2 to 1 at B, stays at X and reaches 0 at A.
    for (const Transform* t = go->transform()->parent(); t && want > 0; t = t->parent())
        if (t->gameObject()->name == parts[want - 1]) --want;
    return want == 0;
}

Vector2 Centre(const RectTransform* rt) {
    Vector3 c[4];
    rt->GetWorldCorners(c);
    // Corners 0 and 2 are used as opposite ones, so their midpoint is the centre even when the
    // rectangle is turned.
    return {(c[0].x + c[2].x) * 0.5f, (c[0].y + c[2].y) * 0.5f};
}

// Active objects below `t` in draw order (parents before children, siblings in order).
void Collect(const Transform* t, const std::vector<std::string>& parts, std::optional<UiTarget>& last) {
    const GameObject* go = t->gameObject();
    // Leaves out the whole branch, as nothing below an inactive object can be active.
    if (!go->activeInHierarchy()) return;
    if (Matches(go, parts))
        if (const auto* rt = go->GetComponent<RectTransform>()) {
            const Rect screen(0, 0, static_cast<float>(Screen::width()), static_cast<float>(Screen::height()));
            const Vector2 centre = Centre(rt);
            if (screen.Contains(centre)) last = UiTarget{const_cast<GameObject*>(go), centre};
        }
    // Goes on below a match too, so a child of the same name that is on the screen replaces its
    // parent.
    for (const Transform* c : t->children()) Collect(c, parts, last);
}
}  // namespace

namespace UiTargets {
std::optional<UiTarget> Find(const std::string& path) {
    const std::vector<std::string> parts = Split(path);
    std::optional<UiTarget> last;
    // Must come before the walk, which reads the corners and would otherwise measure a layout that
    // is out of date.
    Canvas::ForceUpdateCanvases();
    for (const Canvas* canvas : Canvas::all()) Collect(canvas->transform(), parts, last);
    return last;
}

std::string PathOf(const GameObject* go) {
    std::string path = go->name;
    for (const Transform* t = go->transform()->parent(); t; t = t->parent()) path = t->gameObject()->name + "/" + path;
    return path;
}
}  // namespace UiTargets
