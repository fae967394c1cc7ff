// SPDX-FileCopyrightText: 2026 The Quorvale developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The texts of the failure messages in the player's language. Without a
// catalogue (the plain C locale) they read exactly as written; a catalogue
// lays each one out in its own words and names the file that failed.
#include <QString>
#include <string>

namespace quorvale {

// A picture that did not load: `message` is the translated failure, `path`
// the file. With a catalogue: "<message>: <path>" in its layout.
QString PictureFailureText(const QString& message, const QString& path);

// True when the catalogue lays failures out itself (and names their files):
// a failure told once is then enough, however often the file was tried.
bool FailuresNameTheirFiles();

// The marked prefixes of the sound module's failures (kInitFailure and
// kLoadFailure of sound/mymusic.h; the window does not link the sound, the
// program that does hands them over).
struct SoundFailures {
  const char* init;  // the sound did not start
  const char* load;  // a sample did not load
};

// The sound module's message: a failure is a marked prefix followed by the
// library's error text, each translated alone, then joined by the
// catalogue's layout, which may name `file` (the sample that failed to load;
// empty for any other failure). Other texts are translated whole.
QString SoundMessageText(const std::string& text, const std::string& file,
                         const SoundFailures& failures);

}  // namespace quorvale
