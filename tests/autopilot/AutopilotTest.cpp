#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <iterator>
#include <string>
#include <vector>

#include "autopilot/Autopilot.h"
#include "autopilot/Board.h"
#include "autopilot/ChaseHabits.h"
#include "autopilot/GhostForecast.h"
#include "rules/Heading.h"
#include "rules/Host.h"
#include "tests/rules/ScriptedHost.h"
#include "tools/replay/Replay.h"
#include "tools/replay/ReplayOptions.h"

namespace chomper::test {
namespace {

// Small loops of corridors. H marks the hero, G a ghost; both stand on
// empty floor. Ghosts the fixture does not place stand off the board, heading out of it.
struct Fixture {
    std::vector<std::string> rows;
    int32_t heroHeading = East;
    int32_t heroNudge = 0;  // pixels past its cell in its heading: mid-cell
    int32_t ghostHeading = West;
    bool bGhostScared = false;
    int16_t iPowerTimer = 0;
};

// Lays the fixture out on the rig's board.
GameState& LayOut(Rig& rig, const Fixture& fixture)
{
    GameState& state = rig.State();
    std::vector<std::string> floor = fixture.rows;
    int ghosts = 0;
    for (int k = 0; k < 4; ++k) {
        state.Ghosts[k] = Actor{0, 0, North};
    }
    for (std::size_t row = 0; row < floor.size(); ++row) {
        for (std::size_t col = 0; col < floor[row].size(); ++col) {
            char& c = floor[row][col];
            const auto x = static_cast<int32_t>(col) * W;
            const auto y = static_cast<int32_t>(row) * H;
            if (c == 'H') {
                state.Hero = Actor{x, y, fixture.heroHeading};
                state.Hero.lWantedHeading = fixture.heroHeading;
                state.Hero.bMoving = true;
                c = ' ';
            } else if (c == 'G') {
                Actor& ghost = state.Ghosts[ghosts++];
                ghost = Actor{x, y, fixture.ghostHeading};
                ghost.bScared = fixture.bGhostScared;
                c = ' ';
            }
        }
    }
    rig.game.BuildGrid(floor);
    state.Hero.lX += fixture.heroNudge
                     * (fixture.heroHeading == East   ? 1
                        : fixture.heroHeading == West ? -1
                                                      : 0);
    state.iLevel = 1;
    state.iPowerTimer = fixture.iPowerTimer;
    return state;
}

int16_t ArrowChosen(const Fixture& fixture)
{
    Rig rig;
    autopilot::Autopilot autopilot;
    return autopilot.ChooseArrow(LayOut(rig, fixture));
}

// The arrow held in a frame, as the game asks for them.
int16_t ArrowHeld(autopilot::Autopilot& autopilot, const GameState& state)
{
    for (const int16_t arrow : {vk::Up, vk::Down, vk::Right, vk::Left}) {
        if (autopilot.HoldsArrow(state, arrow)) {
            return arrow;
        }
    }
    return 0;
}

struct Case {
    const char* name;
    Fixture fixture;
    int16_t arrow;
};

void ExpectArrows(const std::vector<Case>& cases)
{
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ArrowChosen(c.fixture), c.arrow);
    }
}

TEST(AutopilotPlanning, AGhostInTheWayMakesItTurnAway)
{
    // East lies the nearer pellet; a ghost comes from there, and no way turns off between them.
    const std::vector<std::string> ghostAhead = {
        "XXXXXXXXXXXXX",
        "X..  H..G...X",
        "X.XXXXXXXXX.X",
        "X...........X",
        "XXXXXXXXXXXXX",
    };
    const std::vector<std::string> ghostNear = {
        "XXXXXXXXXXXXX",
        "X..  H.G....X",
        "X.XXXXXXXXX.X",
        "X...........X",
        "XXXXXXXXXXXXX",
    };
    const std::vector<std::string> noGhost = {
        "XXXXXXXXXXXXX",
        "X..  H......X",
        "X.XXXXXXXXX.X",
        "X...........X",
        "XXXXXXXXXXXXX",
    };
    ExpectArrows({
        {"no ghost: the nearer pellet", {noGhost}, vk::Right},
        {"at a cell boundary", {ghostAhead}, vk::Left},
        {"between cells it turns back", {ghostNear, East, 16}, vk::Left},
        {"a ghost going the same way is followed", {ghostAhead, East, 0, East}, vk::Right},
    });
}

TEST(AutopilotPlanning, BetweenCellsANewBoardIsPlannedForAtOnce)
{
    // Frame by frame, the hero between cells; in the second frame a ghost may stand ahead, as one
    // eaten is back at its corner.
    const Fixture open{{
                           "XXXXXXXXXXXXX",
                           "X..  H......X",
                           "X.XXXXXXXXX.X",
                           "X...........X",
                           "XXXXXXXXXXXXX",
                       },
                       East,
                       8};
    struct Next {
        const char* name;
        bool bGhostAhead;
        int16_t arrow;
    };
    for (const Next& next : {Next{"nothing new: it goes on", false, vk::Right},
                             Next{"a ghost ahead, back on the board: it turns back", true, vk::Left}}) {
        SCOPED_TRACE(next.name);
        Rig rig;
        GameState& state = LayOut(rig, open);
        autopilot::Autopilot autopilot;
        ASSERT_EQ(ArrowHeld(autopilot, state), vk::Right);
        state.Hero.lX += kActorStep;
        if (next.bGhostAhead) {
            state.Ghosts[0] = Actor{7 * W, H, West};
        }
        EXPECT_EQ(ArrowHeld(autopilot, state), next.arrow);
    }
}

TEST(AutopilotPlanning, AScaredGhostNearIsHunted)
{
    // West lies the nearer pellet, east a ghost coming this way.
    const std::vector<std::string> rows = {
        "XXXXXXXXXXXXX",
        "X...H  G....X",
        "X.XXXX.XXXX.X",
        "X...........X",
        "XXXXXXXXXXXXX",
    };
    ExpectArrows({
        {"scared, the power lasting", {rows, East, 0, West, true, 100}, vk::Right},
        {"not scared", {rows, East, 0, West, false, 0}, vk::Left},
        {"scared, but the power ending before they meet", {rows, East, 0, West, true, 3}, vk::Left},
    });
}

TEST(AutopilotPlanning, APowerPelletIsTakenWhenGhostsCloseIn)
{
    // A pellet one step east, a power pellet three steps west.
    ExpectArrows({
        {"a ghost closing in",
         {{"XXXXXXXXXXXXX", "XP  H.......X", "X.XXXX.XXXX.X", "X.......G...X", "XXXXXXXXXXXXX"}},
         vk::Left},
        {"the ghosts far off: the power pellet is kept for later",
         {{"XXXXXXXXXXXXX", "XP  H.......X", "X.XXXX.XXXX.X", "X..........GX", "XXXXXXXXXXXXX"},
          East,
          0,
          North},
         vk::Right},
    });
}

TEST(AutopilotForecast, HowOftenEachGhostChasesIsLearntFromItsChoices)
{
    // All four ghosts stand on the junction going East, the hero West of them: only a chase
    // takes a ghost back West; wandering takes it East or South.
    const Fixture junction{{
        "XXXXXXXXX",
        "X H   G X",
        "XXXXXX XX",
        "X       X",
        "XXXXXXXXX",
    }};
    Rig rig;
    GameState& state = LayOut(rig, junction);
    autopilot::Glimpse before = autopilot::GlimpseOf(state);
    before.ghosts.fill(Actor{6 * W, H, East});
    const auto watchOnce = [&](autopilot::ChaseHabits& habits, bool bBackAtCorner, int round) {
        for (std::size_t k = 0; k < before.ghosts.size(); ++k) {
            // The first ghost chases every time; the others wander, East and South by turns.
            const int32_t heading = k == 0 ? West : round % 2 == 0 ? East : South;
            state.Ghosts[k] = Actor{before.ghosts[k].lX + ColumnStep(heading) * kActorStep,
                                    before.ghosts[k].lY + RowStep(heading) * kActorStep,
                                    heading};
        }
        if (bBackAtCorner) {
            state.Ghosts[0] = Actor{W, H, West};
        }
        habits.Watch(before, state);
    };

    autopilot::ChaseHabits habits;
    const auto unknown = habits.ChaseChances(1);
    for (const float chance : unknown) {
        EXPECT_NEAR(chance, 0.15f, 1e-4f);  // the tempers 0 to 3 tenths, any ghost any of them
    }
    for (int round = 0; round < 8; ++round) {
        watchOnce(habits, false, round);
    }
    const auto learnt = habits.ChaseChances(1);
    EXPECT_NEAR(learnt[0], 0.3f, 0.01f);
    for (std::size_t k = 1; k < learnt.size(); ++k) {
        EXPECT_NEAR(learnt[k], 0.1f, 0.01f);
    }
    EXPECT_NEAR(habits.ChaseChances(3)[0], 0.5f, 0.01f);  // a tenth more each level

    // A ghost eaten and back at its corner has shown no choice; a new game forgets.
    autopilot::ChaseHabits unseen;
    for (int round = 0; round < 8; ++round) {
        watchOnce(unseen, true, round);
    }
    EXPECT_GT(unseen.ChaseChances(1)[0], unknown[0]) << "the others wandering says something of it too";
    EXPECT_LT(unseen.ChaseChances(1)[0], 0.25f);
    before.lScore = 10;
    std::fill(std::begin(state.Ghosts), std::end(state.Ghosts), Actor{W, H, East});
    habits.Watch(before, state);
    EXPECT_NEAR(habits.ChaseChances(1)[0], 0.15f, 1e-4f);
}

// Visits every point the hero can be at t frames on, a point a frame, until visit says no more.
template <typename Visit> bool ForEachPointInReach(const Actor& hero, int t, Visit visit)
{
    const int32_t reach = t * kActorStep;
    for (int32_t y = std::max(0, hero.lY - reach); y <= hero.lY + reach; y += kActorStep) {
        const int32_t across = reach - std::abs(y - hero.lY);
        for (int32_t x = std::max(0, hero.lX - across); x <= hero.lX + across; x += kActorStep) {
            if (!visit(x, y)) {
                return false;
            }
        }
    }
    return true;
}

// The frames of 40 s of an autopilot game with ghosts turning, choosing, scared and eaten.
std::vector<StatusShot> AutopilotFrames()
{
    replay::ReplayOptions options;
    options.lSeed = 7;
    options.bAutopilot = true;
    options.lUntilMs = 40000;
    Rig rig({options.lSeed, 0, true, "", replay::KeysToDeliver(options, {})});
    rig.game.PlayGame();
    return rig.host.statuses;
}

TEST(AutopilotForecast, AForecastKeptFromFrameToFrameSaysWhatOneMadeAfreshSays)
{
    // The hero turning, and now and then standing a frame: each forecast following on from the
    // last one reads, wherever the hero can be by then, as one made from nothing for the same frame.
    const std::vector<StatusShot> frames = AutopilotFrames();
    ASSERT_GT(frames.size(), 400u);
    ASSERT_TRUE(std::any_of(frames.begin(), frames.end(), [](const StatusShot& shot) {
        return std::any_of(std::begin(shot.state.Ghosts),
                           std::end(shot.state.Ghosts),
                           [](const Actor& ghost) { return ghost.bScared; });
    })) << "no ghost was scared: the prey is not compared";

    const std::array<float, 4> chases = {0.0f, 0.1f, 0.2f, 0.3f};
    constexpr int kFrames = autopilot::GhostForecast::kMostFrames;
    autopilot::GhostForecast kept;
    int compared = 0;
    for (std::size_t i = 0; i < frames.size(); ++i) {
        GameState state = frames[i].state;
        if (i % 49 == 0 && i > 0) {
            state.Hero = frames[i - 1].state.Hero;  // it stands a frame while the ghosts go on
        }
        const auto frame = static_cast<uint32_t>(i);
        autopilot::Board board;
        board.Read(state);
        kept.Forecast(state, board, frame, kFrames, chases);
        if (i % 7 != 0) {
            continue;
        }
        autopilot::GhostForecast fresh;
        fresh.Forecast(state, board, frame, kFrames, chases);
        for (int t = 1; t <= kFrames; ++t) {
            const bool bSame = ForEachPointInReach(state.Hero, t, [&](int32_t x, int32_t y) {
                autopilot::GhostForecast::Meeting a;
                autopilot::GhostForecast::Meeting b;
                const bool bKept = kept.MeetingAt(t, x, y, a);
                const bool bFresh = fresh.MeetingAt(t, x, y, b);
                if (bKept != bFresh || (bKept && (a.danger != b.danger || a.prey != b.prey))) {
                    ADD_FAILURE() << "frame " << i << ", " << t << " frames on, at (" << x << ", " << y
                                  << ")";
                    return false;
                }
                compared += bFresh ? 1 : 0;
                return true;
            });
            if (!bSame) {
                return;
            }
        }
    }
    EXPECT_GT(compared, 1000) << "hardly a ghost met: nothing compared";
}

}  // namespace

TEST(AutopilotForecast, AStepToldClearOfGhostsMeetsNoneInAnyOfItsFrames)
{
    // Every step the hero could take, from every point near it, of one to four frames from each
    // frame forecast: told clear, it meets no ghost where the forecast is asked frame by frame.
    const std::vector<StatusShot> frames = AutopilotFrames();
    const std::array<float, 4> chases = {0.0f, 0.1f, 0.2f, 0.3f};
    constexpr int kFrames = autopilot::GhostForecast::kMostFrames;
    constexpr int kStep = autopilot::GhostForecast::kStepFrames;
    int clear = 0;
    int met = 0;
    for (std::size_t i = 0; i < frames.size(); i += 11) {
        const GameState& state = frames[i].state;
        autopilot::Board board;
        board.Read(state);
        autopilot::GhostForecast forecast;
        forecast.Forecast(state, board, static_cast<uint32_t>(i), kFrames, chases);
        for (int t = 0; t < kFrames; ++t) {
            const bool bClear = ForEachPointInReach(state.Hero, t, [&](int32_t x, int32_t y) {
                for (const int32_t heading : {East, South, West, North}) {
                    for (int n = 1; n <= kStep; ++n) {
                        bool bMet = false;
                        for (int on = 1; on <= n; ++on) {
                            autopilot::GhostForecast::Meeting meeting;
                            bMet = bMet
                                   || forecast.MeetingAt(t + on,
                                                         x + ColumnStep(heading) * kActorStep * on,
                                                         y + RowStep(heading) * kActorStep * on,
                                                         meeting);
                        }
                        met += bMet ? 1 : 0;
                        if (!forecast.ClearOfStep(t, x, y, heading, n)) {
                            continue;
                        }
                        ++clear;
                        if (bMet) {
                            ADD_FAILURE() << "frame " << i << ", " << n << " frames from " << t
                                          << " on, from (" << x << ", " << y << ") heading " << heading;
                            return false;
                        }
                    }
                }
                return true;
            });
            if (!bClear) {
                return;
            }
        }
    }
    EXPECT_GT(met, 1000) << "hardly a ghost met: no step was at stake";
    EXPECT_GT(clear, met) << "hardly a step told clear";
}

TEST(AutopilotForecast, NoPreyIsMetBeforeTheFirstFrameItCanBeReachedIn)
{
    // Wherever prey is met, a hero starting frames earlier as far off as it can go in the frames
    // between, or on the spot, is told it may meet prey by then.
    const std::vector<StatusShot> frames = AutopilotFrames();
    const std::array<float, 4> chases = {0.0f, 0.1f, 0.2f, 0.3f};
    constexpr int kFrames = autopilot::GhostForecast::kMostFrames;
    int preyMet = 0;
    int toldLater = 0;
    for (std::size_t i = 0; i < frames.size(); i += 5) {
        const GameState& state = frames[i].state;
        if (std::none_of(std::begin(state.Ghosts), std::end(state.Ghosts), [](const Actor& ghost) {
                return ghost.bScared;
            })) {
            continue;
        }
        autopilot::Board board;
        board.Read(state);
        autopilot::GhostForecast forecast;
        forecast.Forecast(state, board, static_cast<uint32_t>(i), kFrames, chases);
        for (int met = 1; met <= kFrames; ++met) {
            const bool bTold = ForEachPointInReach(state.Hero, met, [&](int32_t x, int32_t y) {
                autopilot::GhostForecast::Meeting meeting;
                if (!forecast.MeetingAt(met, x, y, meeting) || meeting.prey <= 0.0f) {
                    return true;
                }
                ++preyMet;
                for (int t = 0; t < met; ++t) {
                    const int32_t reach = (met - t) * kActorStep;
                    const std::array<std::array<int32_t, 2>, 5> starts = {
                        {{x, y}, {x - reach, y}, {x + reach, y}, {x, y - reach}, {x, y + reach}}};
                    for (const auto& [fromX, fromY] : starts) {
                        if (fromX < 0 || fromY < 0) {
                            continue;
                        }
                        const int first = forecast.FirstPreyFrame(t, fromX, fromY);
                        if (first > met) {
                            ADD_FAILURE() << "frame " << i << ": prey met " << met << " frames on at (" << x
                                          << ", " << y << "), told " << first << " from (" << fromX << ", "
                                          << fromY << ") at " << t;
                            return false;
                        }
                        toldLater += first > t + 1 ? 1 : 0;
                    }
                }
                return true;
            });
            if (!bTold) {
                return;
            }
        }
    }
    EXPECT_GT(preyMet, 100) << "hardly any prey met: nothing told";
    EXPECT_GT(toldLater, preyMet) << "the first frame is hardly ever later than the next one";
}

}  // namespace chomper::test
