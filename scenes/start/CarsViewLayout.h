#pragma once
// The garage screen's widget tree, drawn for the 854 × 480 phone layout: the top bar
// (back, title, coins and free coins, settings / leaderboard / achievements / share), the
// statistics page on the right edge with its four rows and upgrade buttons, the buy and
// play buttons, the browse arrows, the touch areas over the 3D view, the highlight and the
// effects. The colour page is GarageColourLayout's. The not-enough-coins window and the
// loading overlay come last, over whatever else the scene puts on the canvas.
//
// The upgrade buttons sit on the screen's right edge: the locked layout's slide of
// rightMove0 takes them off it, while the rows slide to the middle of the page.
class CarsViewPresenter;
class Transform;
struct GarageSetParts;

namespace CarsViewLayout {
// The presenter under `canvas` (the canvas scaler's object), its widgets set; the 3D
// view's parts are wired to the touch areas and to the presenter.
CarsViewPresenter* Build(Transform* canvas, const GarageSetParts& set);
// The presenter's not-enough-coins window and loading overlay, on top of `canvas`.
void BuildOverlays(Transform* canvas, CarsViewPresenter* p);
}  // namespace CarsViewLayout
