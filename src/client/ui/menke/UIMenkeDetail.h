#pragma once
// The full-screen window of one retainer: portrait, name, title, level, specialties and the four
// attributes; the silver level-up (one level or a batch the server decides), promotion at the
// title's cap, paging through the list it was opened with, the attribute-source popup, and the
// entries to awakening, stunts and the divine weapon. The lower half is a tab bar of six pages
// (books, skills, bonds, halos, skins, practice; menkeDetailTabs.cpp). Every change is a request;
// the window writes an accepted change into the retainer model and redraws from it.
//
// A refused level-up ends the level-up at once (the next tap sends again and the skins tab opens
// again), rather than leaving the guard set until the window closes.

#include "client/ui/UIBase.h"
#include "client/ui/menke/menkeOpenArgs.h"
#include "platform/engine/Tween.h"

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace host {
struct UIListItem;
struct UITabItem;
}  // namespace host

namespace game {

struct MenkeHalo;
struct MenkeSkin;
struct sc_GetDetail;
struct sc_GuestLevelUp;

class UIMenkeDetail final : public UIBase {
public:
    enum Tab { kBook = 0, kSkill = 1, kFetter = 2, kHalo = 3, kSkin = 4, kXiulian = 5 };
    static constexpr const char* kLevelUpBatchKey = "menke_levelup_batch";

    void start(const OpenArgs& args) override;
    void onClear() override;

    void reload();
    void refresh();
    void refreshBaseInfo();
    void refreshMoney();
    void refreshTitle();
    void refreshAttribute();
    void refreshShenBin();
    void refreshJuexingLv();
    void refreshJuexingTips();

    // ---- tabs (menkeDetailTabs.cpp)
    void onSelect(host::UITabItem& tab, int index);
    void selectTab(int index);
    void refreshTabRed();
    void showSkinList();
    void hideSkinList();
    void updateSkin();
    void refreshSkinList();
    void onUpdateSkinItem(const MenkeSkin& skin);
    void onDressUp();
    void refreshXiulianDetail();
    void onBookClick(std::size_t book);
    void onSkillLevelUpClick(std::size_t skill);
    void onHaloLevelUpClick(std::size_t halo);
    static std::string getHaloAdditionDesc(const MenkeHalo& halo, std::int64_t level);
    static std::string getHaloCostDesc(const MenkeHalo& halo, std::int64_t level);

    // Halo kinds: the top level of the halo's row (0 without a row).
    static std::int64_t haloTop(const MenkeHalo& halo);

    const std::shared_ptr<Menke>& menke() const { return m_menke; }
    int index() const { return m_index; }
    const std::vector<std::shared_ptr<Menke>>& list() const { return m_list; }
    bool levelUpRunning() const { return m_levelUpRunning; }
    int selectedTab() const { return m_tab; }
    bool skinChanged() const { return m_skinChanged; }
    bool tabEnabled(int tab) const { return m_tabEnabled.at(static_cast<std::size_t>(tab)); }

private:
    void onClickLevelUp(engine::GameObject& btn);
    void onLevelUp(const std::shared_ptr<Menke>& menke, const sc_GuestLevelUp& reply);
    void endLevelUp();
    void onClickLeft(engine::GameObject& btn);
    void onClickRight(engine::GameObject& btn);
    void onClickInfo(engine::GameObject& btn);
    void refreshDetailInfo(const sc_GetDetail& reply);
    void onClickInfoClose(engine::GameObject& btn);
    void onClickPromote(engine::GameObject& btn);
    void onClickTips(engine::GameObject& btn);
    void onClickShenBinIcon(engine::GameObject& btn);
    void onClickJuexing(engine::GameObject& btn);
    void onClickJueji(engine::GameObject& btn);
    void onClickClose(engine::GameObject& btn);
    void onClickXiulian(engine::GameObject& btn);
    void writeBatchState();
    // The experience bar's value for the shown retainer: 1 at the cap, else exp / costMoney.
    double barValue() const;
    void setBar(double v);
    void bindTabs();
    void fillBookList();
    void fillSkillList();
    void fillFetterList();
    void fillHaloList();
    void setSummary(bool book, bool skill, bool fetter);

    std::shared_ptr<Menke> m_menke;
    std::vector<std::shared_ptr<Menke>> m_list;
    int m_index = 1;
    std::array<std::string, 10> m_numberWords;
    bool m_levelUpRunning = false;
    engine::TweenHandle m_barTween;
    double m_bar = 0;
    int m_tab = kBook;
    // Whether a tab can be selected (the practice tab from level 151, the skins tab outside a
    // level-up); set by refreshTabRed.
    std::array<bool, 6> m_tabEnabled{true, true, true, true, true, true};
    bool m_skinView = false;
    std::optional<std::int32_t> m_previewSkin;
    bool m_skinChanged = false;
};

}  // namespace game
