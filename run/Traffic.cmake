# Traffic and the endless road: traffic cars, their pool and lane spawners, road recycling,
# the trigger behind the player and the time-pickup spawner.
rushlane_module(rl_run_traffic
  SOURCES CarAI.cpp PoolW.cpp RoadSetting.cpp SpawnCar.cpp SpawnParent.cpp SpawnTime.cpp
          TrafficSceneLink.cpp TriggerHideCar.cpp TriggerNextRoad.cpp
  DEPS rl_physics rl_progress rl_core)
# The police pursuer: it reads the run's car and hands blinked-out traffic back to the pool.
rushlane_module(rl_run_police
  SOURCES PoliceCar.cpp
  DEPS rl_run rl_run_traffic rl_physics rl_audio rl_core)
