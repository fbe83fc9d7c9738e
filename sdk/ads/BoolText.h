#pragma once
// How the SDK writes a truth value in its log lines and event names.
inline const char* BoolText(bool value) { return value ? "True" : "False"; }
