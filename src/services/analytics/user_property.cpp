/*
 * Holds the default list of properties that may be sent, and the locking behind that list.
 * Assignment, Get and Contains share one mutex, so a reader sees either the whole old list or the
 * whole new one.
 */
#include "services/analytics/user_property.hpp"

#include <algorithm>

namespace scoop {

SharedNameList UserProperty::ENABLE_PROPERTIES({CONFIG_SET_NAME, VERSION_CODE, USERNAME, PLAYER_ID, LEVEL, CURRENCY,
                                                USER_SEGMENT, LOGIN_DAY_COUNT, PURCHASE, AD_WATCHED, SESSION_COUNT,
                                                GAME_START_COUNT, PREDICTION_TYPE, INTER_WATCHED, NETWORK,
                                                DEVICE_MEM_SIZE});

SharedNameList& SharedNameList::operator=(std::vector<std::string> names) {
    const std::lock_guard lock(m_Mutex);
    m_Names = std::move(names);
    return *this;
}

std::vector<std::string> SharedNameList::Get() const {
    const std::lock_guard lock(m_Mutex);
    // The copy is made before the lock is released, so the caller can walk it while another thread
    // assigns a new list.
    return m_Names;
}

bool SharedNameList::Contains(std::string_view name) const {
    const std::lock_guard lock(m_Mutex);
    return std::find(m_Names.begin(), m_Names.end(), name) != m_Names.end();
}

}  // namespace scoop
