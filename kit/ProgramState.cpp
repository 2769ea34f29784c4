/*
 * Defines OrigemExemplos, starting at 0: no examples window is open.
 */
#include "kit/ProgramState.h"

std::int16_t OrigemExemplos = 0;
