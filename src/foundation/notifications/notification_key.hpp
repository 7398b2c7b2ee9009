/*
 * Gives message names as constants, so that a misspelt name fails to compile instead of reaching
 * nobody. Each text repeats the name of its constant, and a rename should change both.
 * NotificationCenter does not log a post that nobody observes, so a text that differs between
 * poster and observer goes unnoticed.
 */
#pragma once

namespace scoop {

// Names of the messages that go through NotificationCenter.
struct NotificationKey {
    static constexpr const char* OnHeroRevive = "OnHeroRevive";
    static constexpr const char* OnHeroRespawn = "OnHeroRespawn";
    static constexpr const char* OnHeroRespawnFinish = "OnHeroRespawnFinish";
    static constexpr const char* OnHeroDie = "OnHeroDie";
    static constexpr const char* OnEnemyAppear = "OnEnemyAppear";
    static constexpr const char* OnEnemyDie = "OnEnemyDie";
    static constexpr const char* OnEnemyExpired = "OnEnemyExpired";
    static constexpr const char* OnBulletHitEnemy = "OnBulletHitEnemy";
    static constexpr const char* OnBossAppear = "OnBossAppear";
    // A post runs its handlers before it returns, so code that posts OnBossAppear and then this
    // name has the handlers of the first behind it.
    static constexpr const char* OnBossAppearFinish = "OnBossAppearFinish";
    static constexpr const char* OnMissionStart = "OnMissionStart";
    static constexpr const char* OnMissionComplete = "OnMissionComplete";
    static constexpr const char* OnMissionFail = "OnMissionFail";
    static constexpr const char* OnBoxDestroyed = "OnBoxDestroyed";
    static constexpr const char* OnTrapRemoved = "OnTrapRemoved";
    static constexpr const char* OnFenceRemoved = "OnFenceRemoved";
    static constexpr const char* OnPurchaseEquipsIngame = "OnPurchaseEquipsIngame";
    static constexpr const char* OnCameraZoom = "OnCameraZoom";
    // Names are matched whole, so an observer of OnUpdateAssignHero does not hear this longer
    // name.
    static constexpr const char* OnUpdateAssignHeroPatrol = "OnUpdateAssignHeroPatrol";
    static constexpr const char* OnUpdateAssignHero = "OnUpdateAssignHero";
    static constexpr const char* OnChangeHPBar = "OnChangeHPBar";
    static constexpr const char* OnRefillHPBar = "OnRefillHPBar";
    static constexpr const char* OnBossLoseLife = "OnBossLoseLife";
    static constexpr const char* OnEnterBossFight = "OnEnterBossFight";
    static constexpr const char* OnJoinClanSuccessful = "OnJoinClanSuccessful";
    // Errors of clan, friends and arena have a name each, so an object that wants all three
    // registers three times. The hub's limit of one registration counts for each name separately.
    static constexpr const char* OnClanError = "OnClanError";
    static constexpr const char* OnClanUpdateMember = "OnClanUpdateMember";
    static constexpr const char* OnLeaveClan = "OnLeaveClan";
    static constexpr const char* OnChooseClanAvatar = "OnChooseClanAvatar";
    static constexpr const char* OnClaimClanChallengeChest = "OnClaimClanChallengeChest";
    static constexpr const char* OnTransferRoleSuccess = "OnTransferRoleSuccess";
    static constexpr const char* OnFriendError = "OnFriendError";
    static constexpr const char* OnFriendUpdate = "OnFriendUpdate";
    static constexpr const char* OnFriendCheckNotiStatus = "OnFriendCheckNotiStatus";
    static constexpr const char* OnArenaError = "OnArenaError";
    // GameEvent::ON_CHANGE_SKIN has the same text, so an object that registers on this hub under
    // both constants is added once.
    static constexpr const char* OnChangeSkin = "OnChangeSkin";
    static constexpr const char* OnChangePet = "OnChangePet";
    static constexpr const char* OnChangeTable = "OnChangeTable";
    static constexpr const char* OnChangeWall = "OnChangeWall";
    static constexpr const char* OnChangeFood = "OnChangeFood";
    static constexpr const char* OnChangePetName = "OnChangePetName";
    static constexpr const char* OnChangeUsername = "OnChangeUsername";
    static constexpr const char* OnAppOpenStateChange = "OnAppOpenStateChange";
    static constexpr const char* OnInterstitialStateChange = "OnInterstitialStateChange";
    static constexpr const char* OnRewardedVideoStateChange = "OnRewardedVideoStateChange";
};

}  // namespace scoop
