/*
 * Each change of picture books the next one, so a list that is empty at that moment ends the chain
 * until LoadRandomImage is called again.
 */
#include "foundation/images/random_image.hpp"

#include "engine/core/random.hpp"
#include "engine/render/image.hpp"
#include "foundation/call_func_delay.hpp"

namespace scoop {

void RandomImage::LoadRandomImage() {
    if (m_ListImages.empty()) return;
    if (const Picture& picture = Random::Pick(m_ListImages); picture && m_Img) m_Img->picture = picture;
    CallFuncDelay::CallFunc(m_Duration, true, Guard([this] { LoadRandomImage(); }));
}

}  // namespace scoop
