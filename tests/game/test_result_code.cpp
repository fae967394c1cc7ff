// SPDX-FileCopyrightText: 2026 The Quorvale developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Result codes: a finished game goes into a code and comes back, played again
// by the rules, with its score; a damaged, altered or foreign code is refused.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "game/daily.h"
#include "game/result_code.h"
#include "game/search_board.h"
#include "tests/game/game_fixture.h"

namespace quorvale::testing {
namespace {

// The code's order of the groups: by first cell, column by column, top to bottom.
std::vector<SearchBoard::Group> GroupsInCodeOrder(const Game& game, bool advanced) {
  SearchBoard::Group groups[kPlayCells / 2];
  const int count = SearchBoard(game.Board(), advanced).Groups(groups);
  std::vector<SearchBoard::Group> sorted(groups, groups + count);
  std::sort(sorted.begin(), sorted.end(), [](auto& a, auto& b) { return a.cell < b.cell; });
  return sorted;
}

class ResultCodeTest : public GameTest {
 protected:
  // Deals the board and plays it to its end as a player would, by clicks;
  // the group taken at each move comes from `pick`. Returns the moves.
  std::vector<int> PlayWholeGame(const ResultDeal& deal, uint32_t pick) {
    settings.AdvancedMode = deal.advanced;
    Game::NewDeal from;
    from.from = Game::NewDeal::From::Number;
    from.number = deal.number;
    game.BeginGame(from, std::string(kDifficultyWords[static_cast<size_t>(deal.difficultyIndex)]));
    std::mt19937 choose(pick);
    std::vector<int> moves;
    while (!game.GameOver()) {
      const std::vector<SearchBoard::Group> groups = GroupsInCodeOrder(game, deal.advanced);
      const int move = static_cast<int>(choose() % groups.size());
      const CellPos at = SearchBoard::PosOf(groups[static_cast<size_t>(move)].cell);
      Click(at.column, at.row);
      moves.push_back(move);
    }
    return moves;
  }

  std::string FinishedCode(const ResultDeal& deal, uint32_t pick) {
    PlayWholeGame(deal, pick);
    const std::optional<std::string> code = EncodeGame(game);
    EXPECT_TRUE(code.has_value());
    return code.value_or("");
  }
};

TEST_F(ResultCodeTest, AWholeGameRoundTripsInBothModesWithItsScore) {
  for (int difficulty = 0; difficulty < 4; ++difficulty) {
    for (bool advanced : {false, true}) {
      const ResultDeal deal{difficulty, advanced, 12'345'678 + difficulty * 1000};
      SCOPED_TRACE(::testing::Message() << "difficulty " << difficulty << " advanced " << advanced);
      const std::vector<int> moves = PlayWholeGame(deal, static_cast<uint32_t>(difficulty));
      const std::optional<std::string> code = EncodeGame(game);
      ASSERT_TRUE(code.has_value());
      EXPECT_EQ(EncodeResult(deal, moves), code);
      EXPECT_EQ(code->rfind("QV1-", 0), 0u) << *code;

      const ResultCheck check = VerifyResult(*code);
      ASSERT_EQ(check.error, ResultError::None) << *code;
      EXPECT_EQ(check.game.deal, deal);
      EXPECT_EQ(check.game.moves, moves);
      EXPECT_EQ(check.game.score, game.Score());
      ASSERT_EQ(view.outcomes.size(), 1u);
      EXPECT_EQ(check.game.cleared, view.outcomes.back().cleared);
      view.outcomes.clear();
    }
  }
}

TEST_F(ResultCodeTest, AGameThatClearsTheBoardProvesItsClearingBonus) {
  // Taking the largest group each time clears some easy board of the first
  // ones; the clearing bonus must come back from its code.
  settings.AdvancedMode = false;
  Game::NewDeal from;
  from.from = Game::NewDeal::From::Number;
  bool cleared = false;
  for (int32_t number = 0; number < 200 && !cleared; ++number) {
    from.number = number;
    game.BeginGame(from, "easy");
    std::vector<int> moves;
    while (!game.GameOver()) {
      const auto groups = GroupsInCodeOrder(game, false);
      const auto largest = std::max_element(groups.begin(), groups.end(),
                                            [](auto& a, auto& b) { return a.size < b.size; });
      moves.push_back(static_cast<int>(largest - groups.begin()));
      const CellPos at = SearchBoard::PosOf(largest->cell);
      Click(at.column, at.row);
    }
    cleared = view.outcomes.back().cleared;
    if (!cleared) continue;
    const ResultCheck check = VerifyResult(*EncodeResult({0, false, number}, moves));
    ASSERT_EQ(check.error, ResultError::None);
    EXPECT_TRUE(check.game.cleared);
    EXPECT_EQ(check.game.score, game.Score());
    EXPECT_GE(check.game.score, kClearBonus);
  }
  EXPECT_TRUE(cleared) << "no board cleared: the test needs another policy";
}

TEST_F(ResultCodeTest, TheCodeHoldsTheLinePlayedNotWhatWasUndone) {
  const ResultDeal deal{2, true, 4242};
  PlayWholeGame(deal, 7);
  const std::string straight = EncodeGame(game).value();
  // The same game again, with a detour taken back at the third move.
  settings.AdvancedMode = true;
  Game::NewDeal from;
  from.from = Game::NewDeal::From::Number;
  from.number = deal.number;
  game.BeginGame(from, "hard");
  const std::vector<int> moves = VerifyResult(straight).game.moves;
  for (size_t i = 0; i < moves.size(); ++i) {
    if (i == 2) {
      const auto groups = GroupsInCodeOrder(game, true);
      const CellPos other =
          SearchBoard::PosOf(groups[(static_cast<size_t>(moves[i]) + 1) % groups.size()].cell);
      Click(other.column, other.row);
      game.Undo();
    }
    const CellPos at =
        SearchBoard::PosOf(GroupsInCodeOrder(game, true)[static_cast<size_t>(moves[i])].cell);
    Click(at.column, at.row);
  }
  ASSERT_TRUE(game.GameOver());
  EXPECT_EQ(EncodeGame(game), straight);
}

TEST_F(ResultCodeTest, OnlyAFinishedGameOnANumberedBoardHasACode) {
  const ResultDeal deal{1, false, 777};
  const std::vector<int> moves = PlayWholeGame(deal, 3);
  ASSERT_GT(moves.size(), 2u);
  // The moves must play the whole game, each within the position's groups.
  EXPECT_EQ(EncodeResult(deal, std::vector<int>(moves.begin(), moves.end() - 1)), std::nullopt);
  std::vector<int> more = moves;
  more.push_back(0);
  EXPECT_EQ(EncodeResult(deal, more), std::nullopt);
  std::vector<int> outOfRange = moves;
  outOfRange[0] = 75;
  EXPECT_EQ(EncodeResult(deal, outOfRange), std::nullopt);
  outOfRange[0] = -1;
  EXPECT_EQ(EncodeResult(deal, outOfRange), std::nullopt);
  EXPECT_EQ(EncodeResult({4, false, 777}, moves), std::nullopt);
  EXPECT_EQ(EncodeResult({1, false, kLastBoardNumber + 1}, moves), std::nullopt);

  // A game still running; one whose history is not of the board number it
  // names; and a board read from a file.
  GameSnapshot named;  // board 777 by its number, another board by its history
  named.Difficulty = "easy";
  named.BoardNumber = 777;
  named.UndoTop = named.RedoTop = 1;
  named.Boards = {PositionOf(BottomRow("001122........."))};
  named.Scores = {0};
  game.Resume(named);
  EXPECT_EQ(EncodeGame(game), std::nullopt);
  for (int i = 0; i < 3; ++i) Click(1, 10);
  ASSERT_TRUE(game.GameOver());
  ASSERT_EQ(game.BoardNumber(), 777);
  EXPECT_EQ(EncodeGame(game), std::nullopt);
  Play(BottomRow("001122........."));  // a board without a number, as a file's
  for (int i = 0; i < 3; ++i) Click(1, 10);
  ASSERT_TRUE(game.GameOver());
  ASSERT_EQ(game.BoardNumber(), -1);
  EXPECT_EQ(EncodeGame(game), std::nullopt);
}

// The bits of a code written by hand, as the format describes them.
std::vector<bool> Bits(std::initializer_list<std::pair<uint32_t, int>> fields) {
  std::vector<bool> bits;
  for (const auto& [value, width] : fields)
    for (int b = width - 1; b >= 0; --b) bits.push_back(((value >> b) & 1u) != 0);
  return bits;
}

TEST_F(ResultCodeTest, AlteredCodesAreRefusedWithWhatIsWrong) {
  const ResultDeal deal{3, true, 86'399'999};
  const std::string code = FinishedCode(deal, 11);
  const std::string body = code.substr(4);
  // Codes with the checksum right whose content the rules do not allow:
  // the deal of the game above with no move at all, or a first move past
  // its groups (all ones, however many bits the count needs).
  const std::vector<bool> dealOnly = Bits({{3, 2}, {1, 1}, {86'399'999, 27}});
  std::vector<bool> pastTheGroups = dealOnly;
  pastTheGroups.insert(pastTheGroups.end(), 7, true);
  const struct {
    const char* what;
    std::string text;
    ResultError error;
  } cases[] = {
      {"another program's word", "ZZ1-" + body, ResultError::NotACode},
      {"nothing", "", ResultError::NotACode},
      {"a sentence", "see my score, it is great", ResultError::NotACode},
      {"no dash", "QV1" + body, ResultError::NotACode},
      {"a later version", "QV2-" + body, ResultError::UnsupportedVersion},
      {"version ten", "QV10-" + body, ResultError::UnsupportedVersion},
      {"no body", "QV1-", ResultError::Damaged},
      {"a letter no code has", "QV1-" + body.substr(0, 10) + "U" + body.substr(11),
       ResultError::Damaged},
      {"the last character lost", code.substr(0, code.size() - 1), ResultError::Damaged},
      {"a character lost inside", code.substr(0, 12) + code.substr(13), ResultError::Damaged},
      {"a character more", code + "7", ResultError::Damaged},
      {"two codes run together", code + body, ResultError::Damaged},
      {"far too long", "QV1-" + std::string(400, '0'), ResultError::Damaged},
      {"cut short", "QV1-0000000000", ResultError::Damaged},
      {"a board number past the last", SealResultBits(Bits({{0, 2}, {0, 1}, {86'400'000, 27}})),
       ResultError::Altered},
      {"moves left out", SealResultBits(dealOnly), ResultError::Altered},
      {"a move past the groups", SealResultBits(pastTheGroups), ResultError::Altered},
  };
  for (const auto& c : cases)
    EXPECT_EQ(VerifyResult(c.text).error, c.error) << c.what << ": " << c.text;

  // Any one character changed, and any two neighbours swapped, is caught.
  const std::string alphabet = "0123456789ABCDEFGHJKMNPQRSTVWXYZ";
  for (size_t at = 4; at < code.size(); ++at) {
    std::string changed = code;
    changed[at] = alphabet[(alphabet.find(code[at]) + 1 + at % 31) % alphabet.size()];
    EXPECT_EQ(VerifyResult(changed).error, ResultError::Damaged) << changed;
    if (at + 1 < code.size() && code[at] != code[at + 1]) {
      std::string swapped = code;
      std::swap(swapped[at], swapped[at + 1]);
      EXPECT_EQ(VerifyResult(swapped).error, ResultError::Damaged) << swapped;
    }
  }
}

TEST_F(ResultCodeTest, ACodeReadsTheSameHoweverAChatPassesItOn) {
  const std::string code = FinishedCode({2, false, 5'000'000}, 5);
  const ResultCheck original = VerifyResult(code);
  ASSERT_EQ(original.error, ResultError::None);
  std::string lower = code;
  for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  std::string grouped = code.substr(0, 4);
  for (size_t i = 4; i < code.size(); ++i) {
    if (i > 4 && (i - 4) % 5 == 0) grouped += '-';
    grouped += code[i];
  }
  std::string misread = code;  // 0 as O, 1 as I or L
  for (char& c : misread) c = c == '0' ? 'O' : c == '1' ? 'l' : c;
  misread.replace(0, 4, "QV1-");
  for (const std::string& text : {lower, grouped, misread, code + ".", "(" + code + ")",
                                  FormatResultLine(CalendarDate{2026, 12, 15}, original.game.deal,
                                                   original.game.score, 1910, code),
                                  "QV1 or QV2? " + code,
                                  "beat this!\n" +
                                      FormatResultLine(std::nullopt, original.game.deal,
                                                       original.game.score, std::nullopt, code) +
                                      "\n"}) {
    const ResultCheck check = VerifyResult(text);
    EXPECT_EQ(check.error, ResultError::None) << text;
    EXPECT_EQ(check.game, original.game) << text;
  }
}

TEST_F(ResultCodeTest, TheWindowPlaysAVerifiedCodeAgainWithItsOwnClicks) {
  // As a pasted code is shown: a fresh game on its deal, each move a click.
  const std::string code = FinishedCode({1, true, 31'415'926}, 9);
  const int32_t score = game.Score();
  const ResultCheck check = VerifyResult(code);
  ASSERT_EQ(check.error, ResultError::None);
  Game::NewDeal from;
  from.from = Game::NewDeal::From::Number;
  from.number = check.game.deal.number;
  settings.AdvancedMode = check.game.deal.advanced;
  game.BeginGame(from, "normal");
  EXPECT_EQ(ResultMoveCell(game, true, -1), std::nullopt);
  EXPECT_EQ(ResultMoveCell(game, true, kPlayCells / 2), std::nullopt);
  for (int move : check.game.moves) {
    const std::optional<CellPos> at = ResultMoveCell(game, true, move);
    ASSERT_TRUE(at.has_value());
    Click(at->column, at->row);
  }
  EXPECT_TRUE(game.GameOver());
  EXPECT_EQ(game.Score(), score);
  EXPECT_EQ(ResultMoveCell(game, true, 0), std::nullopt);
}

TEST_F(ResultCodeTest, ACodeWithARightChecksumIsEitherARealGameOrRefused) {
  // Random bits behind a real header, sealed: whatever comes back as a game
  // must be the game its moves play, and write the very same code again.
  std::mt19937 bits(2026);
  for (int trial = 0; trial < 300; ++trial) {
    std::vector<bool> random = Bits({{trial % 4u, 2}, {trial % 2u, 1}, {bits() % 86'400'000u, 27}});
    const int length = static_cast<int>(bits() % 400);
    for (int b = 0; b < length; ++b) random.push_back(bits() % 4 == 0);  // small indexes
    const std::string code = SealResultBits(random);
    const ResultCheck check = VerifyResult(code);
    ASSERT_TRUE(check.error == ResultError::None || check.error == ResultError::Altered) << code;
    if (check.error != ResultError::None) continue;
    EXPECT_EQ(EncodeResult(check.game.deal, check.game.moves), code);
    EXPECT_EQ(PlayResult(check.game.deal, check.game.moves), check.game);
  }
}

TEST(ResultLine, ReadsLikeTheExample) {
  EXPECT_EQ(FormatResultLine(CalendarDate{2026, 12, 15}, {2, false, 817'530}, 1734, 1910, "QV1-X"),
            "Quorvale 2026-12-15 hard 1,734 (par 1,910) QV1-X");
  EXPECT_EQ(FormatResultLine(std::nullopt, {3, true, 12'345'678}, -41, std::nullopt, "QV1-X"),
            "Quorvale board 12345678 expert advanced -41 QV1-X");
  const struct {
    int64_t value;
    const char* text;
  } digits[] = {
      {0, "0"}, {999, "999"}, {1000, "1,000"}, {-1234, "-1,234"}, {86'399'999, "86,399,999"}};
  for (const auto& d : digits) EXPECT_EQ(GroupDigits(d.value), d.text);
}

}  // namespace
}  // namespace quorvale::testing
