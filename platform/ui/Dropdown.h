#pragma once
// A caption showing the chosen option; a click opens a list of every option below it
// (above it when there is no room), a click on an option chooses it, a click anywhere
// else closes the list.
#include <memory>
#include <string>
#include <vector>

#include "platform/render/Texture2D.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/UiEvent.h"

class Text;

class Dropdown : public Selectable, public IPointerClickHandler {
public:
    struct OptionData {
        std::string text;
        std::shared_ptr<Sprite> image;
    };

    // Fires when the chosen option changes (never for the option already chosen).
    UiEvent<int> onValueChanged;

    const std::vector<OptionData>& options() const { return options_; }
    void options(std::vector<OptionData> o);
    void AddOptions(const std::vector<std::string>& texts);
    void AddOptions(const std::vector<OptionData>& o);
    void ClearOptions();

    int value() const { return value_; }
    void value(int v) { Set(v, true); }
    void SetValueWithoutNotify(int v) { Set(v, false); }

    Text* captionText() const { return captionText_.get(); }
    void captionText(Text* t);
    // The height of an option in the list; 0 uses the dropdown's own height.
    float itemHeight() const { return itemHeight_; }
    void itemHeight(float h) { itemHeight_ = h; }
    // Shows the chosen option's text in the caption.
    void RefreshShownValue();

    void Show();
    void Hide();
    bool expanded() const { return list_.get() != nullptr; }
    // The open list (its children are the options, in order), or null.
    GameObject* list() const { return list_.get(); }

    void OnPointerClick(PointerEventData& eventData) override;

protected:
    void OnDisable() override;

private:
    void Set(int v, bool notify);
    int Clamp(int v) const;

    std::vector<OptionData> options_;
    int value_ = 0;
    Ref<Text> captionText_;
    float itemHeight_ = 0.0f;
    Ref<GameObject> list_, blocker_;
};
