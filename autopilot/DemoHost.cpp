#include "autopilot/DemoHost.h"

namespace chomper::autopilot {

bool DemoHost::IsKeyHeld(int16_t vkCode)
{
    const bool arrow = vkCode == vk::Up || vkCode == vk::Down || vkCode == vk::Left || vkCode == vk::Right;
    if (!arrow || game == nullptr) {
        return record::ForwardingHost::IsKeyHeld(vkCode);
    }
    BeforeCall();
    return autopilot.HoldsArrow(*game, vkCode);
}

void DemoHost::MessageBox(const std::string&, const std::string&) { BeforeCall(); }

void DemoHost::CheckHighScore(int32_t) { BeforeCall(); }

}  // namespace chomper::autopilot
