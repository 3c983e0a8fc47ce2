// Every popup's registry row: the layer and instance rule its callers rely on, and a shipped
// prefab in the bundle the window manager will load.

#include "popup/PopupTestSupport.h"

#include <filesystem>
#include <string>

namespace {

// Checks the registry rows of the popups against a table of expected values, without opening a
// window. Each case looks its key up, compares layer and instance rule, and builds the prefab's
// path from the row's own bundle and resource names, so a wrong name in a row shows as a missing
// file. The fixture's constructor has to run first, as it initialises the window manager and
// installs the popup hooks.
class PopupRowsTest : public test::PopupTest {};

TEST_F(PopupRowsTest, EveryPopupHasItsRowAndItsShippedPrefab) {
    struct Case {
        const char* key;
        std::string_view layer;
        bool singleton;
    };
    using L = std::string_view;
    const Case cases[] = {
        {"uiPopupWarning", game::UILayerType::Dialog, false},
        {"uiPopupSingleConfirm", game::UILayerType::Dialog, false},
        {"uiPopupTwoButtons", game::UILayerType::Dialog, false},
        {"uiPopupUse", game::UILayerType::Dialog, false},
        {"UIPopupInput", game::UILayerType::Popup, false},
        {"uiPopupMultipleUse", game::UILayerType::Popup, false},
        {"uiPopupMultipleBuy", game::UILayerType::Popup, false},
        {"UIPopupItemUseBatch", game::UILayerType::Popup, false},
        {"UIPopupRandomItem", game::UILayerType::Popup, false},
        {"UIPopupGouMaiTiShi", game::UILayerType::Popup, false},
        {"UIPopupEntry", game::UILayerType::Popup, false},
        {"UIMenkeTips", game::UILayerType::Popup, false},
        {"uiPopupIconAward", game::UILayerType::Popup, false},
        {"uiPopupTextAward", game::UILayerType::Popup, false},
        {"UIPopupShenji", game::UILayerType::Popup, false},
        {"UIPopupPowerTips", game::UILayerType::Dialog, true},
    };
    for (const Case& c : cases) {
        const game::UIConfigRow* row = game::UIConfig->find(c.key);
        // A missing row ends the test here, since the lines below read through the pointer; the
        // other checks let the loop go on to the next key.
        ASSERT_NE(row, nullptr) << c.key;
        EXPECT_EQ(L(row->uiLayerType), c.layer) << c.key;
        EXPECT_EQ(row->singleton, c.singleton) << c.key;
        const std::filesystem::path prefab = std::filesystem::path(GAME_SOURCE_DIR) / "assets/bundles" /
                                             row->bundleName() / (row->resName + ".prefab.json");
        EXPECT_TRUE(std::filesystem::exists(prefab)) << c.key << ": " << prefab;
    }
    // A resource name may differ from its key, so a prefab can't be found by the key alone.
    EXPECT_EQ(game::UIConfig->find("uiPopupWarning")->resName, "uixialatishi");
    EXPECT_EQ(game::UIConfig->find("UIPopupPowerTips")->resName, "uiPowerTips");
}

}  // namespace
