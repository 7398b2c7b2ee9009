// What the part-time job shows between its states.
#include "engine/core/node.hpp"
#include "engine/core/random.hpp"
#include "engine/render/image.hpp"
#include "engine/render/text.hpp"
#include "engine/rig/rig.hpp"
#include "modes/supermarket_parttime/parttime/pj_customer_controller.hpp"
#include "modes/supermarket_parttime/parttime/pj_game_controller.hpp"
#include "shell/rewards/text_fly.hpp"
#include "shell/sound/sound_config.hpp"

namespace scoop {
namespace {

// Offset from _rewardEndPos at which ResetDisplays parks the reward holder; PlayStartGameAnimation
// then slides it back to the end position.
constexpr Vec2 kRewardHolderRise{0, 200};
constexpr int kCaptions = 3;

}  // namespace

// The running tween is killed first, so that a button asked to hide while it is still growing does
// not have two tweens setting its scale. Zero seconds sets the scale at once. Otherwise the target
// picks the ease: it overshoots when the button appears and pulls back first when it vanishes.
void PJGameController::ScaleButton(Node& button, float to, float seconds) {
    tween::Kill(button);
    if (seconds > 0)
        tween::Scale(button, to, seconds).SetEase(to > 0 ? Ease::OutBack : Ease::InBack);
    else
        button.SetScale(to);
}

void PJGameController::PopButton(Node& button, Text& caption, const std::string& term, float seconds, int draws) {
    const std::string last = caption.GetText();
    // Drawing stops as soon as the caption differs from the one on entry. With one draw the old
    // text may simply come up again; with three even draws it stays only if all three hit it, 1
    // time in 27.
    for (int draw = 0; draw < draws && caption.GetText() == last; ++draw)
        caption.SetText(PartTimeUtils::Localize(term + std::to_string(Random::Range(1, kCaptions + 1))));
    ScaleButton(button, 1, seconds);
}

// Tweens carrying this controller's id are killed before anything is placed. A reward slide still
// running from PlayStartGameAnimation would otherwise drag the holder away from its parked
// position. _rewardEndPos must already be set.
void PJGameController::ResetDisplays() {
    tween::Kill(*this);
    for (const auto& button : {btnCook, btnSkip, btnSuggest}) ScaleButton(*button, 0, 0);
    btnSuggestAd->SetActive(false);
    rewardHolder->SetAnchoredPosition(_rewardEndPos + kRewardHolderRise);
    txtEarned->SetText("0");
    failAnim->timeScale = 1.5f;
    failAnim->SetActive(false);
    maskFindNewRecipe->SetActive(false);
    iconRecipeBook->SetScale(0);
    HideProduct();
}

void PJGameController::PlayStartGameAnimation() {
    tween::AnchoredMove(rewardHolder, _rewardEndPos, 1).SetEase(Ease::OutBack).SetId(*this);
}

// Hides the button for a moment after the free hint, then brings it back with the advertisement
// mark, since the next hint is paid for by watching one. The return counts 2.3 seconds from this
// call, not from the end of the 0.3 second shrink.
void PJGameController::PlaySuggestPause() {
    _tweenSuggestBtnSequence.Kill();
    ScaleButton(*btnSuggest, 0, 0.3f);
    _tweenSuggestBtnSequence = tween::DelayedCall(*this, 2.3f, [this] {
        // The session UI may have been put away during the wait, and the button must not pop up
        // over what follows.
        if (isHidingSessionUI) return;
        ScaleButton(*btnSuggest, 1, 0.3f);
        btnSuggestAd->SetActive(true);
    });
}

// HideProduct brings the alpha to 0, so the fade starts from nothing even if another picture was
// on show. The scale is set back to 1 because the new recipe animation leaves this same picture at
// 0.
void PJGameController::ShowProductPicture(const PJProductModel& order, bool sparkling) {
    HideProduct();
    PlaceProduct(sparkling);
    imgProduct->picture = order.ProductSprite();
    imgProduct->GetNode().SetScale(1);
    tween::Fade(imgProduct, 1, 0.2f);
}

void PJGameController::HideProduct() {
    StopSparkle();
    // Killed before the alpha is cleared, or a fade in progress would make the picture visible
    // again.
    tween::Kill(imgProduct);
    imgProduct->color.a = 0;
    productHolder->SetActive(false);
}

Routine PJGameController::IEPlaySuccessAnim() {
    CheerSuccess("success", LanguageCategory::Common);
    co_await PlayFinishProductAnimation(_currentProduct);
    SendCustomerAway();
}

// The order is taken by value, so the suspended routine keeps its own while _currentProduct may
// move on to another customer.
Routine PJGameController::PlayFinishProductAnimation(PJOrder order) {
    ShowProductPicture(*order, true);
    co_await PulseProduct(imgProduct->GetNode());
    StopSparkle();
    tween::Scale(imgProduct->GetNode(), 1, 0.4f).SetEase(Ease::InOutQuad);
    co_await tween::LocalMove(productHolder, productFinishedRectTransform->LocalPosition(), 0.4f);
    // The total for the whole shift so far, not the pay for this one order.
    txtEarned->SetText(std::to_string(GetNormalRewardCount()));
    // The advertisement hint leaves HintBonus at 0, so there is no gold to fly.
    if (!IsUsingHintByAd()) {
        TextGoldFly::Spawn(goldFlyPos->Position(), HintBonus(), 100, 0.7f);
        SoundConfig::getInstance().PlaySoundMissionComplete();
    }
    co_await Seconds(0.5);
    co_await tween::Fade(imgProduct, 0, 0.4f);
}

// Unlike the other customer animations here, this one does not send the customer away at its end.
// It hides the rig after two seconds and returns to its caller.
Routine PJGameController::IEPlayFailAnim() {
    Customer().PlaySadAnimation();
    failAnim->SetActive(true);
    failAnim->ClearTracks();
    failAnim->SetAnimation(0, "Uncomplet", false);
    ShowResultTextWithAnim("fail", LanguageCategory::Common, "red", 0.5f);
    co_await Seconds(2);
    failAnim->SetActive(false);
}

Routine PJGameController::IESkippingAnimation() {
    Customer().PlayAngryAnimation();
    ShowResultTextWithAnim("ingredient_out_of_stock", LanguageCategory::PartTimeJob, "red", 0.5f);
    co_await Seconds(1.7);
    SendCustomerAway();
}

Routine PJGameController::IERunOutOfTimeAnimation() {
    co_await Seconds(1);
    SendCustomerAway();
}

// Runs in two parts: the product is revealed over a darkened screen, then a recipe book icon
// appears and the product flies into it. The caller resumes once the mask is gone.
Routine PJGameController::IEFindNewRecipeAnimation() {
    Node& picture = imgProduct->GetNode();
    maskFindNewRecipe->SetActive(true);
    maskFindNewRecipe->color.a = 0;
    tween::Fade(maskFindNewRecipe, 0.6f, 0.4f).SetEase(Ease::OutBack);
    ShowResultTextWithAnim("find_new_recipe", LanguageCategory::PartTimeJob, "lime", 0.7f);
    SoundConfig::getInstance().PlaySoundSuccess();
    ShowProductPicture(*_currentProduct, false);
    co_await tween::LocalMove(productHolder, productNewRecipeRectTransform->LocalPosition(), 0.4f);
    co_await PulseProduct(picture);

    iconRecipeBook->SetScale(0);
    // The steps add up to 2.6 seconds. The joined shrink runs alongside the 0.4 second flight, so
    // the picture reaches zero size just as it arrives at the icon. The sequence belongs to this
    // controller, so the kill in ResetDisplays covers it too.
    co_await tween::Sequence(*this)
        .Append(tween::Scale(iconRecipeBook, 1, 0.35f).SetEase(Ease::OutBack))
        .AppendInterval(0.35f)
        .Append(tween::Move(productHolder, iconRecipeBook->Position(), 0.4f))
        .Join(tween::Scale(picture, 0, 0.4f).SetEase(Ease::InOutQuad))
        .AppendInterval(0.4f)
        .Append(tween::Scale(iconRecipeBook, 0, 0.35f).SetEase(Ease::OutBack))
        .AppendInterval(0.35f)
        .Append(tween::Fade(maskFindNewRecipe, 0, 0.2f).SetEase(Ease::OutBack))
        .AppendInterval(0.2f);
    maskFindNewRecipe->SetActive(false);
    iconRecipeBook->SetScale(0);
}

}  // namespace scoop
