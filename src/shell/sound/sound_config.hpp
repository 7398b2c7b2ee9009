/*
 * Ties each moment of the game to a clip name and to one of a few private ways of playing it. Play
 * is for sounds without a source, PlayOn for a given source with or without a loop, and
 * PlayCharacter and PlayEither for a character's source. Music and background noise go through the
 * Start methods, which keep currentMusic and m_Loops up to date. The other sounds are not entered
 * in either, so callers have to look after looping sources themselves.
 */
#pragma once

#include <string_view>
#include <vector>

#include "content/items/food_sound.hpp"
#include "engine/audio/audio.hpp"
#include "foundation/single_instance.hpp"

namespace scoop {

// The catalogue of sounds: one operation for each thing that happens in the game. It knows which music is current and
// leaves the playing, and the player's switches, to SoundManager. A clip is "Sound/<name>"; a missing one is silent.
class SoundConfig : public SingleInstance<SoundConfig> {
public:
    // Goes through the prefab because its builder fills the music lists. On a component added by
    // hand they would be empty, and the methods that play from a list would do nothing.
    static SoundConfig& getInstance();

    // Every clip whose name begins with the list's own, such as "sfx_bgm_home_2".
    std::vector<AudioClip> sfx_bgm_home, sfx_bgm_live, sfx_bgm_playlst_ingame, sfx_bgm_xmas;
    AudioClip sfx_happy, sfx_spicy;
    AudioClip currentMusic;

    // These two pick a track at random, and leave it playing if it is the current one.
    void PlayMusicHome();
    void PlayMusicLive();
    // These start from the beginning.
    void PlayMusicMakeIceCream() { StartMusic(Clip("sfx_bgm_make_ice_cream")); }
    // Calling one of these again restarts its track, since StartMusic does not compare it with
    // currentMusic.
    void PlayMusicPK() { StartMusic(Clip("sfx_bgm_pk")); }
    void PlayMusicSupermarket() { StartMusic(Clip("sfx_bgm_supermarket")); }
    void PlayMusicPartTimeJob() { StartMusic(Clip("sfx_bgm_part_time")); }
    void PlayMusicWheel() { StartMusic(Clip("sfx_bgm_wheel")); }
    void PlayMusicCollaboration() { StartMusic(Clip("sfx_bgm_collab")); }
    // Unlike the single tracks above, this and the Xmas list ignore a call while currentMusic
    // belongs to their own list.
    void PlayMusicInGameList();
    void PlayMusicHomeXmas();
    // Adds a loop beside the music and leaves currentMusic alone. Starting new music afterwards
    // stops the noise, so start the music first and the noise second.
    void PlayBGNoise(float volume);
    // Every loop, the background noise too.
    void StopAllMusic();

    // These play once at full volume, the default of Play. They return no handle, so a caller
    // cannot stop one through this class.
    void PlaySoundClick() { Play("sfx_click"); }
    void PlaySoundTabIngame() { Play("sfx_tab_ingame"); }
    void PlaySoundPopup() { Play("sfx_popup"); }
    void PlaySoundSuccess() { Play("sfx_success"); }
    void PlaySoundSuccess_2() { Play("sfx_success_2"); }
    void PlaySoundMissionComplete() { Play("sfx_complete"); }
    void PlaySoundCompleteStep() { Play("sfx_complete_step"); }
    void PlaySoundMissionFail() { Play("sfx_mission_fail"); }
    void PlaySoundOpenSMDoor() { Play("sfx_open_door"); }
    void PlaySoundScanItem() { Play("sfx_scan_item"); }
    void PlaySoundIceCreamScoop() { Play("sfx_ice_cream_scoop"); }
    void PlaySoundGiftClaw() { Play("sfx_gift_claw"); }
    void PlaySoundPaySuccess() { Play("sfx_pay_success"); }
    void PlaySoundPickUpItemShop() { Play("sfx_pick_up_item_shop"); }
    void PlaySoundSprinkleBottle() { Play("sfx_sprinkle_bottle"); }
    // The same clip as the last entry of PlaySoundEat, but without a source.
    void PlaySoundDrink() { Play("sfx_drink"); }
    // Clip names do not always follow the method names, so search for the clip name when replacing
    // a sound file.
    void PlaySoundCardPay() { Play("sfx_pos"); }
    void PlaySoundCardPayPrint() { Play("sfx_pos_print"); }
    void PlaySoundTearing() { Play("sfx_tearing"); }
    void PlaySoundPourSiro() { Play("sfx_pour_siro"); }
    void PlaySoundPutIngredient() { Play("sfx_put_ingredient"); }
    void PlaySoundPopupSetting() { Play("sfx_ig_popup_setting"); }
    void PlaySoundStarFX() { Play("sfx_star_fx"); }
    void PlaySoundTakePicture() { Play("sfx_take_pic"); }
    void PlaySoundCheering() { Play("sfx_cheering"); }
    void PlaySoundMessage() { Play("sfx_message"); }
    void PlaySoundNotification() { Play("sfx_notification"); }
    void PlaySoundClaimReward() { Play("sfx_claim_reward"); }
    void PlaySoundLevelUpAccount() { Play("sfx_level_up_account"); }
    void PlaySoundBuy() { Play("sfx_btn_buy"); }
    void PlaySoundSpinSlot() { Play("sfx_spin_slot"); }
    void PlaySoundSpinWheel() { Play("sfx_spin_wheel"); }
    void PlaySoundCoinCollect() { Play("sfx_coin_collect"); }
    void PlaySoundKitchenOnOff() { Play("sfx_kitchen_on_off"); }
    void PlaySoundMachineLever() { Play("sfx_lever_wiping"); }
    // Plays once; the overload that takes a source can loop. Cream fall and shaving cream come in
    // the same two forms.
    void PlaySoundMilktea_PourTea() { Play("sfx_pour_tea"); }
    void PlaySoundMilktea_ToppingPop() { Play("sfx_milktea_topping_pop"); }
    void PlaySoundMilktea_MilkteaPop() { Play("sfx_milktea_pop"); }
    void PlaySoundMilktea_PutIce() { Play("sfx_milktea_ice"); }
    void PlaySoundCreamFall() { Play("sfx_cream_fall"); }
    void PlaySoundMetalScrapping() { Play("sfx_metal_scrapping"); }
    void PlaySoundShavingCream() { Play("sfx_shaving_cream"); }
    void PlaySoundItemPick() { Play("sfx_item_pick"); }
    void PlaySoundItemDrop() { Play("sfx_item_drop"); }
    void PlaySoundBellShop() { Play("sfx_bell_shop"); }
    void PlaySound_Wow() { Play("sfx_wow"); }
    void PlayBlenderPourSound() { Play("sfx_blender_pour"); }
    // The caller sets the loudness here, where the other one-shots have it fixed.
    void PlaySoundFootSteps(float volume) { Play("sfx_foot_step", volume); }
    // A type outside the clip table plays nothing.
    void PlaySoundFoodScoop(FoodScoopSoundType type);

    // These replace what the source plays.
    void PlaySoundEat(FoodSound sound, Ref<AudioSource> source);
    // The choice between the two clips is made anew on each call, so repeated reactions can
    // differ.
    void PlayCharacterSound_Happy(Ref<AudioSource> source) { PlayEither(source, "sfx_happy", "sfx_happy_2"); }
    void PlayCharacterSound_Disgust(Ref<AudioSource> source) { PlayEither(source, "sfx_disgust", "sfx_disgust_2"); }
    void PlayCharacterSound_Cold(Ref<AudioSource> source) { PlayEither(source, "sfx_cold", "sfx_cold_2"); }
    void PlayCharacterSound_Angry(Ref<AudioSource> source) { PlayEither(source, "sfx_angry", "sfx_angry_2"); }
    // Shares its clip with one of the two for Angry, so a new file changes both reactions.
    void PlayCharacterSound_Cry(Ref<AudioSource> source) { PlayCharacter(source, "sfx_angry_2"); }
    void PlayCharacterSound_Spicy(Ref<AudioSource> source) { PlayCharacter(source, "sfx_spicy"); }
    void PlayCharacterSound_Sour(Ref<AudioSource> source) { PlayCharacter(source, "sfx_sour"); }
    void PlayCharacterSound_Wow(Ref<AudioSource> source) { PlayCharacter(source, "sfx_wow"); }
    // The loops from here on have no matching stop call in this class; whoever owns the source
    // ends them.
    void PlaySoundPourOut(Ref<AudioSource> source) { PlayOn(source, "sfx_pour_out", true); }
    void PlaySoundKitchenFire(Ref<AudioSource> source) { PlayOn(source, "sfx_kitchen_fire", true); }
    void PlaySoundPourCream(Ref<AudioSource> source) { PlayOn(source, "sfx_pour_cream", true); }
    void PlaySoundCooling(Ref<AudioSource> source) { PlayOn(source, "sfx_cooling", true); }
    void PlaySoundCreamFall(Ref<AudioSource> source) { PlayOn(source, "sfx_cream_fall", true); }
    // The loop flag has no default here, so each caller must decide; shaving cream below plays
    // once unless told otherwise.
    void PlaySoundMilktea_PourTea(Ref<AudioSource> source, bool loop) { PlayOn(source, "sfx_pour_tea", loop); }
    void PlaySoundShavingCream(Ref<AudioSource> source, bool loop = false) {
        PlayOn(source, "sfx_shaving_cream", loop);
    }

    // Hands over the loop and the start clip together. A run ends with PlayBlenderEndSound, which
    // supplies an end clip, or with StopBlenderSound, which supplies none.
    void PlayBlenderSound();
    void PlayBlenderEndSound();
    void StopBlenderSound();

    // Moments that have no sound.
    void CheckReloadSounds() {}
    // Callers can report these moments already; giving one a sound later needs a change only here.
    void PlaySoundBossIntroAppear() {}
    void PlaySoundOpenShopChest() {}
    void PlaySoundOpenShopChestLoop() {}

private:
    // These helpers are static because they need only the name and SoundManager; the Start methods
    // below are not, as they change the music state.
    static AudioClip Clip(std::string_view name);
    static void Play(std::string_view name, float volume = 1);
    static void PlayOn(Ref<AudioSource> source, std::string_view name, bool loop);
    static void PlayCharacter(Ref<AudioSource> source, std::string_view name);
    static void PlayEither(Ref<AudioSource> source, std::string_view first, std::string_view second);
    void StartMusic(const AudioClip& track);
    void StartRandomMusic(const std::vector<AudioClip>& tracks);
    void StartPlaylist(const std::vector<AudioClip>& tracks, float volume);
    // The one place that adds to m_Loops. It stops nothing, which lets noise and music run
    // together.
    void StartLoop(const AudioClip& clip, float volume);

    // Clips started by StartLoop since the last StopAllMusic, in order and possibly repeated.
    // Playlists are not in it.
    std::vector<AudioClip> m_Loops;
};

}  // namespace scoop
