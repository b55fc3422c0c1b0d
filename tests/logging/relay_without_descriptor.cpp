// A module in the relay's place that lacks the descriptor export.
extern "C" {
__attribute__((visibility("default"))) int tattler_without_descriptor = 1;
}
