/*
 * Rebuilds a mesh's polygon list with shifted, recoloured copies ahead of the originals, one set
 * per offset.
 */
#include "platform/ui/Shadow.h"

#include "platform/ui/UiMesh.h"

void Shadow::AddCopies(UiMesh& mesh, const Vector2* offsets, int count) const {
    std::vector<UiPolygon> out;
    // A separate list keeps the loops reading untouched originals; 3 polygons and 2 offsets need 3
    // * 3 = 9 entries.
    out.reserve(mesh.polygons.size() * static_cast<size_t>(count + 1));
    for (int i = 0; i < count; ++i) {
        for (UiPolygon copy : mesh.polygons) {
            for (UiVertex& v : copy.vertices) {
                v.position += offsets[i];
                Color c = effectColor_;
                // An effect alpha of 0.5 on a vertex alpha of 0.5 gives 0.25, so the shadow fades
                // with its graphic.
                if (useGraphicAlpha_) c.a *= v.color.a;
                v.color = c;
            }
            out.push_back(std::move(copy));
        }
    }
    out.insert(out.end(), mesh.polygons.begin(), mesh.polygons.end());
    mesh.polygons = std::move(out);
}

void Shadow::ModifyMesh(UiMesh& mesh) {
    if (!isActiveAndEnabled()) return;
    AddCopies(mesh, &effectDistance_, 1);
}
