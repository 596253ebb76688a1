// PLACEHOLDER: this module is being written; every function aborts until it is.
#include "menu/help_viewer.h"

#include <cstdlib>

void show_help() { std::abort(); }
