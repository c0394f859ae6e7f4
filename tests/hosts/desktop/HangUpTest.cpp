/*
 * Raises a real SIGHUP in the test process and looks for a quit event in SDL's queue.
 */
#include "hosts/desktop/HangUp.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <csignal>

namespace {

TEST(HangUp, BecomesTheQuitOnWhichTheGameIsSaved) {
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_EVENTS), 0) << SDL_GetError();
    hosts::quitOnHangUp();
    // The handler must be in place by now: SIGHUP's default action ends the process.
    std::raise(SIGHUP);
    SDL_PumpEvents();
    SDL_Event event;
    bool quit = false;
    while (SDL_PollEvent(&event)) {
        quit = quit || event.type == SDL_QUIT;
    }
    EXPECT_TRUE(quit);
    SDL_QuitSubSystem(SDL_INIT_EVENTS);
}

} // namespace
