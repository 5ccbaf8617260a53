#include "rules/GameResult.h"

namespace chomper {

std::string ResultOf(const GameState& state)
{
    if (state.iLevel > 5) {
        return "won";
    }
    if (state.bLifeLost && state.iLives == 0) {
        return "lost";
    }
    return "quit";
}

}  // namespace chomper
