// SPDX-FileCopyrightText: 2026 The Quorvale developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/error_text.h"

#include <QCoreApplication>
#include <string_view>

namespace quorvale {

namespace {

// The layouts: as written, the parts stand side by side, as the sound
// library's messages always did; a catalogue puts them in a sentence.
QString PictureLayout() {
  // The source text has no %2, so without a catalogue the path is left out; a translation that
  // holds %2 brings it in and also turns FailuresNameTheirFiles true.
  return QCoreApplication::translate("Failure", "%1",
                                     "a picture that failed to load: %1 the failure, %2 its file");
}

// Both source texts are the same, so only the third argument keeps their catalogue entries apart.
// Neither holds %3: a file is named only through a translation.
QString SoundLayout(bool withFile) {
  return withFile ? QCoreApplication::translate(
                        "Failure", "%1%2",
                        "a sound that failed to load: %1 the failure, %2 the error, %3 the file")
                  : QCoreApplication::translate(
                        "Failure", "%1%2",
                        "the sound that failed to start: %1 the failure, %2 the error");
}

}  // namespace

bool FailuresNameTheirFiles() { return PictureLayout().contains(u"%2"); }

QString PictureFailureText(const QString& message, const QString& path) {
  const QString layout = PictureLayout();
  // One call fills both places, so a %2 inside the message itself is not taken for the path's
  // place.
  return layout.contains(u"%2") ? layout.arg(message, path) : layout.arg(message);
}

QString SoundMessageText(const std::string& text, const std::string& file,
                         const SoundFailures& failures) {
  for (const char* prefix : {failures.init, failures.load}) {
    const std::string_view start(prefix);
    if (!text.starts_with(start)) continue;
    const QString what = QCoreApplication::translate("Sound", prefix);
    // What follows the prefix is a source text of its own: a 20-character text with a 15-character
    // prefix leaves the last 5.
    const QString error = QCoreApplication::translate("Sound", text.c_str() + start.size());
    // This compares pointers, not characters, which works because prefix is a copy of one of the
    // two pointers in failures.
    const QString layout = SoundLayout(prefix == failures.load && !file.empty());
    return layout.contains(u"%3") ? layout.arg(what, error, QString::fromStdString(file))
                                  : layout.arg(what, error);
  }
  return QCoreApplication::translate("Sound", text.c_str());
}

}  // namespace quorvale
