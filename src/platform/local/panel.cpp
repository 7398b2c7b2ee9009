#include "platform/local/panel.hpp"

#include <fmt/format.h>

#include "engine/core/node.hpp"
#include "engine/input/input.hpp"
#include "engine/render/canvas.hpp"
#include "engine/render/image.hpp"
#include "engine/render/text.hpp"
#include "engine/ui/button.hpp"
#include "platform/device.hpp"

namespace scoop::platform {
namespace {

// Above every canvas of the game.
constexpr int kStripOrder = 40'000;
constexpr int kFullScreenOrder = 40'001;

constexpr Color kInk = Color::Hex(0x5b3442);
constexpr Color kPaper = Color::Hex(0xfff0bd);
constexpr Color kBackdrop = Color::Hex(0x2e1a22);
constexpr Color kAccent = Color::Hex(0xff4d6d);
constexpr float kBorder = 5;

Node& AddBlock(Node& parent, const std::string& name, const Placement& placement, Color colour) {
    Node& block = parent.AddChild(name, placement);
    block.Add<Image>(colour).raycastTarget = true;
    return block;
}

Node& AddCard(Node& parent, const std::string& name, const Placement& placement, Color colour) {
    Node& card = AddBlock(parent, name, placement, kInk);
    AddBlock(card, "Face", Stretch(kBorder), colour);
    return card;
}

Text& AddLabel(Node& parent, const Placement& placement, const std::string& text, float size, Color colour = kInk) {
    return parent.AddChild("Label", placement)
        .Add<Text>(text, TextStyle{.size = size, .color = colour, .markup = false});
}

constexpr PanelWords kEnglish{
    .advertisement = "ADVERTISEMENT",
    .close = "Close",
    .titles = {"Rewarded video", "Interstitial", "App-open ad", "Banner", "Rectangle"},
    .rewardCountdown = "Your reward comes in {} s",
    .gameCountdown = "The game goes on in {} s",
    .strip = "Advertisement: {}",
    .privacyTitle = "Privacy options",
    .privacyMessage =
        "The advertisements here are made on this computer. They collect nothing about you, so there is nothing to "
        "choose.",
};

constexpr PanelWords kPortuguese{
    .advertisement = "PUBLICIDADE",
    .close = "Fechar",
    .titles = {"Vídeo premiado", "Intersticial", "Anúncio de abertura", "Faixa", "Retângulo"},
    .rewardCountdown = "Sua recompensa chega em {} s",
    .gameCountdown = "O jogo continua em {} s",
    .strip = "Publicidade: {}",
    .privacyTitle = "Opções de privacidade",
    .privacyMessage =
        "Os anúncios aqui são feitos neste computador. Eles não coletam nada sobre você, então não há "
        "nada a escolher.",
};

}  // namespace

const PanelWords& Words() { return Device().Language() == SystemLanguage::Portuguese ? kPortuguese : kEnglish; }

Panel& Panel::Create(const std::string& name, int order) {
    Node& root = Node::Create(name);
    root.KeepAcrossScenes();
    root.Add<Canvas>(order);
    return root.Add<Panel>();
}

Panel& Panel::ShowAd(const std::string& title) {
    Panel& panel = Create("AdPanel", kFullScreenOrder);
    Node& backdrop = AddBlock(panel.GetNode(), "Backdrop", Stretch(), kBackdrop);
    Node& card = AddCard(backdrop, "AdContent", Center().Size(540, 420), kPaper);
    panel.MakeClickable(card);
    AddLabel(card, Top(70).Size(480, 40), Words().advertisement, 24, kAccent);
    AddLabel(card, Top(145).Size(480, 70), title, 48);
    panel.m_Message = AddLabel(card, Top(245).Size(480, 90), "", 30);
    Node& track = AddCard(card, "Progress", Bottom(70).Size(440, 36), kWhite);
    panel.m_Progress = AddBlock(track.Child(0), "Fill", Stretch(), kAccent);
    panel.AddCloseButton(backdrop, "AdClose", TopRight(110, 70).Size(160, 76));
    return panel;
}

Panel& Panel::ShowDialog(const std::string& name, const std::string& title, const std::string& message) {
    Panel& panel = Create(name, kFullScreenOrder);
    Node& backdrop = AddBlock(panel.GetNode(), "Backdrop", Stretch(), kBackdrop.WithAlpha(0.8f));
    Node& card = AddCard(backdrop, "Card", Center().Size(560, 560), kPaper);
    AddLabel(card, Top(70).Size(500, 60), title, 40);
    panel.m_Message = AddLabel(card, Center().Size(500, 300), message, 26);
    panel.AddCloseButton(card, "PanelClose", Bottom(75).Size(220, 80));
    panel.onClose.Add(&panel, &Panel::Remove);
    return panel;
}

Panel& Panel::ShowStrip(const std::string& name, const std::string& title) {
    Panel& panel = Create(name, kStripOrder);
    Node& card = AddCard(panel.GetNode(), "AdContent", Stretch(), kPaper);
    panel.MakeClickable(card);
    panel.m_Strip = card.Get<Image>();
    AddLabel(card, Stretch(kBorder), fmt::format(fmt::runtime(Words().strip), title), 22);
    return panel;
}

void Panel::AddCloseButton(Node& parent, const std::string& name, const Placement& placement) {
    Node& button = AddCard(parent, name, placement, kAccent);
    AddLabel(button, Stretch(kBorder), Words().close, 30, kWhite);
    button.Add<Button>().onClick.Add(this, [this] { onClose(); });
    Input::KeyCapture().Add(this, [this](Key key, bool down) {
        if (key == Key::Back && !down) onClose();
    });
}

void Panel::MakeClickable(Node& node) {
    node.Add<Button>().onClick.Add(this, [this] { onClick(); });
}

void Panel::SetMessage(const std::string& message) { m_Message->SetText(message); }

void Panel::SetProgress(float share) { m_Progress->SetAnchors(Vec2(0), {Clamp01(share), 1}); }

void Panel::PlaceStrip(const Rect& area, std::optional<Color> background) {
    m_Strip->GetNode().SetAnchors(area.min, area.max);
    m_Strip->color = background.value_or(kInk);
}

void Panel::Remove() {
    SetActive(false);
    GetNode().Destroy();
}

}  // namespace scoop::platform
