#pragma once

// A design x (0 to 480) on a screen that keeps the design centred on wide windows: measured
// from the window's centre and scaled by the height, W/2 + (v - 240) * H/320. On a window
// narrower than the design's 3:2 (a 4:3 tablet) that would put the design's edges outside
// the window, so there the width scales it instead, v * W/480.
double centredDesignX(double v);
// What a centred screen's pictures scale by, besides the window height: 1 on windows of 3:2
// and wider, less on narrower ones, so that they shrink with the design's x.
double centredDesignNarrowing();
