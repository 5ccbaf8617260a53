#include "record/StateDigest.h"

namespace chomper::record {

namespace {

// FNV-1a over the values, folded to sixteen bits.
class Digest {
public:
    Digest& Add(int64_t value)
    {
        for (int i = 0; i < 8; ++i) {
            hash ^= static_cast<uint8_t>(static_cast<uint64_t>(value) >> (8 * i));
            hash *= 0x100000001B3ull;
        }
        return *this;
    }
    uint16_t Value() const
    {
        return static_cast<uint16_t>(hash ^ (hash >> 16) ^ (hash >> 32) ^ (hash >> 48));
    }

private:
    uint64_t hash = 0xCBF29CE484222325ull;
};

void AddActor(Digest& digest, const Actor& actor)
{
    digest.Add(actor.lX).Add(actor.lY).Add(actor.lHeading).Add(actor.lWantedHeading).Add(actor.bMoving);
    digest.Add(actor.iRank).Add(actor.bScared);
}

}  // namespace

uint16_t StateDigest(const GameState& state)
{
    Digest digest;
    digest.Add(state.iLives)
        .Add(state.iLevel)
        .Add(state.lScore)
        .Add(state.iFramesPerSec)
        .Add(state.iHeroFrame);
    AddActor(digest, state.Hero);
    for (const Actor& ghost : state.Ghosts) {
        AddActor(digest, ghost);
    }
    digest.Add(state.iPowerTimer).Add(state.bBlink).Add(state.lGhostBonus).Add(state.iPelletsEaten);
    digest.Add(state.iPelletTotal)
        .Add(state.bLevelCleared)
        .Add(state.bLifeLost)
        .Add(state.bQuit)
        .Add(state.bPaused);
    return digest.Value();
}

}  // namespace chomper::record
