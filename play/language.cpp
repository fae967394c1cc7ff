// SPDX-FileCopyrightText: 2026 The Quorvale developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "play/language.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include "game/data_file.h"

namespace quorvale {

namespace {

// Turns the desktop's languages into the name of a shipped catalogue and installs it.
// PlayerLanguage hands Qt's language list, the built-in catalogues and the locale variables to
// LanguageOrEnglish, which asks ChooseLanguage before falling back to English. An empty name means
// the texts stay as written: InstallTranslations then does nothing, and the help and splash
// lookups give their names without a language.
constexpr QLatin1StringView kCataloguePrefix("quorvale_");

}  // namespace

QStringList ShippedLanguages() {
  QStringList languages;
  const QDir folder(QString::fromLatin1(kCatalogueFolder));
  for (const QString& file : folder.entryList({QStringLiteral("quorvale_*.qm")}, QDir::Files)) {
    // Drops the prefix and the three characters of ".qm": quorvale_pt_BR.qm has 17 characters, so
    // 5 are kept from position 9, giving pt_BR.
    languages << file.mid(kCataloguePrefix.size(), file.size() - kCataloguePrefix.size() - 3);
  }
  return languages;
}

QString ChooseLanguage(const QStringList& wanted, const QStringList& shipped) {
  // Each wanted language is cut down fully before the next is tried: with pt and de shipped, pt-BR
  // ahead of de gives pt. A copy, since the name is edited.
  for (QString name : wanted) {
    name.replace(u'-', u'_');
    while (!name.isEmpty()) {
      if (shipped.contains(name)) return name;
      const qsizetype cut = name.lastIndexOf(u'_');
      // With no underscore left the name becomes empty, which ends the loop.
      name.truncate(cut < 0 ? 0 : cut);
    }
  }
  return {};
}

bool PlainCLocale(const QString& lcAll, const QString& lcMessages, const QString& lang) {
  QString locale = lcAll;
  if (locale.isEmpty()) locale = lcMessages;
  if (locale.isEmpty()) locale = lang;
  return locale.isEmpty() || locale == u"C" || locale == u"POSIX";
}

QString LanguageOrEnglish(const QStringList& wanted, const QStringList& shipped, bool plainC) {
  const QString chosen = ChooseLanguage(wanted, shipped);
  if (!chosen.isEmpty() || plainC) return chosen;
  const QString english = QStringLiteral("en");
  return shipped.contains(english) ? english : QString();
}

QString PlayerLanguage() {
  // An unset variable reads as empty, just like one set to nothing, so either passes the choice on
  // to the next.
  const bool plainC =
      PlainCLocale(qEnvironmentVariable("LC_ALL"), qEnvironmentVariable("LC_MESSAGES"),
                   qEnvironmentVariable("LANG"));
  return LanguageOrEnglish(QLocale().uiLanguages(), ShippedLanguages(), plainC);
}

void InstallTranslations(QCoreApplication& app, const QString& language) {
  if (language.isEmpty()) return;
  // Qt's own texts first: a translator installed later is asked first, so
  // the game's catalogue has the last word on any text the two share.
  auto* qt = new QTranslator(&app);
  // The app owns the translator either way; one that fails to load is simply not installed.
  if (qt->load(QStringLiteral("qtbase_") + language,
               QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    QCoreApplication::installTranslator(qt);
  }
  auto* game = new QTranslator(&app);
  if (game->load(kCataloguePrefix + language, QString::fromLatin1(kCatalogueFolder)))
    QCoreApplication::installTranslator(game);
}

QString ShippedFile(const QString& name) {
  return QString::fromStdString(DataFile(name.toStdString()));
}

namespace {
bool Shipped(const QString& name, const QDir& folder) {
  // A name that ShippedFile gives back unchanged counts as not found there.
  return folder.exists(name) || ShippedFile(name) != name;
}
}  // namespace

QString HelpPageName(const QString& language, const QDir& folder) {
  const QString own = QStringLiteral("help.%1.html").arg(language);
  if (!language.isEmpty() && Shipped(own, folder)) return own;
  return QStringLiteral("help.html");
}

QString SplashPictureName(const QString& language, const QDir& folder) {
  const QString own = QStringLiteral("images/splash.%1.bmp").arg(language);
  if (!language.isEmpty() && Shipped(own, folder)) return own;
  return QStringLiteral("images/splash.bmp");
}

}  // namespace quorvale
