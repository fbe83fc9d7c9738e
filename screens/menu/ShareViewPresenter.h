#pragma once
// The quit question: Yes quits the app, No and the close button leave it. A second variant,
// titled for more games, keeps only the close button. The menu hands both show operations
// to the host bridge with its Exit and More buttons, and opens the question itself on the
// back key.
#include "platform/core/GameObject.h"
#include "screens/PanelBase.h"

class Button;
class Text;
class Transform;

class ShareViewPresenter : public PanelBase<ShareViewPresenter> {
public:
    static constexpr const char* kQuitTitle = "QUIT";
    static constexpr const char* kMoreTitle = "MORE";

    // Scene data.
    Ref<Button> btnYes, btnNo, btnClose;
    Ref<Text> txtTitle;

    void ShowPanel() override;
    void ShowPanelAndMore();

protected:
    void Awake() override;
};

// The panel under `canvas`, hidden: a dimmed cover and a small window with its question,
// Yes, No and a close button.
ShareViewPresenter* BuildShareView(Transform* canvas);
