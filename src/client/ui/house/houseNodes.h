/*
 * Keeps the node names that lookups depend on as compile-time strings, together with one helper
 * that joins root, household entry and part into a full path, so a node renamed in the prefab has
 * to be renamed here as well.
 */
#pragma once
// Node paths of the residence's prefab (uiHouse), shared by its window files.

#include <string>
#include <string_view>

namespace game::houseNodes {

inline constexpr std::string_view kAtlas = "atlas_uifuzhai";
inline constexpr std::string_view kContent = "Scroll View/Viewport/Content";
// This path is spelled out again at the start of kNpcRoot, kHuanYiFang and kNewWife, so moving the
// node means changing all four.
inline constexpr std::string_view kHouse = "Scroll View/Viewport/Content/nodeBg/imgBg4";
// Ends in a slash, unlike the other paths, because npcPath appends the entry name directly to it.
inline constexpr std::string_view kNpcRoot = "Scroll View/Viewport/Content/nodeBg/imgBg4/nodeNpc/";
inline constexpr std::string_view kHuanYiFang = "Scroll View/Viewport/Content/nodeBg/imgBg4/btnHuanYiFang";
inline constexpr std::string_view kNewWife = "Scroll View/Viewport/Content/nodeBg/imgBg4/nodeHongYanTips";
inline constexpr std::string_view kTask = "nodeView/nodeTask";
inline constexpr std::string_view kTaskButton = "nodeView/nodeTask/btnTask";
inline constexpr std::string_view kActivityList = "nodeView/nodeActivity/listActivity";
inline constexpr std::string_view kHongyanTip = "btnHongyanTip";
inline constexpr std::string_view kArrowLeft = "nodeView/nodeArrows/imgLeft";
inline constexpr std::string_view kArrowRight = "nodeView/nodeArrows/imgRight";
inline constexpr std::string_view kBg1 = "nodeImg/imgBg1";
inline constexpr std::string_view kBg2 = "nodeImg/imgBg2";
inline constexpr std::string_view kBg3 = "nodeImg/imgBg3";
// Both clouds are children of kBg3, so moving that layer carries them along.
inline constexpr std::string_view kCloud1 = "nodeImg/imgBg3/imgYun1";
inline constexpr std::string_view kCloud2 = "nodeImg/imgBg3/imgYun2";
inline constexpr std::string_view kSnow = "Scroll View/Viewport/Content/snow";
inline constexpr std::string_view kFireworks1 = "Scroll View/Viewport/Content/yanhua_fz_fx";
inline constexpr std::string_view kFireworks2 = "Scroll View/Viewport/Content/yanhua_fz_fx2";
inline constexpr std::string_view kStewardDefault = "lag_npc_fuzhai_001";

// The strip cell's parts, under the cell.
inline constexpr std::string_view kCellIcon = "btnIcon";
inline constexpr std::string_view kCellName = "txtName";
inline constexpr std::string_view kCellRed = "imgRed";
inline constexpr std::string_view kCellGlow = "fxGlow";

// The household entries under kNpcRoot.
inline constexpr std::string_view kGuanJia = "nodeGuanJia";
inline constexpr std::string_view kQingJia = "nodeQingJia";
inline constexpr std::string_view kShiYe = "nodeShiYe";
inline constexpr std::string_view kHongYan = "nodeHongYan";
inline constexpr std::string_view kZiSi = "nodeZiSi";
inline constexpr std::string_view kMeiPo = "nodeMeiPo";

// An entry's node (part "") or a part of it.
inline std::string npcPath(std::string_view entry, std::string_view part) {
    // For kShiYe and an empty part the result is kNpcRoot followed by "nodeShiYe"; a part "a/b"
    // adds "/a/b", so nested parts work too. The views are turned into strings first because
    // std::string long had no operator+ for a string_view.
    std::string path = std::string(kNpcRoot) + std::string(entry);
    // The separator is added only with a part, so an entry's own path does not end in a slash.
    if (!part.empty()) path += "/" + std::string(part);
    return path;
}

}  // namespace game::houseNodes
