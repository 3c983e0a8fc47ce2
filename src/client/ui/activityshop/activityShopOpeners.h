#pragma once
// The residence's entries of the two activity shops (-110, -111): the goods first, then the
// window with them. Installed into houseHooks when the framework loads.

namespace game {

void installActivityShopOpeners();

}  // namespace game
