// SPDX-FileCopyrightText: 2026 The Quorvale developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/result_code.h"

#include <algorithm>
#include <array>
#include <bit>
#include <optional>

#include "game/daily.h"
#include "game/game.h"
#include "game/search_board.h"

namespace quorvale {

namespace {

constexpr std::string_view kCodePrefix = "QV";
constexpr std::string_view kCodeVersion = "1";
constexpr std::string_view kAlphabet = "0123456789ABCDEFGHJKMNPQRSTVWXYZ";
constexpr int kBitsPerChar = 5;
constexpr int kDifficultyBits = 2;
constexpr int kModeBits = 1;
constexpr int kNumberBits = 27;
static_assert(kLastBoardNumber < (1 << kNumberBits));
constexpr int kHeaderBits = kDifficultyBits + kModeBits + kNumberBits;
constexpr int kChecksumBits = 32;
// A game has at most 75 moves, each out of at most 75 groups (7 bits): 118
// characters. Anything longer is no code of ours, and is refused unread.
constexpr size_t kLongestCode = 128;
constexpr int kMaxGroups = kPlayCells / 2;

class BitWriter {
 public:
  void Put(uint32_t value, int width) {
    for (int b = width - 1; b >= 0; --b) bits_.push_back(((value >> b) & 1u) != 0);
  }
  const std::vector<bool>& Bits() const { return bits_; }

 private:
  std::vector<bool> bits_;
};

class BitReader {
 public:
  BitReader(const std::vector<bool>& bits, size_t end) : bits_(&bits), end_(end) {}
  size_t Left() const { return end_ - at_; }
  // The next `width` bits (width <= Left()).
  uint32_t Take(int width) {
    uint32_t value = 0;
    for (int b = 0; b < width; ++b) value = (value << 1) | ((*bits_)[at_++] ? 1u : 0u);
    return value;
  }

 private:
  const std::vector<bool>* bits_;
  size_t end_;
  size_t at_ = 0;
};

// A CRC-32, fed one byte at a time.
class Crc32 {
 public:
  void Put(uint8_t byte) {
    crc_ ^= byte;
    for (int k = 0; k < 8; ++k) crc_ = (crc_ >> 1) ^ (0xEDB88320u & (0u - (crc_ & 1u)));
  }
  uint32_t Value() const { return ~crc_; }

 private:
  uint32_t crc_ = 0xFFFFFFFFu;
};

// The checksum of the first `count` bits: the CRC-32 of the prefix, the
// version, the bits eight to a byte (the last byte filled up with zeros) and
// the count in two bytes. Fed as it goes, with one pass over the bits: it runs
// twice for every code read or made.
uint32_t Checksum(const std::vector<bool>& bits, size_t count) {
  Crc32 crc;
  for (const char c : kCodePrefix) crc.Put(static_cast<uint8_t>(c));
  for (const char c : kCodeVersion) crc.Put(static_cast<uint8_t>(c));
  uint8_t byte = 0;
  size_t i = 0;
  for (auto bit = bits.begin(); i < count; ++bit) {
    byte = static_cast<uint8_t>(byte << 1 | (*bit ? 1 : 0));
    if (++i % 8 == 0) {
      crc.Put(byte);
      byte = 0;
    }
  }
  if (i % 8 != 0) crc.Put(static_cast<uint8_t>(byte << (8 - i % 8)));
  crc.Put(static_cast<uint8_t>(count >> 8));
  crc.Put(static_cast<uint8_t>(count));
  return crc.Value();
}

// Bits to tell one of `count` groups apart.
int IndexWidth(int count) { return std::bit_width(static_cast<unsigned>(count - 1)); }

// Puts `count` groups as SearchBoard::Groups lists them into the code's
// order, by their first cells. Groups lists them column by column, each
// column from the bottom up, so reversing each column's run leaves them all
// but sorted, and the insertion sort after it has next to nothing to move.
void ToCodeOrder(SearchBoard::Group* out, int count) {
  const auto column = [](const SearchBoard::Group& g) { return g.cell / kBoardRows; };
  for (int from = 0; from < count;) {
    int to = from + 1;
    while (to < count && column(out[to]) == column(out[from])) ++to;
    std::reverse(out + from, out + to);
    from = to;
  }
  for (int i = 1; i < count; ++i) {
    const SearchBoard::Group moving = out[i];
    int j = i;
    for (; j > 0 && out[j - 1].cell > moving.cell; --j) out[j] = out[j - 1];
    out[j] = moving;
  }
}

// The groups of two or more boxes on `board` in the code's order; how many.
int CodeOrderGroups(const TBoard& board, bool advanced, SearchBoard::Group* out) {
  const int count = SearchBoard(board, advanced).Groups(out);
  ToCodeOrder(out, count);
  return count;
}

// A game played again with the rules of the game itself, through a view
// that draws nothing and only notes how the game ended.
class Replay {
 public:
  explicit Replay(const ResultDeal& deal) : game_(settings_, random_, view_) {
    settings_.AdvancedMode = deal.advanced;
    settings_.VertAnimation = false;
    settings_.HorizAnimation = false;
    settings_.SoundOn = false;
    settings_.MusicOn = false;
    Game::NewDeal from;
    from.from = Game::NewDeal::From::Number;
    from.number = deal.number;
    game_.BeginGame(from, std::string(kDifficultyWords[static_cast<size_t>(deal.difficultyIndex)]));
  }

  // The groups of the position in the code's order; how many.
  int Groups(SearchBoard::Group* out) const {
    return game_.GameOver() ? 0 : CodeOrderGroups(game_.Board(), settings_.AdvancedMode, out);
  }

  void Take(const SearchBoard::Group& group) {
    const CellPos at = SearchBoard::PosOf(group.cell);
    game_.ResolveMove(game_.GroupAt(at.column, at.row));
  }

  const Game& game() const { return game_; }
  bool Cleared() const { return view_.cleared; }

 private:
  class EndView : public NullView {
   public:
    void GameEnded(const GameOutcome& outcome) override { cleared = outcome.cleared; }
    bool cleared = false;
  };

  Settings settings_;
  Random random_;
  EndView view_;
  Game game_;
};

// The same game played on the searches' board (SearchBoard: the rules' falls,
// closes and points, checked against the game's own by the tests and the
// fuzzer): each move lists the groups once and takes one, with no undo
// history, no view and no second look for a move left. Reading and writing a
// code replay here; PlayResult replays with the game itself.
class QuickReplay {
 public:
  explicit QuickReplay(const ResultDeal& deal)
      : board_(Replay(deal).game().Board(), deal.advanced) {}

  // The groups of the position in the code's order; how many (0: the game is over).
  int Groups(SearchBoard::Group* out) const {
    const int count = board_.Groups(out);
    ToCodeOrder(out, count);
    return count;
  }

  void Take(const SearchBoard::Group& group) { points_ += board_.Remove(group.cell); }

  // The finished game's score and whether it cleared the board.
  int32_t Score() const { return points_ + board_.EndAdjustment(); }
  bool Cleared() const { return board_.boxes() == 0; }

 private:
  SearchBoard board_;
  int32_t points_ = 0;
};

bool IsValidDeal(const ResultDeal& deal) {
  return deal.difficultyIndex >= 0 && deal.difficultyIndex <= 3 && deal.number >= 0 &&
         deal.number <= kLastBoardNumber;
}

ResultGame Finished(const ResultDeal& deal, std::vector<int> moves, const Replay& replay) {
  return {deal, std::move(moves), replay.game().Score(), replay.Cleared()};
}

std::string ToCode(const std::vector<bool>& bits) {
  std::string code(kCodePrefix);
  code += kCodeVersion;
  code += '-';
  for (size_t i = 0; i < bits.size(); i += kBitsPerChar) {
    int value = 0;
    for (int b = 0; b < kBitsPerChar; ++b)
      value = value << 1 | (bits[i + static_cast<size_t>(b)] ? 1 : 0);
    code += kAlphabet[static_cast<size_t>(value)];
  }
  return code;
}

// One character's five bits; -1 for a character no code holds.
int CharValue(char c) {
  if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  if (c == 'O') c = '0';
  if (c == 'I' || c == 'L') c = '1';
  const size_t at = kAlphabet.find(c);
  return at == std::string_view::npos ? -1 : static_cast<int>(at);
}

bool IsSpace(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
}
bool IsDigit(char c) { return c >= '0' && c <= '9'; }
// Where the version's digits of a word "QV<version>-..." end (at the dash);
// 0 for a word of another shape.
size_t CodeDash(std::string_view word) {
  if (word.size() < 4 || (word[0] != 'Q' && word[0] != 'q') || (word[1] != 'V' && word[1] != 'v'))
    return 0;
  size_t dash = 2;
  while (dash < word.size() && IsDigit(word[dash])) ++dash;
  return dash > 2 && dash < word.size() && word[dash] == '-' ? dash : 0;
}

}  // namespace

std::optional<ResultGame> PlayResult(const ResultDeal& deal, const std::vector<int>& moves) {
  if (!IsValidDeal(deal)) return std::nullopt;
  std::optional<Replay> replay(std::in_place, deal);
  SearchBoard::Group groups[kMaxGroups];
  for (int move : moves) {
    const int count = replay->Groups(groups);
    if (move < 0 || move >= count) return std::nullopt;
    replay->Take(groups[move]);
  }
  if (replay->Groups(groups) != 0) return std::nullopt;
  return Finished(deal, moves, *replay);
}

std::optional<CellPos> ResultMoveCell(const Game& game, bool advanced, int move) {
  if (game.GameOver()) return std::nullopt;
  SearchBoard::Group groups[kMaxGroups];
  const int count = CodeOrderGroups(game.Board(), advanced, groups);
  if (move < 0 || move >= count) return std::nullopt;
  return SearchBoard::PosOf(groups[move].cell);
}

std::optional<std::string> EncodeResult(const ResultDeal& deal, const std::vector<int>& moves) {
  if (!IsValidDeal(deal)) return std::nullopt;
  BitWriter bits;
  bits.Put(static_cast<uint32_t>(deal.difficultyIndex), kDifficultyBits);
  bits.Put(deal.advanced ? 1u : 0u, kModeBits);
  bits.Put(static_cast<uint32_t>(deal.number), kNumberBits);
  std::optional<QuickReplay> replay(std::in_place, deal);
  SearchBoard::Group groups[kMaxGroups];
  for (int move : moves) {
    const int count = replay->Groups(groups);
    if (move < 0 || move >= count) return std::nullopt;
    bits.Put(static_cast<uint32_t>(move), IndexWidth(count));
    replay->Take(groups[move]);
  }
  if (replay->Groups(groups) != 0) return std::nullopt;
  return SealResultBits(bits.Bits());
}

std::string SealResultBits(std::vector<bool> bits) {
  const size_t padding =
      (kBitsPerChar - (bits.size() + kChecksumBits) % kBitsPerChar) % kBitsPerChar;
  bits.insert(bits.end(), padding, false);
  const uint32_t checksum = Checksum(bits, bits.size());
  for (int b = kChecksumBits - 1; b >= 0; --b) bits.push_back(((checksum >> b) & 1u) != 0);
  return ToCode(bits);
}

std::optional<std::string> EncodeGame(const Game& game) {
  const int difficulty = DifficultyIndex(game.BoardDifficulty());
  if (!game.GameOver() || game.BoardNumber() < 0 || difficulty < 0 || game.UndoTop() < 1 ||
      game.UndoTop() > kUndoCapacity)
    return std::nullopt;
  const ResultDeal deal{difficulty, game.BoardAdvanced(), game.BoardNumber()};
  // Each step of the history is the removal of one group: find which.
  std::optional<Replay> replay(std::in_place, deal);
  if (replay->game().Position() != game.UndoBoard(1)) return std::nullopt;
  std::vector<int> moves;
  SearchBoard::Group groups[kMaxGroups];
  for (int32_t entry = 2; entry <= game.UndoTop(); ++entry) {
    const PlayColors& next = game.UndoBoard(entry);
    const int count = replay->Groups(groups);
    const SearchBoard here(replay->game().Board(), deal.advanced);
    int found = -1;
    for (int i = 0; i < count && found < 0; ++i) {
      SearchBoard after = here;
      after.Remove(groups[i].cell);
      bool same = true;
      for (int x = 1; x <= kPlayCols && same; ++x)
        for (int y = 1; y <= kPlayRows && same; ++y) same = after.color(x, y) == next.At(x, y);
      if (same) found = i;
    }
    if (found < 0) return std::nullopt;
    replay->Take(groups[found]);
    if (replay->game().Position() != next) return std::nullopt;
    moves.push_back(found);
  }
  if (replay->game().Score() != game.Score()) return std::nullopt;
  return EncodeResult(deal, moves);
}

ResultCheck VerifyResult(std::string_view text) {
  ResultCheck check;
  // The first word that starts like a code.
  std::string_view word;
  for (size_t at = 0; at < text.size();) {
    while (at < text.size() && IsSpace(text[at])) ++at;
    size_t end = at;
    while (end < text.size() && !IsSpace(text[end])) ++end;
    // What a sentence puts before a word is not the code's.
    size_t start = at;
    while (start < end && std::string_view("([{<\"'").find(text[start]) != std::string_view::npos)
      ++start;
    if (CodeDash(text.substr(start, end - start)) != 0) {
      word = text.substr(start, end - start);
      break;
    }
    at = end;
  }
  const size_t dash = CodeDash(word);
  if (dash == 0) {
    check.error = ResultError::NotACode;
    return check;
  }
  if (word.substr(2, dash - 2) != kCodeVersion) {
    check.error = ResultError::UnsupportedVersion;
    return check;
  }
  std::string_view body = word.substr(dash + 1);
  // What a sentence puts after a word is not the code's.
  while (!body.empty() &&
         std::string_view(".,;:!?)]}>\"'").find(body.back()) != std::string_view::npos)
    body.remove_suffix(1);

  check.error = ResultError::Damaged;
  if (body.size() > kLongestCode) return check;
  std::vector<bool> bits;
  for (char c : body) {
    if (c == '-') continue;
    const int value = CharValue(c);
    if (value < 0) return check;
    for (int b = kBitsPerChar - 1; b >= 0; --b) bits.push_back(((value >> b) & 1) != 0);
  }
  if (bits.size() < kHeaderBits + kChecksumBits) return check;
  const size_t payload = bits.size() - kChecksumBits;
  uint32_t stored = 0;
  for (size_t i = payload; i < bits.size(); ++i) stored = stored << 1 | (bits[i] ? 1u : 0u);
  if (stored != Checksum(bits, payload)) return check;

  check.error = ResultError::Altered;
  BitReader reader(bits, payload);
  ResultDeal deal;
  deal.difficultyIndex = static_cast<int>(reader.Take(kDifficultyBits));
  deal.advanced = reader.Take(kModeBits) != 0;
  deal.number = static_cast<int32_t>(reader.Take(kNumberBits));
  if (!IsValidDeal(deal)) return check;
  std::optional<QuickReplay> replay(std::in_place, deal);
  SearchBoard::Group groups[kMaxGroups];
  std::vector<int> moves;
  for (int count; (count = replay->Groups(groups)) > 0;) {
    const int width = IndexWidth(count);
    if (reader.Left() < static_cast<size_t>(width)) return check;
    const int move = static_cast<int>(reader.Take(width));
    if (move >= count) return check;
    moves.push_back(move);
    replay->Take(groups[move]);
  }
  if (reader.Left() >= static_cast<size_t>(kBitsPerChar) ||
      reader.Take(static_cast<int>(reader.Left())) != 0)
    return check;
  check.error = ResultError::None;
  check.game = {deal, std::move(moves), replay->Score(), replay->Cleared()};
  return check;
}

std::string GroupDigits(int64_t value) {
  const std::string digits =
      std::to_string(value < 0 ? -static_cast<uint64_t>(value) : static_cast<uint64_t>(value));
  std::string text = value < 0 ? "-" : "";
  for (size_t i = 0; i < digits.size(); ++i) {
    if (i > 0 && (digits.size() - i) % 3 == 0) text += ',';
    text += digits[i];
  }
  return text;
}

std::string FormatResultLine(const std::optional<CalendarDate>& date, const ResultDeal& deal,
                             int32_t score, std::optional<int32_t> par, const std::string& code) {
  std::string line = "Quorvale ";
  // The board's number in plain digits, as the window shows it and the
  // Board number dialog takes it.
  line += date ? FormatDate(*date) : "board " + std::to_string(deal.number);
  line += ' ';
  line += kDifficultyWords[static_cast<size_t>(std::clamp(deal.difficultyIndex, 0, 3))];
  if (deal.advanced) line += " advanced";
  line += ' ';
  line += GroupDigits(score);
  if (par) line += " (par " + GroupDigits(*par) + ")";
  line += ' ';
  line += code;
  return line;
}

}  // namespace quorvale
