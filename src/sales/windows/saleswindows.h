#pragma once
// Registers the sales and marketing windows by the names menus and links use.

namespace hotel::sales {
void registerSalesWindows();
}
