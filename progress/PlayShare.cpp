/*
 * Writes one colour property of the shared body material, or logs the object's name when there is
 * none.
 */
#include "progress/PlayShare.h"

#include "platform/core/Debug.h"
#include "platform/render/Material.h"

void PlayShare::SetBodyMaterialColor(Color color) {
    if (!bodyMaterial) {
        Debug::LogWarning("PlayShare: " + name() + " has no body material to paint");
        return;
    }
    bodyMaterial->SetColor("_Color", color);
}
