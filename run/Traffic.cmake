# Traffic and the endless road: traffic cars, their pool and lane spawners, road recycling,
# the trigger behind the player and the time-pickup spawner.
rushlane_module(rl_run_traffic
  SOURCES CarAI.cpp PoolW.cpp RoadSetting.cpp SpawnCar.cpp SpawnParent.cpp SpawnTime.cpp
          TrafficSceneLink.cpp TriggerHideCar.cpp TriggerNextRoad.cpp
  DEPS rl_physics rl_progress rl_core)
