#pragma once

class frmMain;

// The program's one table window, created by Main.
extern frmMain* mainform;

// The card game's start-up: the splash shows while the table window loads, then the table shows.
void Main();
