#pragma once

#include <functional>
#include <string>

#include "engine/core/component.hpp"
#include "engine/core/node.hpp"
#include "engine/core/object.hpp"
#include "foundation/single_instance.hpp"

namespace scoop {

class Text;

// A screen that stands in for an advertisement and shows its identifier.
class MyTestAd : public Component {
public:
    virtual void Show() { SetActive(true); }
    virtual void Hide() { SetActive(false); }

    Ref<Text> m_LbAdID;
    std::string m_AdID;

protected:
    void SetAdID(const std::string& adID);
};

class MyTestAd_Banner : public MyTestAd {
public:
    using MyTestAd::Show;
    void Show(const std::string& adID);
};

// Its close button appears after a wait in real time. Each showing is answered once; true means watched.
class MyTestAd_FullScreen : public MyTestAd {
public:
    void Show() override;
    void Show(const std::string& adID, std::function<void(bool)> callback);
    void Hide() override;

    Ref<Node> m_BtnClose;

protected:
    virtual float SecondsToClose() const { return 5; }
    void Answer(bool watched);

private:
    std::function<void(bool)> m_Callback;
};

// The one screen of class T, made from the template of its name on first use.
template <class T, class Base>
class MyTestAdInstance : public SingleInstance<T, Base> {
public:
    static std::string TemplatePath() { return std::string("Prefabs/UI/Ads/") + T::kName; }
    static T& getInstance() { return SingleInstance<T, Base>::InstanceOrLoad(TemplatePath(), T::kName); }
};

class MyTestAd_AppOpen : public MyTestAdInstance<MyTestAd_AppOpen, MyTestAd_FullScreen> {
public:
    static constexpr char kName[] = "MyTestAd_AppOpen";

private:
    float SecondsToClose() const override { return 1; }
};

struct MyTestAd_Interstitial : MyTestAdInstance<MyTestAd_Interstitial, MyTestAd_FullScreen> {
    static constexpr char kName[] = "MyTestAd_Interstitial";
};

// Only its two buttons answer.
struct MyTestAd_RewardedVideo : MyTestAdInstance<MyTestAd_RewardedVideo, MyTestAd_FullScreen> {
    static constexpr char kName[] = "MyTestAd_RewardedVideo";

    // Hides without the full screen's answer: its buttons answer for it.
    void Hide() override { MyTestAd::Hide(); }  // NOLINT(bugprone-parent-virtual-call)
    void OnClickClaimReward();
    void OnClickSkipAd();
};

struct MyTestAd_BannerTop : MyTestAdInstance<MyTestAd_BannerTop, MyTestAd_Banner> {
    static constexpr char kName[] = "MyTestAd_BannerTop";
};

struct MyTestAd_BannerBottom : MyTestAdInstance<MyTestAd_BannerBottom, MyTestAd_Banner> {
    static constexpr char kName[] = "MyTestAd_BannerBottom";
};

struct MyTestAd_MRECBannerTop : MyTestAdInstance<MyTestAd_MRECBannerTop, MyTestAd_Banner> {
    static constexpr char kName[] = "MyTestAd_MRECBannerTop";
};

struct MyTestAd_MRECBannerBottom : MyTestAdInstance<MyTestAd_MRECBannerBottom, MyTestAd_Banner> {
    static constexpr char kName[] = "MyTestAd_MRECBannerBottom";
};

}  // namespace scoop
