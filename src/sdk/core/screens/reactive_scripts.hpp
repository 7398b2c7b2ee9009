#pragma once

// Observable values, and components that react to them or act on request.

#include <functional>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/event.hpp"
#include "engine/render/picture.hpp"

namespace scoop {
class Button;
class Graphic;
class Image;
}  // namespace scoop

namespace scoop::sdk {

// Notifies at every write, even of the same value.
template <class T>
class Reactive {
public:
    void Subscribe(const Object* owner, std::function<void(T)> onNext) { m_OnChanged.Add(owner, std::move(onNext)); }
    T Value() const { return m_Value; }
    void SetValue(T value) { m_OnChanged(m_Value = value); }

private:
    Event<T> m_OnChanged;
    T m_Value{};
};

using ReactiveInt = Reactive<int>;
using ReactiveBool = Reactive<bool>;

template <class T>
class ReactionScript : public Component {
public:
    virtual void OnChanged(T received) = 0;
};

using IntScript = ReactionScript<int>;
using BoolScript = ReactionScript<bool>;

enum class CompareType { GreaterOrEqual, SmallerOrEqual };

// Reacts to how the number received compares with its own.
class IntThresholdScript : public IntScript {
public:
    int value = 0;
    CompareType compareType = CompareType::GreaterOrEqual;

    void OnChanged(int received) final {
        Apply(compareType == CompareType::GreaterOrEqual ? received >= value : received <= value);
    }

private:
    virtual void Apply(bool holds) = 0;
};

class IntScriptSetActive : public IntThresholdScript {
    void Apply(bool holds) override { SetActive(holds); }
};

class IntScriptSetSprite : public IntThresholdScript {
public:
    Ref<Image> image;
    Picture spriteOn, spriteOff;

private:
    void Apply(bool holds) override;
};

class IntScriptSetInteractable : public IntThresholdScript {
public:
    Ref<Button> btn;
    // The images and texts to tint.
    std::vector<Ref<Graphic>> graphics;
    Color colorOn, colorOff;

private:
    void Apply(bool holds) override;
};

// Something to do, with or without a number; a form that a class leaves alone does nothing.
class SdkActionScript : public Component {
public:
    virtual void StartAction() {}
    virtual void StartAction(int value) {}
};

// Scales its node along a curve, whatever the time scale.
class ActionScriptScaleIn : public SdkActionScript {
public:
    float duration = 0.5f;
    std::function<float(float)> curve = Clamp01;
    bool startOnEnable = false;

    void OnEnable() override;
    using SdkActionScript::StartAction;
    void StartAction() override;
};

// The place for a port's own rating dialog, meant for decideRateUs stars or more. A desktop has none.
class NativeRateUsHandlerScript : public SdkActionScript {
public:
    int decideRateUs = 4;
    Ref<Component> target;
};

}  // namespace scoop::sdk
