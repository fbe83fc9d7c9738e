/*
 * Draws a texture region as one coloured rectangle and can size itself to that region.
 */
#include "platform/ui/RawImage.h"

#include "platform/ui/RectTransform.h"
#include "platform/ui/UiMesh.h"

void RawImage::SetNativeSize() {
    if (!texture_) return;
    RectTransform* rt = rectTransform();
    // With both anchors equal, sizeDelta alone is the size.
    rt->anchorMax(rt->anchorMin());
    rt->sizeDelta({texture_->width() * uvRect_.width, texture_->height() * uvRect_.height});
}

void RawImage::PopulateMesh(UiMesh& mesh) { mesh.AddRect(rectTransform()->rect(), uvRect_, color(), texture_); }
