// SPDX-FileCopyrightText: 2026 The Quorvale developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Names in any alphabet: their closest Windows-1251 form for records.dat, and
// names.dat, which keeps the exact names tied to their rows.
#include <gtest/gtest.h>

#include <string>

#include "file_fixture.h"
#include "records/exact_names.h"
#include "records/transliteration.h"

namespace quorvale {
namespace {

using test::FileTest;
using test::ReadBytes;
using test::WriteBytes;

TEST(Transliteration, GivesTheClosestWindows1251FormAndNeverAQuestionMark) {
  struct Case {
    const char* typed;
    const char* stored;  // Windows-1251 bytes
  };
  const Case cases[] = {
      {"Jürgen", "Jurgen"},
      {"Łukasz Żółć", "Lukasz Zolc"},
      {"Hélène", "Helene"},
      {"Zoë", "Zoe"},
      {"Straße", "Strasse"},
      {"Æsa Œuvre", "AEsa OEuvre"},
      {"Ștefan Țară", "Stefan Tara"},
      {"Nguyễn", "Nguyen"},
      {"Ζωή", "Zoi"},
      {"Θέμις", "Themis"},
      {"E\xCC\x81mile", "Emile"},                               // a combining accent
      {"Иван Ёлкин", "\xC8\xE2\xE0\xED \xA8\xEB\xEA\xE8\xED"},  // Cyrillic stays as it is
      {"Ґанна №1 «x»",
       "\xA5\xE0\xED\xED\xE0 \xB9"
       "1 \xABx\xBB"},
      {"李 Li", " Li"},      // without a form: left out
      {"a\tb\x7f", "ab"},    // control characters dropped
      {"\xFF\xFEok", "ok"},  // bytes that are not UTF-8
      {"Ｗｉｄｅ", "Wide"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    const std::string stored = TransliterateToCp1251(c.typed);
    EXPECT_EQ(stored, c.stored);
    EXPECT_EQ(stored.find('?'), std::string::npos);
  }
}

TEST(Transliteration, Utf8DecodesWhatItEncodesAndMarksBrokenBytes) {
  const std::u32string text = U"aé€😀";
  EXPECT_EQ(DecodeUtf8(EncodeUtf8(text)), text);
  EXPECT_EQ(DecodeUtf8("a\xC3"), (std::u32string{U'a', 0xFFFD}));              // cut short
  EXPECT_EQ(DecodeUtf8("\xC0\x80x"), (std::u32string{0xFFFD, 0xFFFD, U'x'}));  // overlong
  EXPECT_EQ(DecodeUtf8("\xED\xA0\x80"), std::u32string{0xFFFD});               // a surrogate
  EXPECT_EQ(Cp1251ToUtf8("\xC8\xE2\xE0\xED"), "Иван");
}

TEST(ExactNames, KeepsTheTypedNameToThirtyCharactersWithoutControls) {
  EXPECT_EQ(ExactNameOf("Zoë\x01\n"), "Zoë");
  const std::string thirtyOne = "ÄÖÜäöüßÀÉÈÊËÎÏÔÛÙÇàéèêëîïôûùçÿŁ";
  EXPECT_EQ(ExactNameOf(thirtyOne), thirtyOne.substr(0, thirtyOne.size() - 2));
  EXPECT_EQ(StoredFormOf(thirtyOne),
            "AOUaouss"
            "AEEEEIIOUUCaeeeeiiouuc");  // cut at 30 bytes
}

// The table read from records.dat, with one section's points filled.
RecordTable Table(const std::vector<std::pair<std::string, std::string>>& easy) {
  RecordTable t;
  for (size_t i = 0; i < easy.size(); ++i) {
    t.Name(1, static_cast<int>(i) + 1) = easy[i].first;
    t.Points(1, static_cast<int>(i) + 1) = easy[i].second;
  }
  return t;
}

TEST(ExactNames, RowsMoveDownWithARecordAndGiveWayWhenTheirRowChanged) {
  ExactNames names;
  RecordTable before = Table({{"A", "50"}, {"B", "40"}});
  names.Record(before, {true, 1, 2}, "Jürgen", "45");
  RecordTable after = Table({{"A", "50"}, {"Jurgen", "45"}, {"B", "40"}});
  EXPECT_EQ(names.NameOf(after, 1, 2), "Jürgen");
  EXPECT_EQ(names.NameOf(after, 1, 1), std::nullopt);  // typed elsewhere: no exact name

  names.Record(after, {true, 1, 1}, "Łukasz", "60");
  after = Table({{"Lukasz", "60"}, {"A", "50"}, {"Jurgen", "45"}, {"B", "40"}});
  EXPECT_EQ(names.NameOf(after, 1, 1), "Łukasz");
  EXPECT_EQ(names.NameOf(after, 1, 3), "Jürgen");
  EXPECT_EQ(names.last, "Łukasz");

  // Another name or other points in the row: the stored name shows.
  RecordTable edited = after;
  edited.Points(1, 3) = "46";
  EXPECT_EQ(names.NameOf(edited, 1, 3), std::nullopt);
  edited = after;
  edited.Name(1, 1) = "Lukas";
  EXPECT_EQ(names.NameOf(edited, 1, 1), std::nullopt);

  // A row that no longer matched is dropped at the next record.
  names.Record(edited, {true, 2, 1}, "Zoë", "10");
  EXPECT_EQ(names.rows.size(), 2u);
  EXPECT_EQ(names.rows[0].name, "Jürgen");
  EXPECT_EQ(names.rows[1].name, "Zoë");
}

TEST(ExactNames, TheTenthRowDropsOutWhenARecordComesIn) {
  RecordTable full;
  for (int e = 1; e <= kEntries; ++e) {
    full.Name(2, e) = "Zoe";
    full.Points(2, e) = std::to_string(100 - e);
  }
  ExactNames names;
  names.rows.push_back({2, 10, "90", "Zoë"});
  EXPECT_EQ(names.NameOf(full, 2, 10), "Zoë");
  names.Record(full, {true, 2, 10}, "Ann", "95");
  EXPECT_EQ(names.rows, (std::vector<ExactRow>{{2, 10, "95", "Ann"}}));
}

TEST(ExactNames, FormatAndParseRoundTrip) {
  ExactNames names;
  names.last = " Hélène ";
  names.rows = {{1, 2, "-12", "Jürgen"}, {1, 3, "0", ""}, {4, 10, "2147483647", "Ζωή Zoë"}};
  const std::string bytes = FormatExactNames(names);
  EXPECT_EQ(bytes,
            "Quorvale names 1\nlast  Hélène \n1 2 -12 Jürgen\n1 3 0 \n4 10 2147483647 Ζωή Zoë\n");
  EXPECT_EQ(ParseExactNames(bytes), names);
  EXPECT_EQ(ParseExactNames("Quorvale names 1\r\n1 1 5 Ann\r\n")->rows[0].name, "Ann");
  EXPECT_EQ(ParseExactNames("Quorvale names 1\n"), ExactNames{});
}

TEST(ExactNames, RefusesADamagedFile) {
  const char* const damaged[] = {
      "",
      "Quorvale names 2\n",
      "Quorvale names 1",                // no line end
      "Quorvale names 1\n1 1 5 Ann",     // the last line cut short
      "Quorvale names 1\n5 1 5 Ann\n",   // no such section
      "Quorvale names 1\n1 11 5 Ann\n",  // no such place
      "Quorvale names 1\n1 01 5 Ann\n",
      "Quorvale names 1\n1 1 05 Ann\n",  // points not as records.dat writes them
      "Quorvale names 1\n1 1 2147483648 Ann\n",
      "Quorvale names 1\n1 1 5\n",             // no name
      "Quorvale names 1\n1 2 5 A\n1 1 5 B\n",  // out of order
      "Quorvale names 1\n1 1 5 A\n1 1 5 B\n",  // a row twice
      "Quorvale names 1\nlast A\nlast B\n",
      "Quorvale names 1\n1 1 5 A\nlast B\n",
      "Quorvale names 1\n1 1 5 \xC3\n",                            // not UTF-8
      "Quorvale names 1\n1 1 5 a\001b\n",                          // a control character
      "Quorvale names 1\nlast 1234567890123456789012345678901\n",  // 31 characters
      "Quorvale names 1\nfirst A\n",
  };
  for (const char* bytes : damaged) {
    SCOPED_TRACE(bytes);
    EXPECT_EQ(ParseExactNames(bytes), std::nullopt);
  }
  EXPECT_EQ(ParseExactNames("Quorvale names 1\n" + std::string(20000, 'x') + "\n"), std::nullopt);
}

class ExactNamesFile : public FileTest {};

TEST_F(ExactNamesFile, SavedNamesLoadAgainAndADamagedFileIsSetAside) {
  const std::string path = Path("names.dat");
  EXPECT_EQ(LoadExactNames(path), ExactNames{});  // none yet
  ExactNames names;
  names.last = "Zoë";
  names.rows = {{3, 1, "345", "Zoë"}};
  ASSERT_TRUE(SaveExactNames(names, path));
  EXPECT_EQ(LoadExactNames(path), names);

  WriteBytes(path, "Quorvale names 1\n3 1 345 Zo\xEB\n");  // written as Latin-1
  EXPECT_EQ(LoadExactNames(path), ExactNames{});
  EXPECT_EQ(ReadBytes(path + ".bad"), "Quorvale names 1\n3 1 345 Zo\xEB\n");
  EXPECT_FALSE(std::filesystem::exists(path));
}

TEST(ExactNames, LiveBesideRecordsDat) {
  EXPECT_EQ(ExactNamesPathBeside("records.dat"), "names.dat");
  EXPECT_EQ(ExactNamesPathBeside("/home/p/.local/records.dat"), "/home/p/.local/names.dat");
}

}  // namespace
}  // namespace quorvale
