/*
 * Finds the graphics under a point by walking canvases and their draw lists backwards, so hits
 * come out topmost first and Raycast can take the front one.
 */
#include "platform/ui/GraphicRaycaster.h"

#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Graphic.h"

std::vector<RaycastResult> GraphicRaycaster::RaycastAll(Vector2 screenPoint) {
    std::vector<RaycastResult> hits;
    auto canvases = Canvas::all();
    for (auto c = canvases.rbegin(); c != canvases.rend(); ++c) {
        auto graphics = (*c)->GraphicsInDrawOrder();
        for (size_t i = graphics.size(); i-- > 0;) {
            Graphic* g = graphics[i];
            // A graphic skipped here hides nothing: the search goes on to those behind it.
            if (!g->raycastTarget() || !CanvasGroup::StateAt(g->transform()).blocksRaycasts) continue;
            if (!g->Raycast(screenPoint)) continue;
            hits.push_back({g->gameObject(), screenPoint, (*c)->sortingOrder(), static_cast<int>(i)});
        }
    }
    return hits;
}

RaycastResult GraphicRaycaster::Raycast(Vector2 screenPoint) {
    auto hits = RaycastAll(screenPoint);
    return hits.empty() ? RaycastResult{} : hits.front();
}
