#pragma once
// Text that opens a web link when clicked (credits, privacy policy).
#include <string>

#include "platform/ui/EventHandlers.h"
#include "platform/ui/Text.h"

class LinkText : public Text, public IPointerClickHandler {
public:
    const std::string& url() const { return url_; }
    void url(std::string u) { url_ = std::move(u); }

    void OnPointerClick(PointerEventData& eventData) override;

private:
    std::string url_;
};
