// SPDX-FileCopyrightText: 2026 The Quorvale developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/saved_game_file.h"

#include <charconv>
#include <vector>

#include "game/safe_read.h"
#include "settings/set_aside.h"
#include "settings/text_file.h"

namespace quorvale {

namespace {

constexpr char kEmptyCell = '.';

const char* Bool(bool b) { return b ? "TRUE" : "FALSE"; }

// Walks the text one LF-ended line at a time.
class Lines {
 public:
  explicit Lines(std::string_view text) : rest_(text) {}

  // The next line, without its LF; nullopt when none is left or the last
  // one has no LF.
  std::optional<std::string_view> Next() {
    const size_t end = rest_.find('\n');
    if (end == std::string_view::npos) return std::nullopt;
    const std::string_view line = rest_.substr(0, end);
    rest_.remove_prefix(end + 1);
    return line;
  }
  bool AtEnd() const { return rest_.empty(); }

  // The rest of the next line after `key` and one space.
  std::optional<std::string_view> Field(std::string_view key) {
    const auto line = Next();
    if (!line || line->size() <= key.size() || line->substr(0, key.size()) != key ||
        (*line)[key.size()] != ' ')
      return std::nullopt;
    return line->substr(key.size() + 1);
  }

 private:
  std::string_view rest_;
};

// A plain decimal number as the writer writes it: an optional '-', digits,
// no leading zero (but "0" itself), within int32_t.
std::optional<int32_t> Number(std::string_view text) {
  const bool negative = !text.empty() && text.front() == '-';
  const std::string_view digits = negative ? text.substr(1) : text;
  if (digits.empty() || (digits.size() > 1 && digits.front() == '0')) return std::nullopt;
  for (const char c : digits)
    if (c < '0' || c > '9') return std::nullopt;
  int32_t value = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
  if (negative && value == 0) return std::nullopt;  // "-0"
  return value;
}

std::optional<bool> Boolean(std::optional<std::string_view> text) {
  if (!text) return std::nullopt;
  if (*text == "TRUE") return true;
  if (*text == "FALSE") return false;
  return std::nullopt;
}

std::optional<PlayColors> Position(Lines& lines) {
  PlayColors p;
  for (int y = 1; y <= kPlayRows; ++y) {
    const auto line = lines.Next();
    if (!line || line->size() != static_cast<size_t>(kPlayCols)) return std::nullopt;
    for (int x = 1; x <= kPlayCols; ++x) {
      const char c = (*line)[static_cast<size_t>(x) - 1];
      if (c == kEmptyCell)
        p.At(x, y) = kWallColor;
      else if (c >= '1' && c <= '6')
        p.At(x, y) = static_cast<uint8_t>(c - '1');
      else
        return std::nullopt;
    }
  }
  return p;
}

std::optional<GameSnapshot> Parse(std::string_view text, const BoardFileReader& boardFiles) {
  Lines lines(text);
  if (lines.Next() != std::string_view(kSavedGameVersion)) return std::nullopt;
  GameSnapshot s;
  const auto difficulty = lines.Field("difficulty");
  if (!difficulty) return std::nullopt;
  s.Difficulty = std::string(*difficulty);
  const auto advanced = Boolean(lines.Field("advanced"));
  if (!advanced) return std::nullopt;
  s.Advanced = *advanced;
  const auto board = lines.Field("board");
  if (!board) return std::nullopt;
  if (board->substr(0, 5) == "file ") {
    s.BoardNumber = -1;
    s.BoardSource = std::string(board->substr(5));
  } else {
    const auto number = Number(*board);
    if (!number || *number < 0) return std::nullopt;
    s.BoardNumber = *number;
  }
  const auto hint = Boolean(lines.Field("hint"));
  if (!hint) return std::nullopt;
  s.HintUsed = *hint;
  const auto undo = lines.Field("undo");
  if (!undo) return std::nullopt;
  const size_t of = undo->find(" of ");
  if (of == std::string_view::npos) return std::nullopt;
  const auto undoTop = Number(undo->substr(0, of));
  const auto redoTop = Number(undo->substr(of + 4));
  // Bounded before anything is read into memory for them.
  if (!undoTop || !redoTop || *redoTop < 1 || *redoTop > kUndoCapacity) return std::nullopt;
  s.UndoTop = *undoTop;
  s.RedoTop = *redoTop;
  for (int32_t i = 1; i <= s.RedoTop; ++i) {
    const auto head = lines.Field("entry");
    const std::string expected = std::to_string(i) + " score ";
    if (!head || head->substr(0, expected.size()) != expected) return std::nullopt;
    const auto score = Number(head->substr(expected.size()));
    if (!score) return std::nullopt;
    const auto position = Position(lines);
    if (!position) return std::nullopt;
    s.Scores.push_back(*score);
    s.Boards.push_back(*position);
  }
  if (!lines.AtEnd()) return std::nullopt;
  std::optional<PlayColors> boardFile;
  if (s.BoardNumber < 0 && boardFiles) boardFile = boardFiles(s.BoardSource);
  if (!IsPlayable(s, boardFile)) return std::nullopt;
  return s;
}

}  // namespace

std::string SavedGameText(const GameSnapshot& s) {
  std::string text;
  text.reserve(160 + static_cast<size_t>(s.RedoTop) * 200);
  text += kSavedGameVersion;
  text += "\ndifficulty ";
  text += s.Difficulty;
  text += "\nadvanced ";
  text += Bool(s.Advanced);
  text += "\nboard ";
  text += s.BoardNumber < 0 ? "file " + s.BoardSource : std::to_string(s.BoardNumber);
  text += "\nhint ";
  text += Bool(s.HintUsed);
  text += "\nundo ";
  text += std::to_string(s.UndoTop);
  text += " of ";
  text += std::to_string(s.RedoTop);
  text += '\n';
  for (size_t i = 0; i < s.Boards.size(); ++i) {
    text += "entry ";
    text += std::to_string(i + 1);
    text += " score ";
    text += std::to_string(s.Scores[i]);
    text += '\n';
    for (int y = 1; y <= kPlayRows; ++y) {
      for (int x = 1; x <= kPlayCols; ++x) {
        const uint8_t c = s.Boards[i].At(x, y);
        text += c == kWallColor ? kEmptyCell : static_cast<char>('1' + c);
      }
      text += '\n';
    }
  }
  return text;
}

std::optional<GameSnapshot> ParseSavedGame(std::string_view text,
                                           const BoardFileReader& boardFiles) {
  if (text.size() > kSavedGameFileCap) return std::nullopt;
  return Parse(text, boardFiles);
}

WriteResult WriteSavedGame(const GameSnapshot& snapshot, const std::string& path) {
  return WriteFileReplacing(path, SavedGameText(snapshot), InPlace::Never);
}

std::optional<GameSnapshot> LoadSavedGame(const std::string& boardSource, const std::string& path,
                                          const std::string& baseDir, std::string* setAsideAs,
                                          int* unreadError) {
  const FileBytes file = ReadFileCapped(path, kSavedGameFileCap);
  // Missing is the usual case. A file the player may not read is no damaged
  // one: it stays as it is. Anything else there that cannot be used is set aside.
  if (file.status == FileBytes::Status::Missing) return std::nullopt;
  if (file.status == FileBytes::Status::Unreadable) {
    if (unreadError != nullptr) *unreadError = file.error;
    return std::nullopt;
  }
  const BoardFileReader boardFiles = [&](const std::string& name) -> std::optional<PlayColors> {
    // Only the board file this run deals from: continuing goes on with it.
    if (name != boardSource) return std::nullopt;
    const FileBytes board =
        ReadFileCapped(BoardFilePath(baseDir, name), kBoardFileCap, OverCap::FirstPart);
    if (board.status != FileBytes::Status::Read) return std::nullopt;
    return BoardFileColors(board.bytes);
  };
  std::optional<GameSnapshot> s;
  if (file.status == FileBytes::Status::Read) s = ParseSavedGame(file.bytes, boardFiles);
  if (s) return s;
  const std::string newName = SetAside(path);
  if (setAsideAs != nullptr) *setAsideAs = newName;
  return std::nullopt;
}

}  // namespace quorvale
