#pragma once
// The item uses of block 4000 (use 2, compose 3, dress 4, change head 6, open a choice pack 7,
// exchange fragments 8) and the divine weapons of block 4100 (level 1, grade 2, forge 11), paid
// from the account's bag. A use takes the items (item push of the loss) and applies what the
// sandbox keeps: the estate refills (targets 7, 8, 9, item 5710) raise that counter, the affairs
// token (5711) the affairs count. A fragment exchange trades by its t_Exchange row, as the window
// counts it: fragments and gold for prize items, no more trades a day than t_global 232 allows.
// The sandbox holds no recipes or equipment, so a compose and every weapon request are refused as
// short of items (200).

#include "Protocol.h"

namespace sandbox {

class Purse;
struct Role;
struct EstateState;

class ItemReplies {
public:
    static bool serves(const Request& r);
    static Bytes answer(Role& role, EstateState& estate, Request& r, Purse& purse);
};

}  // namespace sandbox
