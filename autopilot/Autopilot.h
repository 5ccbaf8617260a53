#pragma once
// A player of its own: which one arrow to hold this frame (chomper-replay --autopilot, the demo).

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "autopilot/Board.h"
#include "autopilot/ChaseHabits.h"
#include "autopilot/GhostForecast.h"
#include "rules/GameState.h"

namespace chomper::autopilot {

class Autopilot {
public:
    // Plays as a careful player: takes the shortest way to the nearest pellet among the ways that
    // stay clear of every cell a ghost can reach in the next frames; takes a power pellet when
    // ghosts close in and hunts the scared ghosts while the power lasts.
    int16_t ChooseArrow(const GameState& state);
    // Whether this arrow is held: a frame reads Up first, so the frame's choice is made then. A
    // choice stands until the hero reaches a cell boundary or the board tells something new.
    // Every frame asked also shows how the ghosts chose at their junctions.
    bool HoldsArrow(const GameState& state, int16_t vkCode);

private:
    static constexpr float kHopeless = 1e9f;
    static constexpr uint32_t kNoNode = UINT32_MAX;

    // What the ways beginning with one heading lead to. Costs are in frames from now, a risk of
    // being caught weighing as many frames as it makes a player go out of the way.
    struct Outlook {
        float survival = kHopeless;    // the least risk of a way through to the end of the forecast
        int reached = 0;               // the last frame some way stays below the risk given up on
        float preyCost = kHopeless;    // to the first meeting with a scared ghost
        float powerCost = kHopeless;   // to the nearest power pellet
        float pelletCost = kHopeless;  // to the nearest pellet
    };
    struct Node {
        int32_t lX;
        int32_t lY;
        int t;
        bool bPowered;  // a power pellet eaten on the way: no ghost can catch it any more
        // How likely each ghost catches the hero on the way: the likeliest of its touches, since
        // a ghost touching the way at several frames mostly does so on the same course.
        GhostForecast::Dangers caught;
        float risk;                 // of any of them catching it
        bool bSuperseded = false;   // a less risky way to its cell and frame was found since
        uint32_t nextAt = kNoNode;  // the next node of the queue at its cell
    };
    // Whether the board differs from the one last planned for by more than the frames the plan
    // foresaw: a turn to take, a ghost's choice at a junction seen, a ghost scared, eaten or back.
    bool NeedsPlan(const GameState& state) const;
    // Maps the steps to the pellets and from the hero; says whether any pellet but power pellets
    // is left.
    bool MapDistances(const GameState& state);
    // Takes up the ways from start one step at a time, least by rank first, until settle says a
    // node taken up settles the search.
    template <typename Enterable, typename Rank, typename Settle>
    void Search(const Node& start, const Enterable& enterable, const Rank& rank, const Settle& settle,
                Outlook& outlook);
    // Whether the hero may step into the cell at pixel (x, y): no wall, nor a power pellet unless
    // allowed.
    bool MayEnter(int32_t x, int32_t y, bool bPowerAllowed) const;
    // Walks the first stretch of a heading, to the next cell boundary, into start; false where it
    // cannot be taken or is given up on.
    bool Begin(const GameState& state, int32_t heading, bool bPowerAllowed, Node& start, Outlook& outlook);
    // What the ways on from a first stretch lead to; meetings with scared ghosts are looked for
    // only when hunting.
    void ExploreOn(const Node& start, bool bPowerAllowed, bool bHunting, Outlook& outlook);
    // Moves a node n frames along a heading, adding the risk of being caught on the way.
    void Walk(Node& node, int32_t heading, int n, Outlook& outlook) const;
    void Consider(const Node& node, Outlook& outlook);
    std::size_t CellAt(int32_t x, int32_t y) const;
    // The kind of the cell at pixel (x, y) on the board last mapped; a wall outside the maze.
    int32_t KindAt(int32_t x, int32_t y) const { return board.KindAt(x, y); }

    // The board the pellet maps were made for.
    Board board;
    GhostForecast forecast;
    ChaseHabits habits;
    int32_t cols = 0;
    // Per cell, index (row - 1) * cols + (col - 1): steps to the nearest pellet and power pellet.
    std::vector<int> pelletSteps;
    std::vector<int> powerSteps;
    std::vector<int> heroSteps;
    std::vector<std::size_t> stepQueue;
    // The search of one heading: its nodes, and by cell the first of them there, the others at
    // that cell chained from it. A search takes up some tens of cells, near each other.
    std::vector<Node> queue;
    std::vector<uint32_t> firstAt;
    // A node of queue not yet taken up, with what orders it.
    struct Waiting {
        float rank;
        int t;
        uint32_t index;
    };
    // The nodes not yet taken up, as a heap, the least by rank on top.
    std::vector<Waiting> open;
    int16_t chosenArrow = 0;
    // Frames asked for, the forecast's clock.
    uint32_t frame = 0;
    // The game as the last frame showed it; no plan yet while bSeen is false.
    bool bSeen = false;
    Glimpse lastSeen;
};

}  // namespace chomper::autopilot
