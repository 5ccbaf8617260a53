#include "autopilot/DemoHost.h"

namespace chomper::autopilot {

bool DemoHost::ForwardIsKeyHeld(int16_t vkCode)
{
    if (!IsArrowKey(vkCode) || game == nullptr || bHandedOver) {
        return record::ForwardingHost::ForwardIsKeyHeld(vkCode);
    }
    return autopilot.HoldsArrow(*game, vkCode);
}

void DemoHost::ForwardMessageBox(const std::string&, const std::string&) {}

void DemoHost::ForwardCheckHighScore(int32_t) {}

}  // namespace chomper::autopilot
