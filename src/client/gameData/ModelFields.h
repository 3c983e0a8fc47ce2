#pragma once
// A model's fields, declared once beside its members as GAME_FIELDS declares a wire record's:
// GAME_MODEL_FIELDS(a, b, ...) gives the class forEachField(v), which calls v("a", a), v("b", b),
// ... in that order. modelToJson (ModelJson.h) writes such a model whole (the console's
// `state <model>`), so a field added to the list is printed without a second list to keep.

#include "client/message/WireForEach.h"

#define GAME_MODEL_FIELD(v, m) v(#m, m)
#define GAME_MODEL_FIELDS(...)                                                           \
    template <class V>                                                                   \
    void forEachField(V&& v) const {                                                     \
        (GAME_WIRE_FOR_EACH(GAME_MODEL_FIELD, v __VA_OPT__(, ) __VA_ARGS__));            \
    }
