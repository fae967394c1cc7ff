// SPDX-FileCopyrightText: 2026 The Quorvale developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Result codes on arbitrary text, and on arbitrary bits sealed with a right
// checksum. Properties: nothing crashes; whatever is accepted is a whole game
// that its moves play by the rules, with the score they prove, and writes
// back as a code that reads as the same game.
#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "fuzz/fuzz_support.h"
#include "game/result_code.h"

using namespace quorvale;

namespace {

QUORVALE_FUZZ_ORACLE void CheckAccepted(const ResultCheck& check) {
  if (check.error != ResultError::None) return;
  const std::optional<ResultGame> played = PlayResult(check.game.deal, check.game.moves);
  fuzz::Check(played == check.game, "an accepted code is not the game its moves play");
  const std::optional<std::string> code = EncodeResult(check.game.deal, check.game.moves);
  fuzz::Check(code.has_value(), "an accepted game has no code");
  const ResultCheck again = VerifyResult(*code);
  fuzz::Check(again.error == ResultError::None && again.game == check.game,
              "an accepted game's code reads as another");
}

// The first 600 bits of the input, most significant first; at least the
// bits of a deal. Not instrumented: cutting bytes into bits is not code
// under test.
QUORVALE_FUZZ_ORACLE std::vector<bool> BitsOf(const uint8_t* data, size_t size) {
  constexpr size_t kMostBits = 600;
  constexpr size_t kDealBits = 30;  // difficulty, mode and board number
  // Cut into plain bools first: a vector<bool> set bit by bit through its
  // proxies cost this target a tenth of its time.
  bool plain[kMostBits] = {};
  const size_t count = std::max(kDealBits, std::min(kMostBits, size * 8));
  for (size_t i = 0; i < std::min(size * 8, count); ++i)
    plain[i] = ((data[i / 8] >> (7 - i % 8)) & 1) != 0;
  return std::vector<bool>(plain, plain + count);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  CheckAccepted(VerifyResult(text));

  // The same bytes as the bits of a code, so the checksum holds and the
  // deal and moves are what gets tested.
  const ResultCheck sealed = VerifyResult(SealResultBits(BitsOf(data, size)));
  fuzz::Check(sealed.error == ResultError::None || sealed.error == ResultError::Altered,
              "a sealed code was not read as sealed");
  CheckAccepted(sealed);
  return 0;
}
