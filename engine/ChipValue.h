// ChipValue.h: the amount of the chip the user chose last; the table writes it, the computer's bets read it.
#pragma once

#include <cstdint>

extern int32_t ChipValue;
