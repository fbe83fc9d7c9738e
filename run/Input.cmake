# The driving input (schemes, on-screen wheel, hold-to-repeat button) and the parts
# around the player car: engine sound, cockpit hands, rider and start fly-in.
rushlane_module(rl_run_input
  SOURCES input/InputSystem.cpp input/SteeringWheel.cpp input/EventButtonOnPress.cpp
          car/LineCarAudio.cpp car/HandAniController.cpp car/TavidriveController.cpp car/StartCameraAni.cpp
  DEPS rl_run rl_run_core rl_ui rl_input rl_render rl_audio rl_physics rl_core)
