#pragma once
// The Sandbox scene's UI, to pass as RegisterSandboxScene(BuildSandboxUi): a panel with a
// title, a button that logs its clicks (also pressed by H or the gamepad's B, through the
// "Horn" virtual control) and a ring that fills and empties over and over.
inline constexpr const char* kSandboxUiCanvas = "Sandbox UI";

void BuildSandboxUi();
