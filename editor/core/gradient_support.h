// Gradient fill exists on every system except one that reports version 4.0.
#pragma once

inline bool GradientFillAvailable(unsigned major, unsigned minor) { return !(major == 4 && minor == 0); }
