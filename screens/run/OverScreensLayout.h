#pragma once
// The widget trees of the game-over screen, its two kinds of extra offer and the bonus
// reel, drawn for the 854 × 480 phone layout. The run scenes call BuildOverViewPresenter
// under their screens canvas; the offers are the presenter's templates; a scene that
// wants a reel calls BuildBonus.
//
// The continue countdown runs on TimeZO's real frame time: the scene needs a TimeZO.
#include <cstdint>

class Bonus;
class OverTanKuang;
class OverViewPresenter;
class RatePanel;
class Transform;

class OverScreensLayout {
public:
    // The screen, hidden, with its rate and car templates set.
    static OverViewPresenter* BuildOverViewPresenter(Transform* canvas);
    // The rate prompt (a centred box); `parent` may be null for a template.
    static RatePanel* BuildRatePanel(Transform* parent);
    // The offer of car `carid` (a centred box); `parent` may be null for a template.
    // Init is the caller's: the offer shows the car only once it is told which.
    static OverTanKuang* BuildOverTanKuang(Transform* parent, int32_t carid);
    // A reel of six pictures under a marker, its buttons bound.
    static Bonus* BuildBonus(Transform* canvas);
};
