/*
 * Supplies the fixed texts the program prints about itself: the help for its command line and
 * window keys, its version, and the list of script commands. The functions take no input, share no
 * state and can be called in any order. Each returns a pointer to a string literal, which lives as
 * long as the program, so a caller must neither free it nor write to it. Nothing here is generated
 * from the code that reads options, keys or scripts, so a change there has to be carried into
 * these texts by hand.
 */
#include "hosts/commands/Usage.h"

// A raw literal prints just as it is laid out here, column alignment included, and a backslash
// would appear as itself. The text starts right after the opening parenthesis so that no blank
// line comes first, and the last line break is part of it, so a caller need not add one. A closing
// parenthesis directly followed by a double quote would end the literal early. The folder defaults
// named under --data-dir repeat what desktopDataDirectory builds, and the lone - for standard
// input reaches parseHostOptions as a positional argument, since it lacks the two dashes.
const char* programUsage() {
    return R"(usage: tableau [--deal N] [--window WxH] [--resources DIR] [--data-dir DIR]
       tableau script FILE|- [--window WxH] [--resources DIR] [--data-dir DIR]
       tableau deal N
       tableau solve N | A-B [--jobs J] [--moves] | --layout TEXT, then [--max-seconds S]
       tableau --help | --version | script --help

Without a command, the game in a window. The commands:
  script FILE   runs the game with no window, by the commands of FILE (- for standard
                input), one a line (tableau script --help lists them)
  deal N        prints the table of deal N (a 32-bit whole number)
  solve N       prints a solution of deal N as moves, one a line: a source (1-8 a column,
                a-d a cell) then a target (the same, or h the foundations), xN for a run
                of N cards moved whole into an empty column; A-B solves a
                range on J cores (all unless told) with a summary, --moves printing each
                deal's moves; --layout solves a table given as the play screen's layout text

Options:
  --deal N           the play screen on deal N (1 to 1000000) after the splash
  --window WxH       the picture's size in points and the window's (800x480, 480x320 for
                     scripts); without it the window opens as it was last left
  --resources DIR    the resource folder (the one built beside the program unless told)
  --data-dir DIR     where the settings, the saved game and the window's place are kept
                     ($XDG_DATA_HOME/tableau or ~/.local/share/tableau unless told)
  --max-seconds S    how long solve may search each deal (S > 0)
  --help, --version  this text; the program's version

Keys in the window:
  Escape             back (Backspace too where no screen takes it)
  Ctrl+Q             close the window, the game saved
  F11, Alt+Enter     full screen on or off
  Ctrl+Z, U          undo          H, right click   hint
  Ctrl+Y, Ctrl+Shift+Z             redo what undo took back, until a new move
  R                  rewind to the last position from which a win still exists
  P, Space           pause         Ctrl+N           a new deal (asks first)
  Ctrl+R             the same deal again (asks first)
  1-8 a-d, then 1-8 a-d h        a move, as tableau solve prints it (xN after it: a run
                                 of N into an empty column); Escape puts it down
  0-9, Backspace, Enter          the deal selection's keypad, Clear and Start
  Up, Down, Page Up, Page Down, the wheel    scroll the help pages
)";
}

// The compiler joins the two adjacent literals, so TABLEAU_VERSION must be a macro that expands to
// a quoted string; a bare number would not compile. Unlike the two long texts, this one has no
// line break at its end.
const char* programVersion() {
    return "tableau " TABLEAU_VERSION;
}

// Written as a raw literal under the same rules as programUsage. The numbers in it are promises to
// people who write scripts: at 1/60 s a frame, wait 0.5 stands for 30 frames, and a drag without
// STEPS spreads its moves over 8 frames. Change them together with the code that runs the
// commands.
const char* scriptReference() {
    return R"(usage: tableau script FILE|- [--window WxH] [--resources DIR] [--data-dir DIR]

Runs the game with no window, on a virtual clock of 1/60 s a frame, with recording audio and
host (window 480x320 points unless told). One command a line, # starts a comment;
coordinates are window points, y up, the origin at the bottom left.

  frames N                      run N frames
  wait SECONDS                  run the frames that fill that time
  down X Y | move X Y | up X Y  one touch event of finger 0
  tap X Y                       down, one frame, up, one frame
  drag X1 Y1 X2 Y2 [STEPS]      down, STEPS moves (8 unless told) one frame each, up
  finger N COMMAND              down, move, up, tap or drag with finger N (0 to 9)
  together ... end              the down, move or up lines between, all of one kind and each
                                finger once, as one touch event
  key NAME                      a computer's key: a-z, 0-9, space, enter, backspace, escape,
                                up, down, page-up, page-down, each also as ctrl+NAME
                                and ctrl+shift+NAME
  back                          the back key
  background | foreground       the program leaves and comes back
  screenshot FILE               a PNG of the current frame
  dump                          one JSON line: frame, scene, host, hostClassPaths, sounds,
                                background, settings, labels, texts, buttons, and on the
                                play screen deal, moves, clock, layout, history, over,
                                ended, picked, cards, regions, outlines; on the settings
                                screen angle and theme. texts: every label shown as
                                {text, x, y, w, h}; buttons: {picture, enabled, x, y, w, h};
                                x, y a centre, w, h a size, in window points
  quit                          stop
  play N                        deal N, as the deal selection's Start does
  continue                      the saved game, as the main menu's Continue does
  setting int|bool|string KEY VALUE
                                writes one key of the settings store (a fixture)
  window WxH                    the window takes a new size and every screen lays itself
                                out again, as when a player resizes the desktop window
  rewind-wait                   frames until the table's rewind has answered (it searches
                                in real time); fails after 10 s

A line that is not a command stops the run before anything happens (status 2). Input or a
second background while in the background stops it with status 1.
)";
}
