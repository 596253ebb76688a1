#include "records/number_reader.h"

bool read_bounded_number(const char* text, int32_t low, int32_t high, int32_t* value) {
  const bool negative = *text == '-';
  const char* digit = negative ? text + 1 : text;
  if (*digit == '\0') return false;
  // Summed in 64 bits and stopped well before they could overflow: every bound is 32-bit.
  int64_t magnitude = 0;
  for (; *digit != '\0'; ++digit) {
    if (*digit < '0' || *digit > '9') return false;
    magnitude = magnitude * 10 + (*digit - '0');
    if (magnitude > INT64_C(1) << 40) return false;
  }
  const int64_t n = negative ? -magnitude : magnitude;
  if (n < low || n > high) return false;
  *value = static_cast<int32_t>(n);
  return true;
}
