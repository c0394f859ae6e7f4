#pragma once

// The click of a screen's button, heard only while music is on.
void playButtonClick();
