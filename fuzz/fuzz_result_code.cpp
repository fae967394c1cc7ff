// SPDX-License-Identifier: GPL-3.0-or-later
// Result codes on arbitrary text, and on arbitrary bits sealed with a right
// checksum. Properties: nothing crashes; whatever is accepted is a whole game
// that its moves play by the rules, with the score they prove, and writes
// back as a code that reads as the same game.
#include <cstdint>
#include <string>
#include <vector>

#include "fuzz/fuzz_support.h"
#include "game/result_code.h"

using namespace quorvale;

namespace {

void CheckAccepted(const ResultCheck& check) {
  if (check.error != ResultError::None) return;
  const std::optional<ResultGame> played = PlayResult(check.game.deal, check.game.moves);
  fuzz::Check(played == check.game, "an accepted code is not the game its moves play");
  const std::optional<std::string> code = EncodeResult(check.game.deal, check.game.moves);
  fuzz::Check(code.has_value(), "an accepted game has no code");
  const ResultCheck again = VerifyResult(*code);
  fuzz::Check(again.error == ResultError::None && again.game == check.game,
              "an accepted game's code reads as another");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  CheckAccepted(VerifyResult(text));

  // The same bytes as the bits of a code, so the checksum holds and the
  // deal and moves are what gets tested.
  std::vector<bool> bits;
  for (size_t i = 0; i < size && bits.size() < 600; ++i)
    for (int b = 7; b >= 0; --b) bits.push_back(((data[i] >> b) & 1) != 0);
  constexpr size_t kDealBits = 30;  // difficulty, mode and board number
  if (bits.size() < kDealBits) bits.resize(kDealBits, false);
  const ResultCheck sealed = VerifyResult(SealResultBits(bits));
  fuzz::Check(sealed.error == ResultError::None || sealed.error == ResultError::Altered,
              "a sealed code was not read as sealed");
  CheckAccepted(sealed);
  return 0;
}
