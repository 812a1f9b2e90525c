// ChipValue.cpp: the chosen chip amount, 10 until the table selects another chip.
#include "engine/ChipValue.h"

int32_t ChipValue = 10;
