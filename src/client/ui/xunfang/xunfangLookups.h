#pragma once
// The visit window's table lookups: a confidante's role, the building that holds a role. A miss
// is logged with lang(30851) or lang(30850) followed by the id.

#include <cstdint>

namespace game {
namespace config {
class Row;
}
namespace xunfangLookups {

// The t_xunFangRole row whose hongyanid is the confidante id.
const config::Row* getHongyanRole(std::int64_t hongyanId);
// The t_xunFangBuilding row whose roles hold the role id.
const config::Row* getRoleBuilding(std::int64_t roleId);
// The rows by id.
const config::Row* building(std::int64_t id);
const config::Row* role(std::int64_t id);

}  // namespace xunfangLookups
}  // namespace game
