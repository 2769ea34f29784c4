#pragma once
// The program's uniform pseudo-random generator (process-wide, like every
// evaluation's status), giving single-precision values in [0, 1).
namespace eqn {
float nextRandom();
void reseedFromClock();
}  // namespace eqn
