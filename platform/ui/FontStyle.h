/*
 * Picks between the normal and the bold face of text.
 */
#pragma once

enum class FontStyle { Normal = 0, Bold = 1 };
