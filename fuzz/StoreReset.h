#pragma once
// The objects a reply or push may change, made afresh between a target's inputs from their state
// when first reset (the fixture resets once when made, so that state is its own seeded one):
// copying an object back costs less than making the client again. One left out keeps what an
// input gave it, so a later input would see it, and every input that added to it would set off
// libFuzzer's leak check.

#include "client/common/UiHooks.h"
#include "client/common/eventManager.h"
#include "client/common/reveal.h"
#include "client/common/systemOpen.h"
#include "client/gameData/activity/activityStore.h"
#include "client/gameData/alliance/allianceData.h"
#include "client/gameData/alliance/fetterData.h"
#include "client/gameData/career/shiTuZhiLvData.h"
#include "client/gameData/chat/chatData.h"
#include "client/gameData/children/childrenData.h"
#include "client/gameData/confidante/confidanteData.h"
#include "client/gameData/confidante/wifeSkins.h"
#include "client/gameData/dwzhengduo/dwzhengduoData.h"
#include "client/gameData/estate/estateData.h"
#include "client/gameData/fuben/fubenData.h"
#include "client/gameData/gameDataManager.h"
#include "client/gameData/itemData.h"
#include "client/gameData/juedi/juediData.h"
#include "client/gameData/mail/mailData.h"
#include "client/gameData/menke/menkeData.h"
#include "client/gameData/player/shieldPlayerData.h"
#include "client/gameData/playerGlobals.h"
#include "client/gameData/qingjia/qingjiaData.h"
#include "client/gameData/recharge/rechargeData.h"
#include "client/gameData/xunfang/xunfangData.h"
#include "client/gameData/yamen/yamenData.h"
#include "client/message/item/itemPushes.h"
#include "client/message/login/loginMsgs.h"

namespace fuzzing {

// Each object as it stood at the first reset.
template <class T>
const T& pristine(const engine::Singleton<T>& object) {
    static const T made = *object;
    return made;
}

// A fresh copy moved in, not a copy assigned: assignment keeps the storage a list or text grew
// to during the input, so the input would end with more allocations than frees, and libFuzzer
// then runs it again and scans the whole heap for a leak.
template <class... T>
void makeAfresh(const engine::Singleton<T>&... objects) {
    ((*objects = T(pristine(objects))), ...);
}

// The store, the login globals, the event table, and the feature stores the pushes write to (a
// mail, a chat line, a confidante, a child...).
inline void resetStoresButTheBag() {
    makeAfresh(game::gameDataManager, game::playerGlobals, game::itemPushGlobals,
               game::loginGlobals, game::uiHookLog, game::eventMgr, game::mailData, game::chatData,
               game::childrenData, game::confidanteData, game::menkeData, game::activityStore,
               game::rechargeData, game::xunfangData, game::revealQueues, game::levelUpFlags, game::yamenData,
               game::kuaFuYamenData, game::originSkins, game::allianceData, game::dwzhengduoData,
               game::fetterData, game::fubenStore, game::jingYingStatic, game::juediData, game::juediYamenData,
               game::qingjiaData, game::shiTuZhiLvData, game::shieldPlayerData, game::systemOpenCounts);
}

// The same and the bag. A bag's lists point into its own records, so only an empty bag (the
// dispatcher's) may be copied back; a target that fills the bag loads it again instead.
inline void resetStores() {
    resetStoresButTheBag();
    makeAfresh(game::itemData);
}

}  // namespace fuzzing
