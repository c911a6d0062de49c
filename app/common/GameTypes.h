#pragma once

// Makes every component and asset type of the engine and the game known by name to the data files. Safe to
// call more than once.
void RegisterGameTypes();
