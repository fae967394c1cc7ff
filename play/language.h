// SPDX-FileCopyrightText: 2026 The Quorvale developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The player's language: which of the shipped catalogues the desktop's
// languages pick, installing it with Qt's own catalogue for the standard
// buttons, and the help page that goes with it.
#include <QDir>
#include <QString>
#include <QStringList>

class QCoreApplication;

namespace quorvale {

// Where the catalogues (quorvale_<language>.qm) are built into the program.
inline constexpr const char* kCatalogueFolder = ":/i18n";

// The languages shipped with the game ("de", "pt_BR", ...), from the catalogues.
QStringList ShippedLanguages();

// The first of `wanted` (Qt's ui languages, best first: "de-DE", "pt-BR",
// "en", "C") that a shipped language serves, tried whole and then with its
// last part cut off ("de_Latn_DE", "de_Latn", "de"); empty when none does,
// and so in the C locale. A shipped English catalogue thus ends the search:
// "en:de" means English.
QString ChooseLanguage(const QStringList& wanted, const QStringList& shipped);

// True when the locale that decides the messages' language is the plain C
// (or POSIX) one: the first set of LC_ALL, LC_MESSAGES and LANG, none set
// meaning C. "C.UTF-8" is not plain: it names an encoding, not a language.
bool PlainCLocale(const QString& lcAll, const QString& lcMessages, const QString& lang);

// The shipped language that `wanted` picks (ChooseLanguage); when none does,
// English, except in the plain C locale, where the texts stay as written.
QString LanguageOrEnglish(const QStringList& wanted, const QStringList& shipped, bool plainC);

// LanguageOrEnglish over the desktop's languages as Qt reads them (LANGUAGE,
// then LC_ALL, LC_MESSAGES, LANG) and the locale's variables.
QString PlayerLanguage();

// Loads the game's catalogue for `language` and Qt's qtbase one, and keeps
// both installed for the life of `app`. Nothing happens for an empty language.
void InstallTranslations(QCoreApplication& app, const QString& language);

// DataFile for Qt's strings: where the shipped file `name` is read from.
QString ShippedFile(const QString& name);

// help.<language>.html when `folder` or the installed data folder has it,
// else help.html.
QString HelpPageName(const QString& language, const QDir& folder);

// The title picture by the same rule: images/splash.<language>.bmp when
// `folder` or the installed data folder has it, else images/splash.bmp.
QString SplashPictureName(const QString& language, const QDir& folder);

}  // namespace quorvale
