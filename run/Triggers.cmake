# Score triggers around the player car, the time pickup of Timer runs, the first-run
# controls reminder and the first-time tips.
rushlane_module(rl_run_triggers
  SOURCES triggers/TriggerScore.cpp triggers/TriggerStar.cpp triggers/TriggerStarFont.cpp triggers/AddTime.cpp triggers/FristReminder.cpp triggers/FristTs.cpp
  DEPS rl_run rl_ui rl_physics rl_core)
