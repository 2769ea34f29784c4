#pragma once
// Qt's image and text routines may run AVX code that leaves the upper halves
// of the vector registers in use.  On some processors every SSE instruction
// that follows (all of this program's floating point: it is built for plain
// x86-64) then waits on a false dependency and runs two to three times slower,
// until the state is cleared.  The surface clears it after calling into Qt's
// raster code, plotting loops before each batch of evaluations, and the pages
// after pumping events.  Does nothing on processors without AVX.
void clearUpperVectorState();
