#pragma once
// FNV-1a over a game's state, the board's cells and every shot ball's position: two games that
// reach the same hash frame after frame played the same.

#include <cstdint>

class GameSceneRoot;

class BoardHash {
public:
    void Add(std::uint64_t v);
    void Add(float v);
    // The state, every cell (kind and hit points) and the shot balls' positions of `root`'s game.
    void AddFrame(const GameSceneRoot& root);
    std::uint64_t Value() const { return m_value; }

    // The hash of one frame alone.
    static std::uint64_t Of(const GameSceneRoot& root);

private:
    std::uint64_t m_value = 0xcbf29ce484222325ull;
};
