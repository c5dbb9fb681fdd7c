#pragma once

// The linear light of an 8-bit sRGB channel value (0 to 255).
double LinearniSrgb(int kanal);

// The same from the transfer function itself, for the test of the table.
double LinearniSrgbVypoctem(int kanal);
