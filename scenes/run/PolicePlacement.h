#pragma once
// The police pursuer of a run scene: the patrol car starts some way behind the player's
// start, in the outside lane, and chases whichever car the run puts on the road.
namespace PolicePlacement {
void Place();
}  // namespace PolicePlacement
