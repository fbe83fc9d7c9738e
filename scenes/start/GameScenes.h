#pragma once
// Every scene and template of the game, registered by name: the car templates, "Start",
// "Garage" and the run scenes "Play0" … "Play3".
void RegisterGameScenes();
