/*
 * Builds the panels for ads, dialogs and strips out of nodes, and turns clicks and the back key
 * into the onClick and onClose events. Each kind starts from Create, which makes a root with its
 * own canvas; ads and dialogs are then drawn through the current look, while a strip is drawn here
 * directly. The setters work on parts stored during that building, so they suit only some kinds:
 * an ad has a message and a progress bar, a dialog only a message, and a strip neither, but it
 * alone can be placed.
 */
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
// One above the strips, so an ad or a dialog covers them too.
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

// The border is the outer block showing around a face inset by kBorder. The outer block is
// returned, with the face as its first child, which AddBar relies on.
Node& AddInkedBlock(Node& parent, const std::string& name, const Placement& placement, Color colour) {
    Node& card = AddBlock(parent, name, placement, kInk);
    AddBlock(card, "Face", Stretch(kBorder), colour);
    return card;
}

// Blocks of colour, for a program that has no pictures.
class PlainLook : public PanelLook {
public:
    Card AddCard(Node& parent, const std::string& name, const Placement& placement, const std::string& title,
                 bool opaque) override {
        Node& backdrop = AddBlock(parent, "Backdrop", Stretch(), opaque ? kBackdrop : kBackdrop.WithAlpha(0.8f));
        Node& card = AddInkedBlock(backdrop, name, placement, kPaper);
        Write(card, "Title", Top(70).Size(card.Size().x - 60, 60), title, 40, kInk);
        return {backdrop, card, card.AddChild("Body", Stretch(Insets{30, 110, 30, 30}))};
    }
    Text& AddLabel(Node& parent, const std::string& name, const Placement& placement, const std::string& text,
                   bool notice) override {
        return Write(parent, name, placement, text, notice ? 24 : 30, notice ? kAccent : kInk);
    }
    Node& AddButton(Node& parent, const std::string& name, const Placement& placement, const std::string& caption,
                    std::function<void()> onClick) override {
        Node& button = AddInkedBlock(parent, name, placement, kAccent);
        Write(button, "Label", Stretch(kBorder), caption, 30, kWhite);
        button.Add<Button>().onClick.Add(nullptr, std::move(onClick));
        return button;
    }
    Image& AddBar(Node& parent, const std::string& name, const Placement& placement) override {
        Node& track = AddInkedBlock(parent, name, placement, kWhite);
        // Child 0 is the face of the track, so the fill stays inside the border. It starts empty
        // and grows from the left.
        Image& fill = *AddBlock(track.Child(0), "Fill", Stretch(), kAccent).Get<Image>();
        fill.fillFrom = FillFrom::Left;
        fill.fillAmount = 0;
        return fill;
    }

private:
    static Text& Write(Node& parent, const std::string& name, const Placement& placement, const std::string& text,
                       float size, Color colour) {
        // Markup is off, so characters that look like tags are shown as they are written.
        return parent.AddChild(name, placement)
            .Add<Text>(text, TextStyle{.size = size, .color = colour, .markup = false});
    }
};

// Makes the plain look on demand, which is how a null given to UseLook brings it back. The pointer
// is returned by reference so that UseLook can replace it.
std::unique_ptr<PanelLook>& Look() {
    static std::unique_ptr<PanelLook> look;
    if (!look) look = std::make_unique<PlainLook>();
    return look;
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

// The placeholders must match those of the English set, since the texts are formatted at run time,
// where the compiler cannot check them.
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

// The language is asked on each call, so a change shows in words fetched afterwards; labels
// already built keep their text.
const PanelWords& Words() { return Device().Language() == SystemLanguage::Portuguese ? kPortuguese : kEnglish; }

Panel& Panel::Create(const std::string& name, int order) {
    Node& root = Node::Create(name);
    root.KeepAcrossScenes();
    root.Add<Canvas>(order);
    return root.Add<Panel>();
}

void Panel::UseLook(std::unique_ptr<PanelLook> look) { Look() = std::move(look); }

Panel& Panel::ShowAd(const std::string& title) {
    Panel& panel = Create("AdPanel", kFullScreenOrder);
    const PanelLook::Card card = Look()->AddCard(panel.GetNode(), "AdContent", Center().Size(560, 480), title, true);
    panel.GetNode().Add<Modal>().dim = card.backdrop;
    panel.MakeClickable(card.card);
    Look()->AddLabel(card.body, "Notice", Top(24).Size(480, 40), Words().advertisement, true);
    panel.m_Message = Look()->AddLabel(card.body, "Message", Center(0, 10).Size(480, 110), "", false);
    panel.m_Progress = Look()->AddBar(card.body, "Progress", Bottom(40).Size(440, 40));
    // Sits on the backdrop, apart from the card, which is itself one large button. Closing an ad
    // only raises onClose; unlike a dialog, it stays until Remove is called.
    panel.AddCloseButton(card.backdrop, "AdClose", TopRight(110, 70).Size(180, 84));
    return panel;
}

Panel& Panel::ShowDialog(const std::string& name, const std::string& title, const std::string& message) {
    Panel& panel = Create(name, kFullScreenOrder);
    const PanelLook::Card card = Look()->AddCard(panel.GetNode(), "Card", Center().Size(560, 560), title, false);
    panel.GetNode().Add<Modal>().dim = card.backdrop;
    // The inset of 120 keeps the message clear of the close button, which is 92 high.
    panel.m_Message = Look()->AddLabel(card.body, "Message", Stretch(Insets{10, 10, 10, 120}), message, false);
    panel.AddCloseButton(card.body, "PanelClose", Bottom(20).Size(240, 92));
    panel.onClose.Add(&panel, &Panel::Remove);
    return panel;
}

Panel& Panel::ShowStrip(const std::string& name, const std::string& title) {
    Panel& panel = Create(name, kStripOrder);
    Node& card = AddInkedBlock(panel.GetNode(), "AdContent", Stretch(), kPaper);
    panel.MakeClickable(card);
    // This is the outer block, so moving it takes the face and the label along, while its colour
    // shows only as the border.
    panel.m_Strip = card.Get<Image>();
    card.AddChild("Label", Stretch(kBorder))
        .Add<Text>(fmt::format(fmt::runtime(Words().strip), title),
                   TextStyle{.size = 22, .color = kInk, .markup = false});
    return panel;
}

void Panel::AddCloseButton(Node& parent, const std::string& name, const Placement& placement) {
    Look()->AddButton(parent, name, placement, Words().close, [this] { onClose(); });
    // Waits for the release of the back key. If the press closed the panel, it would be gone by
    // the time the release came, and the game could receive that.
    Input::KeyCapture().Add(this, [this](Key key, bool down) {
        if (key == Key::Back && !down) onClose();
    });
}

void Panel::MakeClickable(Node& node) {
    node.Add<Button>().onClick.Add(this, [this] { onClick(); });
}

void Panel::SetMessage(const std::string& message) { m_Message->SetText(message); }

// Shares outside 0 to 1 are clamped, so 1.2 shows a full bar.
void Panel::SetProgress(float share) { m_Progress->fillAmount = Clamp01(share); }

void Panel::PlaceStrip(const Rect& area, std::optional<Color> background) {
    // The area becomes the anchors of the stretched block: from (0, 0) to (1, 0.1) it covers the
    // bottom tenth of the screen. Without a background the border returns to the ink colour.
    m_Strip->GetNode().SetAnchors(area.min, area.max);
    m_Strip->color = background.value_or(kInk);
}

// Takes the whole panel with its root node, so references from the Show methods must not be used
// afterwards.
void Panel::Remove() {
    SetActive(false);
    GetNode().Destroy();
}

}  // namespace scoop::platform
