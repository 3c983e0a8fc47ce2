/*
 * Puts a test in the state the palace windows read from: bundle root, config tables, language rows
 * and a player at level 1 and grade 1. The constructor does all of this before a test body runs,
 * so a test adds just what varies. Titles held go straight into the global item data through
 * holdTitles, while the salary parameter arrives as a reply message through answerSalaryActivity.
 */
#pragma once
// The palace windows' fixture: the profile windows' fresh context on this folder's bundles (links
// to the shipped palace prefabs), the shipped title table, the texts the windows show, and an
// answer for the salary activity's parameter.

#include "../profile/ProfileTestSupport.h"

#include "client/gameData/gameDataManager.h"
#include "client/gameData/itemData.h"
#include "client/message/palace/palaceMsgs.h"

#include <fstream>
#include <sstream>

namespace palace {

class PalaceTest : public profile::WindowTest {
protected:
    // The base constructor has already run here, so these roots and tables land on its fresh
    // context.
    PalaceTest() {
        const std::string root = std::string(GAME_SOURCE_DIR) + "/tests/palace/fixtures/bundles/";
        engine::bundles->setBundleRoot(root);
        game::gameDef->setResRootPath(root);
        std::ifstream in(std::string(GAME_SOURCE_DIR) + "/data/config/t_palace.json");
        std::ostringstream text;
        text << in.rdbuf();
        loadTable("t_palace", text.str());
        // Item 5601 takes its name from language row 11040. Item 5710 is the odd one out: title id
        // 0, and a name id with no row in the language list below.
        loadTable("t_item", R"({"columns": ["n_sid", "n_nameid", "n_fashionTitleID", "fashionImage"],
            "rows": [[5601, 11040, 5601, "fashion_title5601"], [5611, 11035, 5611, "fashion_title5611"],
                     [5635, 11047, 5635, "fashion_title5635"], [5710, 20114, 0, ""]]})");
        loadTable("t_newLevel", R"({"columns": ["n_sid", "n_salary"], "rows": [[1, 10], [30, 20000]]})");
        loadLanguage(R"([5800, "太和殿"], [5807, "太师殿"], [5815, "骠骑将军殿"], [5827, "乾清宫"],
            [11040, "天子"], [11035, "太师"], [11047, "九五至尊"], [35580, "人气榜"], [35581, "排名"],
            [35582, "名字"], [35583, "区服"], [35584, "人气"], [35585, "我的名字：%s"], [35586, "我的排名：%s"],
            [35587, "我的人气：%s"], [35588, "虚位以待"], [35589, "人气：%s"], [35590, "未上榜"], [15413, "%s服"],
            [17961, "跨服头衔"], [13756, "已膜拜"], [13507, "膜拜"], [11001, "九品"])");
        loadTable("t_global", R"({"columns": ["n_sid", "value"],
            "rows": [[25, "<gradient=#FFFFFF,#FFFFFF><outline=2,1,#000000>%s</outline></gradient>"]]})");
        loadTable("t_government", R"({"columns": ["n_sid", "n_officeName"], "rows": [[1, 11001]]})");
        game::gameDataManager->playerInfo.level = 1;
        game::gameDataManager->playerInfo.grade = 1;
    }

    // Replaces the whole fashion record, so the other lists return to their defaults and a second
    // call drops the titles of the first.
    static void holdTitles(std::vector<std::int64_t> palaceList) {
        game::FashionLists lists;
        lists.palaceList = std::move(palaceList);
        game::itemData->fashionData = lists;
    }
    // Answers the hall's salary activity request.
    void answerSalaryActivity(bool isstarting, const std::string& parameter) {
        // The boolean must be written before the string, as the buffer keeps the order of the
        // writes.
        reply(1800, 56, [&](host::ByteBuffer& b) {
            b.WriteBoolean(isstarting);
            b.WriteUTF(parameter);
        });
    }
};

}  // namespace palace
