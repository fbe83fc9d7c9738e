#pragma once
// The widget tree of the map and mode selection, for the 854 × 480 phone layout: the
// panel MapViewPresenter (on "MapView") with its root "MapViewPresenter" hidden, the map page (a picture tile per
// map with its name banner, roller-door lock and price), the mode page (a tile per mode
// with its lanes and best score), the fade and the run-scene loader. Colours and sizes
// come from MapViewStyle.h; the pictures are the build's generated ones.
//
// The scene needs a UIAnimation for the tiles' slide-in and a MessageWindow for a short
// balance; the panel's carContatiner and showGarage are the garage's to set.
class MapViewPresenter;
class Transform;

class MapViewLayout {
public:
    static MapViewPresenter* Build(Transform* canvas);
};
