#include <gtest/gtest.h>

#include "rules/Host.h"
#include "rules/KeyCommand.h"

namespace chomper {
namespace {

TEST(KeyCommand, KeysActOnPauseAndQuitOnceAGameRuns)
{
    struct {
        const char* name;
        int16_t vkCode;
        bool bPausedBefore;
        KeyCommand command;
        bool bPausedAfter;
        bool bQuit;
    } cases[] = {
        {"P pauses", vk::P, false, KeyCommand::None, true, false},
        {"P resumes", vk::P, true, KeyCommand::None, false, false},
        {"Pause pauses", vk::Pause, false, KeyCommand::None, true, false},
        {"F1 keeps the pause", vk::F1, true, KeyCommand::ShowHelp, true, false},
        {"F3 keeps running", vk::F3, false, KeyCommand::ShowHighScores, false, false},
        {"Escape resumes and quits", vk::Escape, true, KeyCommand::None, false, true},
        {"an arrow resumes", vk::Left, true, KeyCommand::None, false, false},
        {"any other key resumes", 65, true, KeyCommand::None, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        GameState state;
        state.iFramesPerSec = 14;
        state.bPaused = c.bPausedBefore;
        EXPECT_EQ(HandleKeyDown(state, c.vkCode), c.command);
        EXPECT_EQ(state.bPaused, c.bPausedAfter);
        EXPECT_EQ(state.bQuit, c.bQuit);
    }
}

TEST(KeyCommand, KeysDoNothingBeforeAGameStarts)
{
    for (const int16_t vkCode : {vk::P, vk::Pause, vk::F1, vk::F3, vk::Escape, vk::Up}) {
        SCOPED_TRACE(vkCode);
        GameState state;
        state.bPaused = true;
        EXPECT_EQ(HandleKeyDown(state, vkCode), KeyCommand::None);
        EXPECT_TRUE(state.bPaused);
        EXPECT_FALSE(state.bQuit);
    }
}

}  // namespace
}  // namespace chomper
