#pragma once
// A readout's text, formatted again only when the figure it shows changes, or when something
// else has written over it: the heads-up display is fed every step, but most of its figures
// move on the screen far less often than that.
#include <string>
#include <utility>

#include "platform/ui/Text.h"

template <class Key>
class ShownText {
public:
    // Nothing shown yet: the first figure is formatted whatever it is.
    ShownText() = default;
    // `shown` counts as formatted into the empty text.
    explicit ShownText(Key shown) : key_(std::move(shown)), known_(true) {}

    // Sets `txt` to format() unless it already shows what `key` stands for.
    template <class Format>
    void operator()(Text* txt, const Key& key, Format&& format) {
        if (!txt || (known_ && key == key_ && txt->text() == text_)) return;
        key_ = key;
        known_ = true;
        text_ = format();
        txt->text(text_);
    }

private:
    Key key_{};
    bool known_ = false;
    std::string text_;
};
