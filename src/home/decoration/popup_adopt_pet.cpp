/*
 * Shows a pet's adoption certificate and keeps the name that the player gives it. Show rebuilds
 * the popup for one pet and remembers the name it put in the field; OnClickAccept compares the
 * field with that memory, so it depends on Show having run first. Names and adoption days are
 * saved by the pet's key.
 */
#include "home/decoration/popup_adopt_pet.hpp"

#include "content/game_resource_manager.hpp"
#include "data/db_helper.hpp"
#include "engine/render/text.hpp"
#include "engine/rig/rig.hpp"
#include "engine/ui/text_input.hpp"
#include "foundation/notifications/notification_center.hpp"
#include "foundation/text/language_utils.hpp"
#include "foundation/utils/node_utils.hpp"
#include "shell/items/deco_preview.hpp"
#include "shell/overlay/toast.hpp"

namespace scoop {
namespace {

constexpr int kLongestName = 16;

std::string DecoText(const std::string& term, const std::string& english) {
    return LanguageUtils::GetLocalizeString(term, english, LanguageCategory::Deco);
}

// Counts code points by skipping UTF-8 continuation bytes, which begin with the bits 10: "é" takes
// two bytes but counts as one.
auto CharactersIn(const std::string& utf8) {
    return std::ranges::count_if(utf8, [](char byte) { return (byte & 0xC0) != 0x80; });
}

}  // namespace

std::string PopupAdoptPet::NameOf(const std::string& pet) {
    const std::string given = DBHelper::Progress().pet_rename.Get(pet);
    return given.empty() ? DecoPreview::NameOf(DecoItemType::Pet, pet) : given;
}

void PopupAdoptPet::Show(const std::string& pet, bool firstTime) {
    Show();
    petNamecode = pet;
    // The popup is reused, so the pet from the last showing has to go first.
    MyUtils::RemoveAllChildrenObject(*m_PetContainer);
    GameResourceManager::GetPetObject(pet, m_PetContainer.Get());
    ShowStamp(firstTime);
    defaultName = DecoPreview::NameOf(DecoItemType::Pet, pet);
    const std::string given = DBHelper::Progress().pet_rename.Get(pet);
    originalName = given.empty() ? defaultName : given;
    m_NameField->SetText(originalName, false);
    ShowAdoption();
}

void PopupAdoptPet::ShowStamp(bool firstTime) {
    // Cleared on every showing, or a stamp from an earlier pet could remain.
    m_StampAnim->ClearTracks();
    if (!firstTime) return;
    const Ref<TrackEntry> stamp = m_StampAnim->SetAnimation(0, "Stamp", false);
    // Frozen at its start for a second; the entry is tested afterwards because it may be gone by
    // then.
    stamp->timeScale = 0;
    After(Seconds(1), [stamp] {
        if (stamp) stamp->timeScale = 1;
    });
}

void PopupAdoptPet::ShowAdoption() {
    TextMap<DateTime>& dates = DBHelper::Progress().pet_adopt_date;
    if (!dates.contains(petNamecode)) {
        dates[petNamecode] = DateTime::Now();
        DBHelper::SaveGameData();
    }
    m_DateTxt->SetText(DecoText("adoption_date_pet", "Adoption day") + ":");
    m_DateAdoptTxt->SetText(dates[petNamecode].ToShortDateString());
    m_OwnerTxt->SetText(DecoText("guardian_pet", "Adoption owner") + ":");
    const auto player = DBHelper::GetPlayer();
    m_RealOwnerTxt->SetText(player ? std::string(player->username) : "");
}

void PopupAdoptPet::OnClickAccept() {
    // An untouched name is not saved, so a default name never counts as given.
    if (const std::string name = m_NameField->GetText(); name != originalName) {
        if (CharactersIn(name) > kLongestName)
            return Toast::getInstance().showToast(DecoText("pet_name_too_long", "Pet name is too long"), 2);
        // Erasing the entry brings the pet's own name back.
        if (name.empty())
            DBHelper::Progress().pet_rename.erase(petNamecode);
        else
            DBHelper::Progress().pet_rename[petNamecode] = name;
        // Posted after the change, so that listeners calling NameOf get the new name.
        NotificationCenter::DefaultCenter().PostNotification(NotificationKey::OnChangePetName);
        DBHelper::SaveGameData();
    }
    Hide();
}

}  // namespace scoop
