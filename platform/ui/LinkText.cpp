/*
 * A click opens url_ if it is set and the text active.
 */
#include "platform/ui/LinkText.h"

#include "platform/core/Application.h"

void LinkText::OnPointerClick(PointerEventData&) {
    if (isActiveAndEnabled() && !url_.empty()) Application::OpenURL(url_);
}
