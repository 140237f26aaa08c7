#pragma once
// The message an update of a stay or a booking ends with, as the clerk
// meets it: its words, its title as the windows write it, no icon, Ok alone.

#include "desktop/ui.h"

#include <gtest/gtest.h>

namespace hotel::test {

inline void expectUpdatedConfirmation(const ui::ScriptedPrompter::Shown& said)
{
    EXPECT_EQ(said.text, "Record has been updated successfully");
    EXPECT_EQ(said.title, "Cofirmation");
    EXPECT_EQ(said.icon, ui::Icon::None);
    EXPECT_EQ(said.buttons, ui::Buttons::Ok);
}

}  // namespace hotel::test
