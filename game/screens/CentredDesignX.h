#pragma once

// A design x (0 to 480) on a screen that keeps the design centred on wide windows: measured
// from the window's centre and scaled by the height, W/2 + (v - 240) * H/320.
double centredDesignX(double v);
