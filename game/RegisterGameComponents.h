#pragma once

// Makes every game component known by name to the data loader.
void RegisterGameComponents();
