# The run scene: run controller, player car, skid marks.
rushlane_module(rl_run
  SOURCES controller/AchievementUnlock.cpp car/Skidmarks.cpp car/LineWheel.cpp car/LineCarControl.cpp controller/GameController.cpp controller/GamePlay.cpp
  DEPS rl_run_core rl_context rl_progress rl_physics rl_render rl_audio rl_core)
