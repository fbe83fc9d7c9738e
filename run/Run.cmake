# The run scene: run controller, player car, skid marks.
rushlane_module(rl_run
  SOURCES AchievementUnlock.cpp Skidmarks.cpp LineWheel.cpp LineCarControl.cpp GameController.cpp GamePlay.cpp
  DEPS rl_run_core rl_context rl_progress rl_physics rl_render rl_audio rl_core)
