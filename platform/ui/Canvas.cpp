/*
 * Gives each enabled canvas a 2D layer whose callback lays out and draws the tree below it. A
 * canvas under another enabled one keeps its layer but draws nothing there, because the root's
 * walk already reaches its graphics. The registry and the change counter are shared: the counter
 * is part of the layout key, so enabling, disabling or reordering one canvas makes every root lay
 * out afresh at its next update.
 */
#include "platform/ui/Canvas.h"

#include <algorithm>

#include "platform/core/Application.h"
#include "platform/core/GameObject.h"
#include "platform/render/DrawList2D.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiMesh.h"

namespace {
std::vector<Canvas*>& Registry() {
    static std::vector<Canvas*> canvases;
    return canvases;
}
// Counts every enabling and disabling of a canvas.
uint64_t& CanvasChanges() {
    static uint64_t changes = 0;
    return changes;
}
uint64_t NextSequence() {
    static uint64_t next = 1;
    return next++;
}

// An inactive object cuts off its whole subtree, while a disabled graphic is left out alone and
// its children are still visited.
void Collect(Transform* t, std::vector<Graphic*>& out) {
    if (!t->gameObject()->activeInHierarchy()) return;
    t->gameObject()->ForEachComponent<Graphic>([&out](Graphic* g) {
        if (g->isActiveAndEnabled()) out.push_back(g);
    });
    for (Transform* c : t->children()) Collect(c, out);
}
}  // namespace

void Canvas::Awake() { RectTransform::Of(gameObject()); }

void Canvas::OnEnable() {
    rectTransform()->canvas_ = this;
    Register();
    rectTransform()->Refresh();
}

void Canvas::OnDisable() {
    Unregister();
    if (auto* rt = GetComponent<RectTransform>(); rt && rt->canvas_ == this) rt->canvas_ = nullptr;
}

void Canvas::Register() {
    ++CanvasChanges();
    // A new number each time, so a canvas moved to an order already in use sorts after those that
    // hold it.
    sequence_ = NextSequence();
    layerId_ = Layers2D::Add(sortingOrder_, [this](DrawList2D& list) { Draw(list); });
    Registry().push_back(this);
}

void Canvas::Unregister() {
    ++CanvasChanges();
    if (layerId_) Layers2D::Remove(layerId_);
    layerId_ = 0;
    std::erase(Registry(), this);
}

void Canvas::sortingOrder(int order) {
    if (order == sortingOrder_) return;
    sortingOrder_ = order;
    if (layerId_) {   // the layer's order is fixed when it is added
        Unregister();
        Register();
    }
}

float Canvas::scaleFactor() const {
    auto* scaler = GetComponent<CanvasScaler>();
    if (!scaler || !scaler->enabled()) return 1.0f;
    float k = scaler->ScaleFor({static_cast<float>(Screen::width()), static_cast<float>(Screen::height())});
    // Zero or less would spoil the division in size(), so it counts as 1.
    return k > 0 ? k : 1.0f;
}

Vector2 Canvas::size() const {
    float k = scaleFactor();
    return {Screen::width() / k, Screen::height() / k};
}

RectTransform* Canvas::rectTransform() const { return RectTransform::Of(gameObject()); }

bool Canvas::isRootCanvas() const { return rootCanvas() == this; }

Canvas* Canvas::rootCanvas() const {
    const Canvas* root = this;
    // Climbs to the top without stopping at the first match, so the outermost enabled canvas wins.
    for (Transform* t = transform()->parent(); t; t = t->parent())
        t->gameObject()->ForEachComponent<Canvas>([&root](Canvas* c) {
            if (c->isActiveAndEnabled()) root = c;
        });
    return const_cast<Canvas*>(root);
}

void Canvas::UpdateLayout() {
    // The stored key starts with a width of -1, which no screen has, so the first pass is a whole
    // layout.
    const LayoutKey key{Screen::width(), Screen::height(), scaleFactor(), CanvasChanges()};
    if (key == laidOut_) {
        rectTransform()->RefreshMarked();
        return;
    }
    rectTransform()->Refresh();
    laidOut_ = key;
}

std::vector<Graphic*> Canvas::GraphicsInDrawOrder() const {
    std::vector<Graphic*> out;
    Collect(transform(), out);
    return out;
}

void Canvas::Draw(DrawList2D& list) {
    if (!isRootCanvas()) return;
    // Must come before the meshes, whose points go through the transforms that the layout writes.
    UpdateLayout();
    float height = static_cast<float>(Screen::height());
    UiMesh mesh;
    for (Graphic* g : GraphicsInDrawOrder()) {
        float alpha = CanvasGroup::StateAt(g->transform()).alpha;
        if (alpha <= 0.0f) continue;
        mesh.Clear();
        g->BuildMesh(mesh);
        Transform* t = g->transform();
        Color tint = g->tintColor();
        // Groups multiply into the graphic's own alpha: 0.8 under a group at 0.5 draws at 0.4.
        tint.a *= alpha;
        mesh.Emit(
            list,
            [t, height](Vector2 p) {
                Vector3 w = t->TransformPoint({p.x, p.y, 0});
                // On a screen 1080 high, a point at y 100 goes to 980.
                return Vector2{w.x, height - w.y};   // the draw list's y runs down
            },
            tint);
    }
}

std::vector<Canvas*> Canvas::all() {
    std::vector<Canvas*> out;
    for (Canvas* c : Registry())
        if (c->isRootCanvas()) out.push_back(c);
    std::stable_sort(out.begin(), out.end(), [](const Canvas* a, const Canvas* b) {
        return std::make_pair(a->sortingOrder_, a->sequence_) < std::make_pair(b->sortingOrder_, b->sequence_);
    });
    return out;
}

void Canvas::ForceUpdateCanvases() {
    // Every frame: each root lays out only its own tree, so they need no sorted copy.
    const std::vector<Canvas*>& canvases = Registry();
    // The size is read again each turn and no iterator is held, so a registry that grows during a
    // layout does not upset the loop.
    for (size_t i = 0; i < canvases.size(); ++i)
        if (canvases[i]->isRootCanvas()) canvases[i]->UpdateLayout();
}
