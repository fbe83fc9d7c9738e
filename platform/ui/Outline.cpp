/*
 * Hands the inherited AddCopies every sign combination of effectDistance while the component is
 * enabled.
 */
#include "platform/ui/Outline.h"

void Outline::ModifyMesh(UiMesh& mesh) {
    if (!isActiveAndEnabled()) return;
    Vector2 d = effectDistance();
    Vector2 offsets[4] = {{d.x, d.y}, {d.x, -d.y}, {-d.x, d.y}, {-d.x, -d.y}};
    AddCopies(mesh, offsets, 4);
}
