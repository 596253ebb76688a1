// The state of the rules library, as at program start: the search stack, its move lists and the
// search's remembered cuts. reset_all_state begins with it; the rules tests, which link nothing
// but the rules, call it alone.
#pragma once

void reset_rules_state();
