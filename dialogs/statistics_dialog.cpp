// SPDX-FileCopyrightText: 2026 The Quorvale developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/statistics_dialog.h"

#include <QApplication>
#include <QClipboard>
#include <QFrame>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <algorithm>

#include "platform/platform.h"

namespace quorvale {

namespace {

// Pixels of the client area. The columns are as wide as their words and
// figures in the dialog's language, so no heading is ever split or run into
// its neighbour; the rows of one difficulty stand together, a small gap apart
// from the next difficulty's.
constexpr int kMargin = 8;
constexpr int kColumnGap = 12;  // at least this between two columns' texts
constexpr int kHeadingTop = 8;
constexpr int kRowPitch = 16;
// Added once per pair of rows by RowTop, so it opens a gap between difficulties but not between
// the plain and advanced rows of one.
constexpr int kDifficultyGap = 4;
constexpr int kLabelHeight = 13;
constexpr int kButtonWidth = 75;
constexpr int kButtonHeight = 25;
// The widest figure a column can show: counts stop at 999 999.
constexpr const char* kWidestFigure = "999999";

// Two rows per difficulty, plain then advanced; RowTop pairs the rows by this order, and the same
// index picks the row in the store's figures and in DailyFigures::row. The macro marks a string
// for translation but leaves it as it is, so each use goes through tr(), whose context must be the
// one written here.
const char* const kRowNames[kStatisticsRows] = {
    QT_TRANSLATE_NOOP("quorvale::StatisticsDialog", "easy"),
    QT_TRANSLATE_NOOP("quorvale::StatisticsDialog", "easy, advanced"),
    QT_TRANSLATE_NOOP("quorvale::StatisticsDialog", "normal"),
    QT_TRANSLATE_NOOP("quorvale::StatisticsDialog", "normal, advanced"),
    QT_TRANSLATE_NOOP("quorvale::StatisticsDialog", "hard"),
    QT_TRANSLATE_NOOP("quorvale::StatisticsDialog", "hard, advanced"),
    QT_TRANSLATE_NOOP("quorvale::StatisticsDialog", "expert"),
    QT_TRANSLATE_NOOP("quorvale::StatisticsDialog", "expert, advanced"),
};

// In the order in which FigureTexts returns its values; move one and the other must follow. A line
// break here is a real line of the heading: LayOut counts it for the height, and OneLine turns it
// into a space for accessible names and copied text.
const char* const kHeadings[StatisticsDialog::kColumns] = {
    QT_TRANSLATE_NOOP("quorvale::StatisticsDialog", "Started"),
    QT_TRANSLATE_NOOP("quorvale::StatisticsDialog", "Finished"),
    QT_TRANSLATE_NOOP("quorvale::StatisticsDialog", "Cleared"),
    QT_TRANSLATE_NOOP("quorvale::StatisticsDialog", "Cleared\nshare"),
    QT_TRANSLATE_NOOP("quorvale::StatisticsDialog", "Average\nscore"),
    QT_TRANSLATE_NOOP("quorvale::StatisticsDialog", "Best\nscore"),
    QT_TRANSLATE_NOOP("quorvale::StatisticsDialog", "Current\nrun"),
    QT_TRANSLATE_NOOP("quorvale::StatisticsDialog", "Longest\nrun"),
    QT_TRANSLATE_NOOP("quorvale::StatisticsDialog", "Hinted"),
};

// In the order in which ShowFigures fills dailyValues.
const char* const kDailyNames[StatisticsDialog::kDailyFigures] = {
    QT_TRANSLATE_NOOP("quorvale::StatisticsDialog", "days played"),
    QT_TRANSLATE_NOOP("quorvale::StatisticsDialog", "current daily run"),
    QT_TRANSLATE_NOOP("quorvale::StatisticsDialog", "longest daily run"),
};
const char* const kDailyTitle =
    QT_TRANSLATE_NOOP("quorvale::StatisticsDialog", "Today's board, %1:");
constexpr int kDailyFigureGap = 4;  // between a daily name and its figure
// Days from 1970 to 9999 take seven digits.
constexpr const char* kWidestDailyFigure = "9999999";

constexpr const char16_t* kNone = u"\u2013";  // an en dash: no figure yet

// Integer division adds the gap once for each difficulty above the row: rows 0 and 1 stand at
// offsets 0 and 16, row 2 at 32 + 4 = 36, row 7 at 112 + 12 = 124.
int RowTop(int firstRowTop, int row) {
  return firstRowTop + kRowPitch * row + kDifficultyGap * (row / 2);
}

// The width of a text's widest line, its ink's overhang included.
int TextWidth(const QFontMetrics& metrics, const QString& text) {
  int widest = 0;
  for (const QString& line : text.split(QLatin1Char('\n'))) {
    // The advance alone can be narrower than the ink where a glyph leans past its own cell, and a
    // label cut to it would clip the last letter; the larger of the two counts.
    const QRect ink = metrics.boundingRect(QRect(), Qt::AlignLeft, line);
    widest = std::max({widest, metrics.horizontalAdvance(line), ink.width()});
  }
  return widest;
}

// Plain text is forced because a QLabel otherwise guesses the format and could take a translated
// text for markup. The parent widget owns the label, so the pointers kept in the dialog's arrays
// are never deleted by hand.
QLabel* PlainLabel(QWidget* parent, const QString& objectName) {
  auto* label = new QLabel(parent);
  label->setObjectName(objectName);
  label->setTextFormat(Qt::PlainText);
  return label;
}

// The texts of one row's figures, in the order of the headings.
std::array<QString, StatisticsDialog::kColumns> FigureTexts(const StatisticsRow& r) {
  // A share or an average that the row cannot give comes back empty and shows as a dash. The best
  // score hangs on the count of finished games instead, so a real best of 0 is still shown as 0.
  const QString none = QString::fromUtf16(kNone);
  const std::optional<int> share = r.ClearedPercent();
  const std::optional<int64_t> average = r.AverageScore();
  return {QString::number(r.started),
          QString::number(r.finished),
          QString::number(r.cleared),
          share ? QStringLiteral("%1%").arg(*share) : none,
          average ? QString::number(*average) : none,
          r.finished > 0 ? QString::number(r.best) : none,
          QString::number(r.currentRun),
          QString::number(r.longestRun),
          QString::number(r.hinted)};
}

// Takes its own copy, so the label or heading it came from keeps its line breaks.
QString OneLine(QString text) { return text.replace(QLatin1Char('\n'), QLatin1Char(' ')); }

}  // namespace

// Builds every control with its fixed texts, then places them. The figures and the daily title
// stay blank until ShowFigures runs at the first showing.
StatisticsDialog::StatisticsDialog(StatisticsStore& store, QWidget* centreOver)
    : TFixedDialog(tr("Statistics"), kClientWidth, kClientHeight, centreOver), store_(store) {
  setObjectName(QStringLiteral("statistics"));
  setAccessibleName(tr("Statistics"));

  for (int c = 0; c < kColumns; ++c) {
    QLabel* h = PlainLabel(this, QStringLiteral("heading%1").arg(c + 1));
    h->setText(tr(kHeadings[c]));
    h->setAccessibleName(OneLine(tr(kHeadings[c])));
    h->setAlignment(Qt::AlignRight | Qt::AlignBottom);
    heading[c] = h;
  }
  rule = new QFrame(this);
  rule->setObjectName(QStringLiteral("rule"));
  rule->setFrameShape(QFrame::HLine);
  rule->setFrameShadow(QFrame::Sunken);

  for (int r = 0; r < kStatisticsRows; ++r) {
    QLabel* name = PlainLabel(this, QStringLiteral("row%1").arg(r + 1));
    name->setText(tr(kRowNames[r]));
    name->setAccessibleName(tr(kRowNames[r]));
    rowName[r] = name;
    for (int c = 0; c < kColumns; ++c) {
      // Object names count from 1 while the arrays count from 0: figure[0][3] is named
      // "figure1_4".
      QLabel* f = PlainLabel(this, QStringLiteral("figure%1_%2").arg(r + 1).arg(c + 1));
      f->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
      figure[r][c] = f;
    }
  }

  dailyTitle = PlainLabel(this, QStringLiteral("dailyTitle"));
  for (int i = 0; i < kDailyFigures; ++i) {
    QLabel* name = PlainLabel(this, QStringLiteral("dailyName%1").arg(i + 1));
    name->setText(tr(kDailyNames[i]));
    name->setAccessibleName(tr(kDailyNames[i]));
    dailyName[static_cast<size_t>(i)] = name;
    QLabel* f = PlainLabel(this, QStringLiteral("dailyFigure%1").arg(i + 1));
    f->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    dailyFigure[static_cast<size_t>(i)] = f;
  }

  note = PlainLabel(this, QStringLiteral("note"));
  note->setText(tr("A game with a hint counts only under \"Hinted\"."));
  note->setAccessibleName(note->text());

  gl = new QFrame(this);
  gl->setObjectName(QStringLiteral("gl"));
  gl->setFrameShape(QFrame::HLine);
  gl->setFrameShadow(QFrame::Sunken);

  BReset = new QPushButton(tr("Reset"), this);
  BReset->setObjectName(QStringLiteral("BReset"));
  BReset->setAccessibleName(tr("Reset"));
  // A push button in a QDialog is auto-default unless told otherwise, which lets Enter press it;
  // both buttons turn that off.
  BReset->setAutoDefault(false);

  BClose = new QPushButton(tr("Ok"), this);
  BClose->setObjectName(QStringLiteral("BClose"));
  BClose->setAccessibleName(tr("Ok"));
  BClose->setAutoDefault(false);
  // Tab order follows creation order by default, which would put Reset first.
  setTabOrder(BClose, BReset);
  // Has to come after every fixed text is set, since the widths are measured from the labels and
  // buttons themselves.
  LayOut();

  connect(BReset, &QPushButton::clicked, this, &StatisticsDialog::BResetClick);
  connect(BClose, &QPushButton::clicked, this, &StatisticsDialog::BCloseClick);

  // Kept in a replaceable member, so a caller can answer without a message box. No is the default
  // button, and any result other than Yes leaves the figures alone.
  AskReset = [this] {
    QMessageBox box(QMessageBox::Question, tr("Statistics"),
                    tr("Set every figure of the statistics back to 0?"),
                    QMessageBox::Yes | QMessageBox::No, this);
    box.setDefaultButton(QMessageBox::No);
    FitCaption(box);
    return box.exec() == QMessageBox::Yes;
  };
}

// Works from the top down and from left to right. The dialog's width is known only once the table,
// the daily line and the note are measured, so the rule, the bevel and the buttons, which depend
// on it, are placed last.
void StatisticsDialog::LayOut() {
  const QFontMetrics metrics(font());
  const int lineHeight = metrics.height();
  // All headings get the height of the tallest one; being aligned to the bottom, a heading of one
  // line stands just above the rule beside those of two.
  int headingLines = 1;
  for (QLabel* h : heading)
    headingLines = std::max<int>(headingLines, static_cast<int>(h->text().count(u'\n')) + 1);
  const int headingHeight = headingLines * lineHeight;
  const int ruleTop = kHeadingTop + headingHeight + 2;
  const int firstRowTop = ruleTop + 4;

  int nameWidth = 0;
  for (QLabel* name : rowName) nameWidth = std::max(nameWidth, TextWidth(metrics, name->text()));
  const int figureWidth = metrics.horizontalAdvance(QString::fromLatin1(kWidestFigure));
  int left = kMargin + nameWidth;
  for (int c = 0; c < kColumns; ++c) {
    // The gap is part of the label's width, and right alignment leaves it on the left of the text.
    // A heading 50 wide over figures 36 wide gives a column of 12 + 50 = 62.
    const int width = kColumnGap + std::max(figureWidth, TextWidth(metrics, heading[c]->text()));
    heading[c]->setGeometry(left, kHeadingTop, width, headingHeight);
    for (int r = 0; r < kStatisticsRows; ++r)
      figure[r][c]->setGeometry(left, RowTop(firstRowTop, r), width, kLabelHeight);
    left += width;
  }
  for (int r = 0; r < kStatisticsRows; ++r)
    rowName[r]->setGeometry(kMargin, RowTop(firstRowTop, r), nameWidth, kLabelHeight);

  // Today's runs under the table: a title as wide as the widest row's, then
  // each name with its figure.
  const int dailyTop = RowTop(firstRowTop, kStatisticsRows - 1) + kLabelHeight + 7;
  // Measured for every row name, not just the current one, because ShowFigures changes the title
  // later without a new layout.
  int titleWidth = 0;
  for (const char* row : kRowNames)
    titleWidth = std::max(titleWidth, TextWidth(metrics, tr(kDailyTitle).arg(tr(row))) + 2);
  dailyTitle->setGeometry(kMargin, dailyTop, titleWidth, kLabelHeight);
  int dailyLeft = kMargin;
  const int figuresTop = dailyTop + kRowPitch;
  const int dailyFigureWidth = metrics.horizontalAdvance(QString::fromLatin1(kWidestDailyFigure));
  for (int i = 0; i < kDailyFigures; ++i) {
    QLabel* name = dailyName[static_cast<size_t>(i)];
    const int nameWidth = TextWidth(metrics, name->text()) + 2;
    name->setGeometry(dailyLeft, figuresTop, nameWidth, kLabelHeight);
    dailyLeft += nameWidth + kDailyFigureGap;
    dailyFigure[static_cast<size_t>(i)]->setGeometry(dailyLeft, figuresTop, dailyFigureWidth,
                                                     kLabelHeight);
    dailyLeft += dailyFigureWidth + 2 * kColumnGap;
  }
  // The loop leaves a double gap after the last figure too; it is taken off again before the right
  // edge is compared.
  const int dailyRight = std::max(kMargin + titleWidth, dailyLeft - 2 * kColumnGap);

  const int noteWidth = TextWidth(metrics, note->text()) + 2;
  const int width =
      std::max({kClientWidth, left + kMargin, noteWidth + 2 * kMargin, dailyRight + kMargin});
  const int noteTop = figuresTop + kLabelHeight + 7;
  const int bevelTop = noteTop + kLabelHeight + 7;
  const int buttonTop = bevelTop + 10;
  rule->setGeometry(kMargin, ruleTop, width - 2 * kMargin, 2);
  note->setGeometry(kMargin, noteTop, width - 2 * kMargin, kLabelHeight);
  gl->setGeometry(0, bevelTop, width, 2);
  const int buttonWidth =
      std::max({kButtonWidth, metrics.horizontalAdvance(BReset->text()) + 2 * kMargin,
                metrics.horizontalAdvance(BClose->text()) + 2 * kMargin});
  BReset->setGeometry(kMargin, buttonTop, buttonWidth, kButtonHeight);
  BClose->setGeometry(width - kMargin - buttonWidth, buttonTop, buttonWidth, kButtonHeight);
  // With two heading lines of 13 pixels each, the first row starts at 40, the buttons at 250, and
  // the height comes to 250 + 25 + 8 = 283.
  setFixedSize(width, std::max(kClientHeight, buttonTop + kButtonHeight + kMargin));
}

// Focus goes to Ok at each showing, so a press of Space right after opening closes the dialog
// rather than starting a reset.
void StatisticsDialog::FormShow() {
  ShowFigures();
  BClose->setFocus();
}

// Changes texts and accessible names but no geometry, relying on LayOut having reserved room for
// the widest values. Runs at each showing and again after a reset.
void StatisticsDialog::ShowFigures() {
  // Calling an empty std::function throws, so an unset Daily is turned into the same "nothing"
  // that the callback itself may return.
  const std::optional<DailyFigures> daily = Daily ? Daily() : std::nullopt;
  // A row outside the table leaves the name empty instead of reading past the end of kRowNames.
  const QString rowWords = daily && daily->row >= 0 && daily->row < kStatisticsRows
                               ? tr(kRowNames[daily->row])
                               : QString();
  dailyTitle->setText(tr(kDailyTitle).arg(rowWords));
  dailyTitle->setAccessibleName(dailyTitle->text());
  // The zeros used when there is nothing to show never reach the screen; the loop below writes a
  // dash in their place.
  const std::array<int64_t, kDailyFigures> dailyValues =
      daily ? std::array<int64_t, kDailyFigures>{daily->daysPlayed, daily->currentRun,
                                                 daily->longestRun}
            : std::array<int64_t, kDailyFigures>{};
  for (size_t i = 0; i < dailyValues.size(); ++i) {
    const QString text = daily ? QString::number(dailyValues[i]) : QString::fromUtf16(kNone);
    dailyFigure[i]->setText(text);
    dailyFigure[i]->setAccessibleName(
        tr("%1: %2").arg(tr(kDailyNames[i]), daily ? text : tr("none")));
  }
  for (int r = 0; r < kStatisticsRows; ++r) {
    const std::array<QString, kColumns> texts =
        FigureTexts(store_.Figures().rows[static_cast<size_t>(r)]);
    for (int c = 0; c < kColumns; ++c) {
      figure[r][c]->setText(texts[c]);
      // The dash is recognised by its text, which works because every other figure contains
      // digits. Assistive tools get a word in its place, as in "easy, Best score: none".
      const QString value = texts[c] == QString::fromUtf16(kNone) ? tr("none") : texts[c];
      figure[r][c]->setAccessibleName(
          tr("%1, %2: %3").arg(tr(kRowNames[r]), OneLine(tr(kHeadings[c])), value));
    }
  }
}

// Reads the labels, not the store, so the copy matches what is on screen. The first line begins
// with a tab to leave a blank cell above the row names; each table line therefore has ten cells.
QString StatisticsDialog::TableText() const {
  QString text;
  for (int c = 0; c < kColumns; ++c) text += QLatin1Char('\t') + OneLine(heading[c]->text());
  text += QLatin1Char('\n');
  for (int r = 0; r < kStatisticsRows; ++r) {
    text += rowName[r]->text();
    for (int c = 0; c < kColumns; ++c) text += QLatin1Char('\t') + figure[r][c]->text();
    text += QLatin1Char('\n');
  }
  // The daily runs share one last line: the title, then each name followed by its figure, seven
  // cells in all.
  text += dailyTitle->text();
  for (size_t i = 0; i < dailyName.size(); ++i)
    text += QLatin1Char('\t') + dailyName[i]->text() + QLatin1Char('\t') + dailyFigure[i]->text();
  text += QLatin1Char('\n');
  return text;
}

// With no AskReset set, the click does nothing. The store is reset before LastSave is read, so
// ResetSaved hears about this save, and the table is refreshed whatever the result was.
void StatisticsDialog::BResetClick() {
  if (!AskReset || !AskReset()) return;
  store_.Reset();
  if (ResetSaved) ResetSaved(store_.LastSave());
  ShowFigures();
}

void StatisticsDialog::BCloseClick() { accept(); }

void StatisticsDialog::keyPressEvent(QKeyEvent* event) {
  if (event->matches(QKeySequence::Copy)) {
    QApplication::clipboard()->setText(TableText());
    return;
  }
  // Other keys must be passed on, or the base dialog would lose its own key handling.
  TFixedDialog::keyPressEvent(event);
}

}  // namespace quorvale
