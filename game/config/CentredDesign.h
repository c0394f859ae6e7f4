#pragma once

// The 480 x 320 design of a menu-type screen, kept whole and centred in any window: one design
// unit is min(H/320, W/480) points both across and up. On windows of 3:2 and wider that is the
// height's unit, so x keeps its centred form W/2 + (x - 240) * H/320 and y stays y * H/320; on
// narrower ones (a 4:3 tablet) the width sets the unit and the design sits in the middle of
// the window's height, with felt above and below.
double centredDesignUnit();
// A design x, a design y, and a design length, in window points.
double centredDesignX(double v);
double centredDesignY(double v);
double centredDesignLength(double v);
// What a centred screen's pictures scale by, besides the window height: 1 on windows of 3:2
// and wider, less on narrower ones, so that they shrink with the design.
double centredDesignNarrowing();
