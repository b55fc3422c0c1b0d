// A module in the relay's place that lacks the descriptor export.
#include "Export.h"

extern "C" {
KORV_EXPORT int tattler_without_descriptor = 1;
}
