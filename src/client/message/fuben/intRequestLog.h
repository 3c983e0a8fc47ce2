#pragma once
// The message log's line for a request whose fields are all numbers: the command type under
// "type", then each field under its wire name. Shared by the fight blocks of the dungeon, the
// expedition and the trial ground.

#include "client/message/MsgData.h"

#include <cstdint>
#include <initializer_list>
#include <string_view>
#include <utility>
#include <vector>

namespace game {

struct IntRequestFields : MsgRecord {
    std::vector<std::pair<std::string_view, std::int64_t>> fields;
    bool visitFields(FieldVisitor& v) const override {
        for (const auto& [name, value] : fields) v.integer(name, value);
        return true;
    }
};

// Writes the line when message logging is on.
void logIntRequest(int uniqueId, int commandType,
                   std::initializer_list<std::pair<std::string_view, std::int64_t>> fields);

}  // namespace game
