#pragma once

namespace hosts {

// A closed terminal (SIGHUP) ends the game as SIGTERM does: SDL turns that into a quit event,
// on which the game is saved. Without this the default action ends the process unsaved.
// Call after SDL's events have started, so SDL's SIGTERM handler is in place.
void quitOnHangUp();

} // namespace hosts
