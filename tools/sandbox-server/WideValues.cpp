/*
 * Keeps one process-wide flag, off until setWideValues switches it on.
 */
#include "WideValues.h"

namespace sandbox {

namespace {
bool wide = false;
}  // namespace

bool wideValues() {
    return wide;
}

void setWideValues(bool on) {
    wide = on;
}

}  // namespace sandbox
