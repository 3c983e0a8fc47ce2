#pragma once
// Award kinds. 1 to 31 are the numbers of the item types; the kinds above 31 are the server's
// numbers (the sandbox server uses these), kept clear of the item types 40 to 47.

namespace game::EAwardType {

inline constexpr int Exp = 1;
inline constexpr int Money = 2;
inline constexpr int Gold = 3;
inline constexpr int Food = 4;
inline constexpr int Soldier = 5;
inline constexpr int Energy = 6;
inline constexpr int Business_Count = 7;
inline constexpr int Agriculture_Count = 8;
inline constexpr int Recruit_Count = 9;
inline constexpr int Item = 10;
inline constexpr int Yamen_Currency = 11;
inline constexpr int VipExp = 12;
inline constexpr int Prestige_Max = 13;
inline constexpr int Prestige = 14;
inline constexpr int Wife = 15;
inline constexpr int Menke_WL = 16;
inline constexpr int Menke_ZL = 17;
inline constexpr int Menke_ZZ = 18;
inline constexpr int Menke_ML = 19;
inline constexpr int Menke_BookExp = 20;
inline constexpr int Menke_SkillExp = 21;
inline constexpr int Wife_SkillExp = 22;
inline constexpr int Wife_ML = 23;
inline constexpr int Wife_Intimacy = 24;
inline constexpr int Xunfang_Energy = 25;
inline constexpr int Zisi_Energy = 26;
inline constexpr int Gift = 27;
// The player's outfit item type (28 is the title outfit).
inline constexpr int Fashion = 29;
inline constexpr int NPC_Fashion = 30;
inline constexpr int Menke_Attr_Random = 31;

inline constexpr int GovernmentCount = 50;
inline constexpr int Menke = 51;
inline constexpr int FetterPoint = 52;
inline constexpr int GMLevelExp = 53;
inline constexpr int ActivityLeveMoney = 54;
inline constexpr int ActivityLeveFood = 55;
inline constexpr int ActivityLeveSoldier = 56;
inline constexpr int MenkeLevel = 57;
inline constexpr int ChildExp = 58;
inline constexpr int TreasureBag = 59;
inline constexpr int Wife_ML_QM = 60;
inline constexpr int Menke_Skill_Book = 61;
inline constexpr int HeadIcon = 62;

}  // namespace game::EAwardType
