#pragma once
// The promotion panel: one of several promotional pictures (an icon and a poster that
// belong together), shown at most three times per run of the app. The menu opens it when
// it starts; its own count decides whether anything shows.
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/core/GameObject.h"
#include "screens/PanelBase.h"

class Button;
class Image;
class Sprite;
class Transform;

class PopularizeViewPresenter : public PanelBase<PopularizeViewPresenter> {
public:
    static constexpr int32_t kShowsPerRun = 3;

    // Scene data.
    Ref<Button> btnClose, btnGame3;
    Ref<Image> TGIcon, TGXc;
    // Parallel pictures: entry i of both belong together.
    std::vector<std::shared_ptr<Sprite>> icons, xcs;
    int32_t index = 0;   // the pair shown

    void ShowPanel() override;
    void OpenDownLoad();

protected:
    void Awake() override;
};

// The panel under `canvas`, hidden, with its generated pictures.
PopularizeViewPresenter* BuildPopularizeView(Transform* canvas);
