#pragma once
// The reply to the office promotion (7000/1), which the profile writes (the gift pack the new
// office offers) and the estate sends once it has raised the office and paid its prize: the world
// hands the profile's writer to the estate.

#include "Protocol.h"

#include <functional>

namespace sandbox {

using PromotionReply = std::function<Bytes(Request& r)>;

}  // namespace sandbox
