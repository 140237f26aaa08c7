#pragma once

namespace hotel::giftshop {

// Registers the gift shop's windows by name.
void registerGiftShopWindows();

}  // namespace hotel::giftshop
