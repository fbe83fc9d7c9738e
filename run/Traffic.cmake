# Traffic and the endless road: traffic cars, their pool and lane spawners, road recycling,
# the trigger behind the player and the time-pickup spawner.
rushlane_module(rl_run_traffic
  SOURCES traffic/CarAI.cpp road/PoolW.cpp road/RoadSetting.cpp road/SpawnCar.cpp road/SpawnParent.cpp road/SpawnTime.cpp
          traffic/TrafficSceneLink.cpp road/TriggerHideCar.cpp road/TriggerNextRoad.cpp
  DEPS rl_physics rl_progress rl_core)
# The police pursuer: it reads the run's car and hands blinked-out traffic back to the pool.
rushlane_module(rl_run_police
  SOURCES traffic/PoliceCar.cpp
  DEPS rl_run rl_run_traffic rl_physics rl_audio rl_core)
