// The shipped item texts: every item says what it is for, and the affairs token has one name on
// the affairs refill panel and wherever the item itself is named (bag, count popup, awards).

#include "shipped/ShippedFiles.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

struct ItemTexts {
    std::map<std::int64_t, std::string> language;                         // text id -> its text
    std::map<std::int64_t, std::pair<std::int64_t, std::int64_t>> items;  // sid -> name id, description id
};

ItemTexts shippedItemTexts() {
    ItemTexts t;
    const fs::path config = fs::path(GAME_SOURCE_DIR) / "data/config";
    const nlohmann::json language = nlohmann::json::parse(shippedtest::fileText(config / "t_language.json"));
    for (const auto& row : language["rows"])
        t.language[row[0].get<std::int64_t>()] = row[3].get<std::string>();
    const nlohmann::json items = nlohmann::json::parse(shippedtest::fileText(config / "t_item.json"));
    const auto& columns = items["columns"];
    std::size_t name = 0, desc = 0;
    for (std::size_t i = 0; i < columns.size(); ++i) {
        if (columns[i] == "n_nameid") name = i;
        if (columns[i] == "n_descid") desc = i;
    }
    for (const auto& row : items["rows"])
        t.items[row[0].get<std::int64_t>()] = {row[name].get<std::int64_t>(), row[desc].get<std::int64_t>()};
    return t;
}

TEST(ShippedItemTexts, EveryItemsDescriptionSaysWhatItIsFor) {
    const ItemTexts t = shippedItemTexts();
    ASSERT_GT(t.items.size(), 200u);
    std::vector<std::string> placeholders;
    for (const auto& [sid, ids] : t.items) {
        const std::string& desc = t.language.at(ids.second);
        if (desc.find("可在背包中查看") != std::string::npos)
            placeholders.push_back(std::to_string(sid) + " " + desc);
    }
    EXPECT_EQ(shippedtest::joinedLines(placeholders), "");
    EXPECT_EQ(t.language.at(t.items.at(5711).second), "用于补充一次政务次数");
    EXPECT_EQ(t.language.at(t.items.at(5715).second), "衙门中使用，可增加一次缉捕次数");
}

TEST(ShippedItemTexts, TheAffairsTokenHasOneName) {
    const ItemTexts t = shippedItemTexts();
    EXPECT_EQ(t.language.at(t.items.at(5711).first), "政务令");
    EXPECT_EQ(t.language.at(30507), "政务令（拥有：") << "the affairs refill panel's count line";
}

}  // namespace
