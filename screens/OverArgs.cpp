/*
 * Computes the coin figures of a finished run in the constructor's initialiser list.
 */
#include "screens/OverArgs.h"

#include "progress/TruncateToInt.h"

// Members initialise in declaration order, so totalCoins must stay declared after the figures it
// adds. Seconds are truncated before multiplying: 5.8 s the wrong way earns 25, not 29.
OverArgs::OverArgs(::ModeType modeType, int32_t score, float distance, int32_t miss, float highSpeedTime,
                   float errorRoadTime)
    : modeType(modeType),
      score(score),
      scoreCoins(score / 100),
      distance(distance),
      distanceCoins(TruncateToInt(distance * 100.0f)),
      miss(miss),
      missCoins(miss * 20),
      highSpeedTime(highSpeedTime),
      highSppedTimeCoins(TruncateToInt(highSpeedTime) * 10),
      errorRoadTime(errorRoadTime),
      errorRoadTimeCoins(TruncateToInt(errorRoadTime) * 5),
      totalCoins(scoreCoins + missCoins + distanceCoins + highSppedTimeCoins + errorRoadTimeCoins) {}
