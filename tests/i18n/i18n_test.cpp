// SPDX-FileCopyrightText: 2026 The Quorvale developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The translations: every shipped catalogue loads and translates the game's
// texts, the language follows the desktop's list, the stored words stay
// English, and every translated text fits the control it is shown in.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMessageBox>
#include <QPushButton>
#include <QStringDecoder>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QTemporaryDir>
#include <QTranslator>
#include <QTreeWidget>
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "dialogs/enter_form.h"
#include "dialogs/record_form.h"
#include "dialogs/setup_form.h"
#include "dialogs/statistics_dialog.h"
#include "game/game.h"
#include "game/random.h"
#include "platform/platform.h"
#include "play/language.h"
#include "records/transliteration.h"
#include "settings/preferences_file.h"
#include "settings/settings.h"
#include "sound/mymusic.h"
#include "ui/board_number_dialog.h"
#include "ui/drawing.h"
#include "ui/error_text.h"
#include "ui/key_map.h"
#include "ui/keys_windows.h"
#include "ui/player_keys.h"
#include "ui/result_codes.h"
#include "ui/splash_design.h"
#include "ui/splash_offer.h"
#include "ui/window_zoom.h"

namespace quorvale {
namespace {

QStringList Languages() {
  return QString::fromLatin1(QUORVALE_LANGUAGES).split(u',', Qt::SkipEmptyParts);
}

// Installs one shipped catalogue for the life of the object.
class Catalogue {
 public:
  explicit Catalogue(const QString& language) {
    loaded_ = translator_.load(QStringLiteral("quorvale_") + language,
                               QString::fromLatin1(kCatalogueFolder));
    if (loaded_) QCoreApplication::installTranslator(&translator_);
  }
  ~Catalogue() { QCoreApplication::removeTranslator(&translator_); }
  bool loaded() const { return loaded_; }

 private:
  QTranslator translator_;
  bool loaded_ = false;
};

QString Tr(const char* context, const char* text) {
  return QCoreApplication::translate(context, text);
}

// ------------------------------------------------------------ catalogues

struct Known {
  const char* language;
  const char* options;        // the Options dialog's caption
  const char* splashMissing;  // the splash picture's load failure
  const char* hard;           // a difficulty
  const char* fileNotFound;   // a sound library error, marked without Qt
  const char* newGame;        // the new-game question's caption
};

const Known kKnown[] = {
    {"en", "Options", "Cannot load the splash", "hard", "file not found", "New game"},
    {"ru", "Настройки", "Не могу загрузить сплеш", "трудная", "файл не найден", "Новая игра"},
    {"de", "Optionen", "Kann das Startbild nicht laden", "schwer", "Datei nicht gefunden",
     "Neues Spiel"},
    {"fr", "Options", "Impossible de charger l'écran d'accueil", "difficile", "fichier introuvable",
     "Nouvelle partie"},
    {"es", "Opciones", "No se puede cargar la portada", "difícil", "archivo no encontrado",
     "Partida nueva"},
    {"pt_BR", "Opções", "Não foi possível carregar a abertura", "difícil", "arquivo não encontrado",
     "Novo jogo"},
    {"pl", "Opcje", "Nie mogę wczytać ekranu powitalnego", "trudny", "nie znaleziono pliku",
     "Nowa gra"},
};

TEST(Catalogues, EveryShippedLanguageHasItsRowHere) {
  QStringList rows;
  for (const Known& k : kKnown) rows << QString::fromLatin1(k.language);
  rows.sort();
  QStringList shipped = ShippedLanguages();
  shipped.sort();
  QStringList listed = Languages();
  listed.sort();
  EXPECT_EQ(shipped, listed);
  EXPECT_EQ(rows, listed);
}

TEST(Catalogues, EachLoadsAndTranslatesKnownTexts) {
  for (const Known& k : kKnown) {
    SCOPED_TRACE(k.language);
    Catalogue catalogue(QString::fromLatin1(k.language));
    ASSERT_TRUE(catalogue.loaded());
    EXPECT_EQ(Tr("quorvale::TOptions", "Options"), QString::fromUtf8(k.options));
    EXPECT_EQ(Tr("quorvale::TGameForm", "Не могу загрузить сплеш"),
              QString::fromUtf8(k.splashMissing));
    EXPECT_EQ(Tr("Difficulty", "hard"), QString::fromUtf8(k.hard));
    EXPECT_EQ(Tr("Sound", SoundErrorText(9).c_str()), QString::fromUtf8(k.fileNotFound));
    EXPECT_EQ(Tr("Commands", "New game"), QString::fromUtf8(k.newGame));
  }
}

TEST(Catalogues, WithoutACatalogueEveryTextStaysAsWritten) {
  EXPECT_EQ(Tr("quorvale::TGameForm", "Не могу загрузить сплеш"),
            QString::fromUtf8("Не могу загрузить сплеш"));
  EXPECT_EQ(Tr("quorvale::TOptions", "Options"), QStringLiteral("Options"));
}

// The new record's default name goes into records.dat as Windows-1251.
TEST(Catalogues, DefaultRecordNameSurvivesTheRecordsEncoding) {
  for (const QString& language : Languages()) {
    SCOPED_TRACE(language.toStdString());
    Catalogue catalogue(language);
    const QString name = Tr("quorvale::Tenter", "Anonymous");
    EXPECT_EQ(NameToCp1251(name).find('?'), std::string::npos) << name.toStdString();
  }
}

// The transliteration's own code table is Windows-1251 as Qt's converter knows it.
TEST(Catalogues, TheNamesCodeTableIsWindows1251) {
  QStringDecoder decode("windows-1251");
  for (int byte = 0; byte < 256; ++byte) {
    SCOPED_TRACE(byte);
    const char c = static_cast<char>(byte);
    const QString qt = decode(QByteArrayView(&c, 1));
    ASSERT_EQ(qt.size(), 1);
    if (byte == 0x98) continue;  // undefined in the code page
    EXPECT_EQ(Cp1251CodePoint(static_cast<unsigned char>(byte)), qt[0].unicode());
    EXPECT_EQ(Cp1251Byte(qt[0].unicode()), byte);
  }
}

// The failures' texts: run together as written, laid out and naming their
// file in a catalogue.
constexpr SoundFailures kSoundFailures{kInitFailure, kLoadFailure};

TEST(Catalogues, FailuresReadAsSentencesAndNameTheirFile) {
  const std::string init = std::string(kInitFailure) + SoundErrorText(3);
  const std::string load = std::string(kLoadFailure) + SoundErrorText(9);
  EXPECT_EQ(SoundMessageText(init, "", kSoundFailures), QString::fromStdString(init));
  EXPECT_EQ(SoundMessageText(load, "sounds/new.wav", kSoundFailures), QString::fromStdString(load));
  EXPECT_EQ(PictureFailureText(QStringLiteral("x"), QStringLiteral("/p/images/boxes.bmp")), "x");
  EXPECT_FALSE(FailuresNameTheirFiles());

  Catalogue english(QStringLiteral("en"));
  EXPECT_EQ(SoundMessageText(init, "", kSoundFailures),
            QStringLiteral("Error! Initializing sound: error initializing output device"));
  EXPECT_EQ(SoundMessageText(load, "sounds/new.wav", kSoundFailures),
            QStringLiteral("Error! Loading sound: file not found (sounds/new.wav)"));
  EXPECT_EQ(PictureFailureText(Tr("quorvale::TGameForm", "Не могу загрузить boxes"),
                               QStringLiteral("/p/images/boxes.bmp")),
            QStringLiteral("Cannot load boxes: /p/images/boxes.bmp"));
  EXPECT_TRUE(FailuresNameTheirFiles());
  for (const QString& language : Languages()) {
    SCOPED_TRACE(language.toStdString());
    Catalogue catalogue(language);
    EXPECT_TRUE(
        SoundMessageText(load, "sounds/new.wav", kSoundFailures).contains(u"sounds/new.wav"));
    EXPECT_FALSE(SoundMessageText(load, "sounds/new.wav", kSoundFailures).contains(u": :"));
  }
}

// ------------------------------------------------------------ choosing

TEST(Language, FollowsTheFirstDesktopLanguageThatIsShipped) {
  const QStringList shipped = {"en", "ru", "de", "pt_BR"};
  struct Case {
    QStringList wanted;
    QString chosen;
  };
  const Case cases[] = {
      {{"de-DE", "de-Latn-DE", "de"}, "de"},
      {{"en", "en-Latn-US", "en-US", "de", "de-DE"}, "en"},  // English ends the search
      {{"fi-FI", "fi", "ru-RU"}, "ru"},                      // a later language serves
      {{"pt-BR", "pt-Latn-BR", "pt"}, "pt_BR"},
      {{"pt-PT", "pt-Latn-PT", "pt"}, ""},  // Brazilian is no stand-in for Portugal's
      {{"C"}, ""},                          // the C locale: texts as written
      {{}, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.wanted.join(u',').toStdString());
    EXPECT_EQ(ChooseLanguage(c.wanted, shipped), c.chosen);
  }
}

// The player's language comes from Qt's locale, which the desktop's variables set.
TEST(Language, PlayerLanguageFollowsQtsLocale) {
  const QLocale before;
  QLocale::setDefault(QLocale(QStringLiteral("pt_BR")));
  EXPECT_EQ(PlayerLanguage(), QStringLiteral("pt_BR"));
  QLocale::setDefault(QLocale(QStringLiteral("de_AT")));
  EXPECT_EQ(PlayerLanguage(), QStringLiteral("de"));
  // Qt's C locale: English, or the texts as written in the plain C locale.
  QLocale::setDefault(QLocale::c());
  const bool plainC =
      PlainCLocale(qEnvironmentVariable("LC_ALL"), qEnvironmentVariable("LC_MESSAGES"),
                   qEnvironmentVariable("LANG"));
  EXPECT_EQ(PlayerLanguage(), plainC ? QString() : QStringLiteral("en"));
  QLocale::setDefault(before);
}

// A language without a catalogue gets English; only the plain C locale keeps
// the texts as written.
TEST(Language, WithoutACatalogueEnglishExceptInThePlainCLocale) {
  const QStringList shipped = {"en", "ru", "de"};
  EXPECT_EQ(LanguageOrEnglish({"it-IT", "it"}, shipped, false), QStringLiteral("en"));
  EXPECT_EQ(LanguageOrEnglish({"nl"}, shipped, false), QStringLiteral("en"));
  EXPECT_EQ(LanguageOrEnglish({"C"}, shipped, false), QStringLiteral("en"));  // C.UTF-8
  EXPECT_EQ(LanguageOrEnglish({"C"}, shipped, true), QString());
  EXPECT_EQ(LanguageOrEnglish({"de-DE", "de"}, shipped, true), QStringLiteral("de"));
  EXPECT_EQ(LanguageOrEnglish({"it"}, {"ru"}, false), QString());  // no English to give

  struct Case {
    const char *lcAll, *lcMessages, *lang;
    bool plain;
  };
  const Case cases[] = {
      {"", "", "", true},
      {"", "", "C", true},
      {"", "", "POSIX", true},
      {"", "", "C.UTF-8", false},
      {"", "", "it_IT.UTF-8", false},
      {"C", "", "de_DE.UTF-8", true},
      {"", "C.UTF-8", "C", false},
      {"en_US.UTF-8", "C", "C", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.lcAll) + "|" + c.lcMessages + "|" + c.lang);
    EXPECT_EQ(PlainCLocale(QString::fromLatin1(c.lcAll), QString::fromLatin1(c.lcMessages),
                           QString::fromLatin1(c.lang)),
              c.plain);
  }
}

TEST(Language, HelpPageFollowsTheLanguageAndFallsBack) {
  const QDir assets(QString::fromLatin1(QUORVALE_ASSETS_DIR));
  EXPECT_EQ(HelpPageName(QString(), assets), QStringLiteral("help.html"));
  EXPECT_EQ(HelpPageName(QStringLiteral("en"), assets), QStringLiteral("help.html"));
  EXPECT_EQ(HelpPageName(QStringLiteral("xx"), assets), QStringLiteral("help.html"));
  for (const QString& language : Languages()) {
    if (language == u"en") continue;
    EXPECT_EQ(HelpPageName(language, assets), QStringLiteral("help.%1.html").arg(language));
  }
}

// The title picture by the help page's rule: its own for every language
// whose words differ, splash.bmp for English and the texts as written.
TEST(Language, SplashPictureFollowsTheLanguageAndFallsBack) {
  const QDir assets(QString::fromLatin1(QUORVALE_ASSETS_DIR));
  EXPECT_EQ(SplashPictureName(QString(), assets), QStringLiteral("images/splash.bmp"));
  EXPECT_EQ(SplashPictureName(QStringLiteral("en"), assets), QStringLiteral("images/splash.bmp"));
  for (const QString& language : Languages()) {
    if (language == u"en") continue;
    EXPECT_EQ(SplashPictureName(language, assets),
              QStringLiteral("images/splash.%1.bmp").arg(language));
  }
}

// ------------------------------------------------------------ dialogs

class Dialogs : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(dir_.isValid()); }
  std::string RecordsPath() const { return dir_.filePath("records.dat").toStdString(); }

  Settings settings_;
  Random random_{[] { return 12345u; }};
  NullView view_;
  Game game_{settings_, random_, view_};
  QTemporaryDir dir_;
};

// The lists show the word translated; config.cfg and records.dat get the word.
TEST_F(Dialogs, DifficultyListShowsTranslationButStoresTheWord) {
  Catalogue german(QStringLiteral("de"));
  TOptions options(settings_, game_, {}, nullptr);
  auto* list = options.findChild<QComboBox*>(QStringLiteral("difficult"));
  ASSERT_NE(list, nullptr);
  ASSERT_EQ(list->count(), 4);
  EXPECT_EQ(list->itemText(2), QStringLiteral("schwer"));
  options.show();
  list->setCurrentIndex(2);
  emit list->activated(2);
  options.BOkClick();
  EXPECT_EQ(settings_.Difficulty, "hard");
}

// Every label, button, check box, group title and list item of `dialog`
// within its control, at the dialog's font; returns what does not fit.
std::vector<std::string> Overflows(QWidget& dialog) {
  std::vector<std::string> bad;
  auto report = [&bad](const QWidget* w, const QString& text, int need, int room) {
    if (need > room)
      bad.push_back(w->objectName().toStdString() + " \"" + text.toStdString() + "\" needs " +
                    std::to_string(need) + " of " + std::to_string(room));
  };
  auto inside = [&](const QWidget* w, const QString& text) {
    const QWidget* parent = w->parentWidget();
    if (parent != nullptr) report(w, text, w->geometry().right() + 1, parent->width());
  };
  for (QWidget* w : dialog.findChildren<QWidget*>()) {
    const QFontMetrics fm = w->fontMetrics();
    if (auto* button = qobject_cast<QPushButton*>(w)) {
      QStyleOptionButton opt;
      opt.initFrom(button);
      const QRect contents =
          button->style()->subElementRect(QStyle::SE_PushButtonContents, &opt, button);
      report(w, button->text(), fm.horizontalAdvance(button->text()), contents.width());
    } else if (auto* check = qobject_cast<QCheckBox*>(w)) {
      QStyleOptionButton opt;
      opt.initFrom(check);
      const QRect contents =
          check->style()->subElementRect(QStyle::SE_CheckBoxContents, &opt, check);
      report(w, check->text(), fm.horizontalAdvance(check->text()), contents.width());
      inside(w, check->text());
    } else if (auto* label = qobject_cast<QLabel*>(w)) {
      if (label->wordWrap()) {
        report(w, label->text(), label->heightForWidth(label->width()), label->height());
      } else {
        // A label of set lines (a column heading) is as wide as its widest line.
        int widest = 0;
        for (const QString& line : label->text().split(QLatin1Char('\n')))
          widest = std::max(widest, fm.horizontalAdvance(line));
        report(w, label->text(), widest, label->contentsRect().width());
      }
      inside(w, label->text());
    } else if (auto* group = qobject_cast<QGroupBox*>(w)) {
      // The title sits one em in from the box's left edge and must end before its right.
      const int margin = fm.horizontalAdvance(QLatin1Char('M'));
      report(w, group->title(), fm.horizontalAdvance(group->title()) + 2 * margin, group->width());
    } else if (auto* tree = qobject_cast<QTreeWidget*>(w)) {
      // Every command's name and keys whole in their columns, not cut short
      // (what the items need, as the view itself measures it).
      const QAbstractItemView& view = *tree;
      for (int c = 0; c < tree->columnCount(); ++c)
        report(w, tree->headerItem()->text(c), view.sizeHintForColumn(c), tree->columnWidth(c));
    } else if (auto* list = qobject_cast<QComboBox*>(w)) {
      QStyleOptionComboBox opt;
      opt.initFrom(list);
      const int room =
          list->style()
              ->subControlRect(QStyle::CC_ComboBox, &opt, QStyle::SC_ComboBoxEditField, list)
              .width();
      for (int i = 0; i < list->count(); ++i)
        report(w, list->itemText(i), fm.horizontalAdvance(list->itemText(i)), room);
    }
  }
  return bad;
}

// Every dialog at every size of the game (ZoomWindow), in every language.
TEST_F(Dialogs, FitEveryTranslatedTextInEveryLanguage) {
  for (const QString& language : Languages()) {
    SCOPED_TRACE(language.toStdString());
    Catalogue catalogue(language);
    ASSERT_TRUE(catalogue.loaded());
    TOptions options(settings_, game_, {}, nullptr);
    Trecords records(settings_, {}, nullptr, RecordsPath());
    Tenter enter(settings_, random_, records, nullptr, RecordsPath());
    BoardNumberDialog board(0, "expert", true, nullptr);
    StatisticsStore store;  // never loaded nor saved here
    StatisticsDialog statistics(store, nullptr);
    PreferencesStore preferences(dir_.filePath("preferences.cfg").toStdString());
    KeyMap keys(CommandKeysOfTable(), preferences);
    ShortcutsWindow shortcuts(keys, preferences, {}, {});
    KeysDialog keysDialog(keys);
    // The two again as they are once a gamepad has been connected.
    ButtonsStore buttonsStore(dir_.filePath("buttons.cfg").toStdString());
    ButtonMap buttons(buttonsStore);
    buttons.ControllerConnected();
    ShortcutsWindow padShortcuts(keys, preferences, {}, {}, nullptr, &buttons);
    KeysDialog padKeys(keys, nullptr, &buttons);
    for (const int zoom : kZoomSteps) {
      SCOPED_TRACE(zoom);
      const double factor = zoom / 100.0;
      for (QDialog* d :
           std::initializer_list<QDialog*>{&options, &records, &enter, &board, &statistics}) {
        ZoomWindow(*d, factor);
        EXPECT_EQ(Overflows(*d), std::vector<std::string>{}) << d->windowTitle().toStdString();
      }
      // The shortcuts window and the Keys dialog, laid out as they open.
      for (QDialog* d :
           std::initializer_list<QDialog*>{&shortcuts, &keysDialog, &padShortcuts, &padKeys}) {
        ZoomWindow(*d, factor);
        d->show();
        EXPECT_EQ(Overflows(*d), std::vector<std::string>{}) << d->windowTitle().toStdString();
        d->hide();
      }
      // The board-number dialog's complaints share one two-line label, a
      // refused result code's among them.
      QStringList problems;
      for (const char* typed : {"x", "999999999"}) {
        QString problem;
        ParseBoardNumber(QString::fromLatin1(typed), &problem);
        problems << problem;
      }
      for (ResultError error : {ResultError::NotACode, ResultError::UnsupportedVersion,
                                ResultError::Damaged, ResultError::Altered})
        problems << ResultRefusal(error);
      for (const QString& problem : problems) {
        QLabel* shown = nullptr;
        for (QLabel* l : board.findChildren<QLabel*>())
          if (l->wordWrap()) shown = l;
        ASSERT_NE(shown, nullptr);
        shown->setText(problem);
        EXPECT_EQ(Overflows(board), std::vector<std::string>{});
      }
    }
  }
}

// "GAME OVER" is drawn on the board in the window's font; it must end
// inside the play area.
TEST(Fit, GameOverStaysOnTheBoardInEveryLanguage) {
  const QFontMetrics metrics(QApplication::font());
  const int playRight = kGridLeft + kCell * (kPlayCols + 1);
  for (const QString& language : Languages()) {
    SCOPED_TRACE(language.toStdString());
    Catalogue catalogue(language);
    const QString text = Tr("Drawing", "GAME OVER");
    EXPECT_LE(kGameOverLeft + metrics.horizontalAdvance(text), playRight) << text.toStdString();
  }
}

// The statistics' columns take the width of their words: no heading is split
// ("Begon-nen") and no two run into each other ("ДоляСредний").
TEST_F(Dialogs, FitStatisticsHeadingsWholeAndApart) {
  constexpr int kLeastGap = 6;
  for (const QString& language : Languages()) {
    SCOPED_TRACE(language.toStdString());
    Catalogue catalogue(language);
    StatisticsStore store;
    StatisticsDialog statistics(store, nullptr);
    const QFontMetrics fm = statistics.fontMetrics();
    for (int c = 0; c < StatisticsDialog::kColumns; ++c) {
      const QLabel* h = statistics.heading[c];
      int widest = 0;
      for (const QString& line : h->text().split(u'\n')) {
        EXPECT_FALSE(line.endsWith(u'-')) << line.toStdString();
        widest = std::max(widest, fm.horizontalAdvance(line));
      }
      // Right-aligned: the text starts this far into its column.
      const int inkLeft = h->geometry().right() + 1 - widest;
      const int before = c == 0 ? statistics.rowName[0]->geometry().right() + 1
                                : statistics.heading[c - 1]->geometry().right() + 1;
      EXPECT_GE(inkLeft - before, kLeastGap) << h->text().toStdString();
    }
  }
}

// The offer of an unfinished game fits the title picture's band whole, with
// the largest score a game can have.
TEST(Fit, TheContinueOfferFitsTheSplashWhole) {
  for (const QString& language : Languages()) {
    SCOPED_TRACE(language.toStdString());
    Catalogue catalogue(language);
    const QString offer =
        Tr("quorvale::TGameForm", "C or a click here: continue, %1 points").arg(22504);
    EXPECT_GT(SplashOfferLetterSize(offer), 0) << offer.toStdString();
    // Inside its band at both scales, the plate's frame and shadow included.
    for (const int scale : {1, 2}) {
      Surface picture = MakeSurface(kSplashWidth, kSplashHeight, Qt::black, scale);
      const QRect drawn = DrawSplashOffer(picture, 0, 0, offer);
      EXPECT_TRUE(kSplashOfferBand.adjusted(-1, -1, 1, 2).contains(drawn)) << scale;
      EXPECT_NE(picture.image.pixel(kSplashOfferBand.center() * scale), qRgb(0, 0, 0));
    }
  }
}

// Today's board's line fits the band above the title whole, with the
// game's key or a longer one a player may give it.
TEST(Fit, TodaysBoardLineFitsAboveTheTitleWhole) {
  for (const QString& language : Languages()) {
    SCOPED_TRACE(language.toStdString());
    Catalogue catalogue(language);
    for (const char* key : {"D", "Ctrl+Shift+D"}) {
      const QString line = Tr("Commands", "%1: today's board").arg(QString::fromLatin1(key));
      EXPECT_GT(SplashLineLetterSize(line, kSplashDailyBand), 0) << line.toStdString();
      for (const int scale : {1, 2}) {
        Surface picture = MakeSurface(kSplashWidth, kSplashHeight, Qt::black, scale);
        const QRect drawn = DrawSplashLine(picture, 0, 0, kSplashDailyBand, line);
        EXPECT_TRUE(kSplashDailyBand.adjusted(-1, -1, 1, 2).contains(drawn)) << scale;
      }
    }
  }
}

// Each half of the line under the board holds its longest texts whole: the
// highest board number, and a par, a score against it or a proven score as
// long as a game can make them.
TEST(Fit, TheLineUnderTheBoardHoldsItsTextsWhole) {
  const QFontMetrics metrics(MakeBoardLineFont());
  for (const QString& language : Languages()) {
    SCOPED_TRACE(language.toStdString());
    Catalogue catalogue(language);
    for (const QString& text :
         {Tr("BoardLine", "Board %1").arg(kLastBoardNumber),
          Tr("BoardLine", "par %1: %2").arg(9999).arg(QStringLiteral("-19999")),
          Tr("BoardLine", "proven %1").arg(22504), Tr("BoardLine", "par …")})
      EXPECT_LE(metrics.horizontalAdvance(text), kBoardLineRoom) << text.toStdString();
  }
}

// A message box is wide enough for its caption: the French new-game question
// keeps its whole title ("Nouvelle partie", not "Nouv… artie").
TEST(Fit, MessageBoxesHoldTheirCaptions) {
  for (const QString& language : Languages()) {
    SCOPED_TRACE(language.toStdString());
    Catalogue catalogue(language);
    QMessageBox box(QMessageBox::Question, Tr("quorvale::TGameForm", "New game"),
                    Tr("quorvale::TGameForm", "Are you sure?"), QMessageBox::Yes | QMessageBox::No);
    FitCaption(box);
    box.adjustSize();
    EXPECT_GE(box.width(), CaptionRoom(box.windowTitle(), box.font()));
  }
}

}  // namespace
}  // namespace quorvale
