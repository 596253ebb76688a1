// PLACEHOLDER: this module is being written; every function aborts until it is.
#include "display/font_6x10.h"

#include <cstdlib>

const uint8_t FONT_6X10[256 * FONT_6X10_HEIGHT] = {};

