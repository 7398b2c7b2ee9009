#pragma once

#include <optional>
#include <string>
#include <vector>

#include "foundation/single_instance.hpp"

namespace scoop {

class Curtain;

// The book of open popups. It knows which is on top and which layer the back key belongs to, and makes them all
// transparent for a screenshot. Every show makes a record; a hide closes all records of that name.
//
// It also stands them over one another. A dialog, a popup on a dim of its own or a panel that a screen opens on a dim
// within itself, is hidden but for that dim while another popup with a dim is drawn over it, and shows whole again, as
// it was, once none is: nothing of it reads through the dim above. A popup that paints the whole screen over its dim,
// as a screen or an advertisement does, stays whole beneath a dialog and hides what is beneath it by itself, and one
// without a dim, a toast or the loading overlay, hides nothing. A modal layer that is shown by other means (Modal), as
// the SDK's dialogs and the outside services' screens are, stands among the popups by its canvas's order.
class PopupManager : public SingleInstance<PopupManager> {
public:
    struct PopupInfo {
        Ref<Node> PopupObject;
        int SortingOrder = 0;
        std::string PopupId;
        bool IsVisible = true;
        bool hasCanvasGroup = false;
    };

    static PopupManager& Instance() { return FindOrCreate("PopupManager"); }

    void OnShowPopup(Node& popup);
    void OnHidePopup(Node& popup);
    // The same, followed by "OnPopupShow" or "OnPopupHide" on the in-game hub.
    void AnnounceShow(Node& popup);
    void AnnounceHide(Node& popup);

    std::vector<PopupInfo> FindVisiblePopupById(const std::string& popupId) const;
    std::vector<PopupInfo> GetVisiblePopups() const;
    int GetVisiblePopupCount() const { return static_cast<int>(GetVisiblePopups().size()); }
    std::optional<PopupInfo> GetTopVisiblePopup() const;
    // The highest order among the open popups; 0 when there is none.
    int GetLastSortingOrder() const;

    void HideAllPopups();
    void ResetPopupCount();
    // Between these two, every popup with a canvas group on its root is transparent, also one that opens meanwhile.
    void GetAllPopupInvisible() { SetHidingPopups(true); }
    void GetAllPopupVisible() { SetHidingPopups(false); }
    // Forgets the popups that the last scene took with it.
    void FlushWhenNewScene();

    // Also notices a popup that was switched off without a word.
    void LateUpdate() override { Restack(); }

private:
    struct PopupStackItem {
        Ref<Node> PopupObject;
        int SortingOrder = 0;
    };

    void SetHidingPopups(bool hiding);
    void Restack();

    std::vector<PopupStackItem> m_StackPopupOrder;
    std::vector<PopupInfo> m_PopupHistory;
    bool IS_HIDING_POPUPS = false;
    // Those that it has drawn over the dialogs beneath.
    std::vector<Ref<Curtain>> m_Curtains;
};

}  // namespace scoop
