/*
 * Works out what each figure of a run pays in coins and adds up the total.
 */
#include "screens/run/OverArgs.h"

#include "progress/TruncateToInt.h"

// totalCoins reads the other coin members, so it must stay declared after them. A score of 1250,
// 2.5 km, miss 3, 9.99 s and 4.2 s give 12 + 250 + 60 + 90 + 20 = 432.
OverArgs::OverArgs(::ModeType modeType, int32_t score, float distance, int32_t miss, float highSpeedTime,
                   float errorRoadTime)
    : modeType(modeType),
      score(score),
      scoreCoins(score / 100),
      distance(distance),
      distanceCoins(TruncateToInt(distance * 100.0f)),
      miss(miss),
      missCoins(SaturatingMul(miss, 20)),
      highSpeedTime(highSpeedTime),
      highSppedTimeCoins(SaturatingMul(TruncateToInt(highSpeedTime), 10)),
      errorRoadTime(errorRoadTime),
      errorRoadTimeCoins(SaturatingMul(TruncateToInt(errorRoadTime), 5)),
      totalCoins(SaturatingAdd(SaturatingAdd(SaturatingAdd(scoreCoins, missCoins), SaturatingAdd(distanceCoins, highSppedTimeCoins)),
                               errorRoadTimeCoins)) {}
