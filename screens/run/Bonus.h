#pragma once
// A bonus reel: a row of pictures that spins left for 7 to 10 s, slowing by the speed
// curve, recycling each picture that leaves on the left to the right end of the row,
// and stops on the picture nearest the marker, which then pops up over the marker and
// goes back. The reel only shows; it grants nothing. Both buttons are dead while it runs.
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Object.h"
#include "platform/math/AnimationCurve.h"
#include "platform/math/Vector3.h"

class Button;
class Image;

class Bonus : public MonoBehaviour {
public:
    // Scene data.
    std::vector<Ref<Image>> imgBonus;   // the pictures, left to right; all of picture 0's width
    Ref<Image> check;                   // the marker
    Ref<Button> btnBonusStart;
    Ref<Button> btnBonusBack;
    // Read over 0 … 1 of the spin; the reel moves at (ac − 1) × its speed, so a curve
    // ending at 1 comes to rest.
    AnimationCurve ac = AnimationCurve::EaseInOut(0, 2, 1, 1);
    // The winner's scale is 2 × ac2, read over 0 … 1 of its first 2 s.
    AnimationCurve ac2 = AnimationCurve::EaseInOut(0, 0.5f, 1, 0.75f);
    float minx = -477;   // a picture at or left of this local x goes to the right end
    bool isStart = false;

    void StartBonusGame();
    void BackBonusGame();
    bool IsOK() const { return !isStart; }

    // The picture the reel stopped on last (null before the first spin).
    Image* Winner() const { return winner.get(); }

    void Update() override;

private:
    enum class Phase { Idle, Spin, Award };

    void SetButtons(bool react);
    void SpinStep(float dt);
    void Recycle();
    void BeginAward();
    void AwardStep(float dt);
    Image* Nearest() const;

    Phase phase = Phase::Idle;
    float timer = 0;
    float speed = 0;       // s
    float spinTime = 0;    // t, seconds
    Ref<Image> winner;
    Vector3 p0, p1;        // the winner's place and the marker's, in the winner's parent
    float heldScale = 1;   // the winner's scale when its pop ends
};
