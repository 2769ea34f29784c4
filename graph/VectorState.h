#pragma once
// Qt's image and text routines may run AVX code that leaves the upper halves
// of the vector registers in use.  On some processors every SSE instruction
// that follows (all of this program's floating point: it is built for plain
// x86-64) then waits on a false dependency and runs two to three times slower,
// until the state is cleared.  The surface clears it after each of its calls
// into Qt's raster code (fills, text, paints), and the plotting of a branch
// before each batch of evaluations; nothing else of the program calls this
// (the benchmarks do, to time evaluations from a clean state).
// Does nothing on processors without AVX.
void clearUpperVectorState();
