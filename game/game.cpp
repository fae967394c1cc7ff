// Placeholder bodies; the rules land here next.
#include "game/game.h"

namespace quorvale {

int ColorsFor(const std::string&) { return 3; }
void Game::InitWalls() {}
void Game::NewBoard(const std::string&, const std::string&) {}
void Game::SelectGroup(int32_t, int32_t) {}
void Game::UpdateBonus() {}
void Game::ResolveMove() {}
bool Game::FallStep() { return false; }
bool Game::CloseStep(bool) { return false; }
bool Game::AnyMoveLeft() const { return false; }
void Game::PushUndo() {}
void Game::Undo() {}
void Game::StartGame() {}

}  // namespace quorvale
