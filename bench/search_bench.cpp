// PLACEHOLDER: the search benchmark is being written.
#include <benchmark/benchmark.h>
