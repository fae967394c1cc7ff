// SPDX-FileCopyrightText: 2026 The Quorvale developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/drawing.h"

#include <QApplication>
#include <algorithm>
#include <cstring>

#include "ui/splash_design.h"
#include "ui/splash_offer.h"

namespace quorvale {

namespace {
constexpr int kShadowOffset = 2;
constexpr int kSpriteSelectedX = kCell;  // the selected look is the sheet's second column
}  // namespace

Drawing::Drawing(Game& game, const Scene& scene) : game(game), scene(scene), metrics_(QFont()) {
  ForgetBoard();
  BoardLineFont = MakeBoardLineFont();
}

void Drawing::ForgetBoard() { std::memset(painted_, kUnknown, sizeof painted_); }

QFont MakeBoardLineFont() {
  QFont font(QStringLiteral("DejaVu Sans"));
  font.setPixelSize(11);
  font.setStyleStrategy(QFont::NoAntialias);
  return font;
}

void Drawing::SetFont(const QFont& font) {
  Font = font;
  // Crisp glyphs in exactly the two colours, like the platform's plain text out.
  Font.setStyleStrategy(QFont::NoAntialias);
  metrics_ = QFontMetrics(Font);
  TextMetrics.tmHeight = metrics_.height();
  TextMetrics.tmAveCharWidth = metrics_.averageCharWidth();
}

QRect Drawing::TipTextArea(int left, int top, const QString& text) const {
  // The ink as the font measures it, one pixel more all round for glyphs
  // that the unsmoothed rendering puts a pixel off.
  const QRect ink =
      metrics_.boundingRect(text).translated(left, top + metrics_.ascent()).adjusted(-1, -1, 1, 1);
  return ink | ink.translated(kShadowOffset, kShadowOffset);
}

int32_t Drawing::TipSaveWidth() const {
  // The widest number: five of the widest digit.
  int widest = 0;
  QChar widestDigit = u'0';
  for (char16_t d = u'0'; d <= u'9'; ++d) {
    const int w = metrics_.horizontalAdvance(QChar(d));
    if (w > widest) {
      widest = w;
      widestDigit = QChar(d);
    }
  }
  const QRect text = TipTextArea(0, 0, QStringLiteral("+") + QString(5, widestDigit));
  // Room for a digit's overhang beyond its advance as well.
  return std::max(TipWidth() - 1, text.right() + TextMetrics.tmAveCharWidth) -
         std::min(0, text.left()) + 1;
}

int32_t Drawing::TipSaveHeight() const {
  const QRect text = TipTextArea(0, 0, QStringLiteral("+0123456789"));
  return std::max(TipHeight() - 1, text.bottom()) - std::min(0, text.top()) + 1;
}

void Drawing::Restore(int x, int y, int w, int h) { BitBlt(WindowDC, x, y, w, h, SkinDC, x, y); }

void Drawing::ShadowedText(int x, int y, const QString& text, QColor shadow, QColor color,
                           const QRect& clip) {
  TextOut(WindowDC, x + kShadowOffset, y + kShadowOffset, text, shadow, Font, metrics_, clip);
  TextOut(WindowDC, x, y, text, color, Font, metrics_, clip);
}

void Drawing::DrawBoard() {
  if (scene.SplashShown) return;
  // A new game's board wipes "GAME OVER" wherever it lies.
  if (gameOverShown_ && !game.GameOver()) {
    gameOverShown_ = false;
    ForgetBoard();
  }
  // What the looks read of the scene, taken once: the painting below writes
  // bytes, which could alias any of it.
  const Group lit = scene.Selection;
  const bool marked = scene.HintMarkShown;
  const CellCursor cursor = scene.Cursor;
  for (int32_t x = 1; x <= kPlayCols; ++x) {
    for (int32_t y = 1; y <= kPlayRows; ++y) {
      // A cell's look (play/scene.h), packed into the byte painted_ keeps.
      const uint8_t color = game.Cell(x, y).Color;
      const bool box = color < kWallColor;
      const bool inLit = box && lit.Contains(x, y);
      const bool flagged = inLit && marked;
      const bool framed = cursor.Shown && cursor.Column == x && cursor.Row == y;
      const auto look = static_cast<uint8_t>((box ? color : kWallColor) | (inLit ? 0x08 : 0) |
                                             (flagged ? 0x10 : 0) | (framed ? 0x20 : 0));
      uint8_t& painted = painted_[x - 1][y - 1];
      if (painted == look) continue;
      painted = look;
      const int left = CellLeft(x), top = CellTop(y);
      if (box) {
        const int sx = inLit ? kSpriteSelectedX : 0;
        BitBlt(WindowDC, left, top, kCell, kCell, BoxesDC, sx, kCell * color);
        if (flagged) DrawHintMark(WindowDC, x, y);
      } else {
        Restore(left, top, kCell, kCell);
      }
      if (framed) DrawCursorFrame(WindowDC, x, y);
    }
  }
  if (game.GameOver()) DrawGameOver();
}

void Drawing::DrawGameOver() {
  gameOverShown_ = true;
  ShadowedText(kGameOverLeft, kGameOverTop, QCoreApplication::translate("Drawing", "GAME OVER"),
               kGameOverShadow, kFieldText);
}

void Drawing::DrawScore() {
  if (scene.SplashShown) return;
  Restore(kScoreLeft, kFieldTop, kFieldWidth, kFieldHeight);
  ShadowedText(kScoreLeft, kFieldTop, QString::number(game.Score()), kFieldShadow, kFieldText);
}

void Drawing::DrawBonus() {
  if (scene.SplashShown) return;
  Restore(kBonusLeft, kFieldTop, kFieldWidth, kFieldHeight);
  if (scene.Bonus != 0)
    ShadowedText(kBonusLeft, kFieldTop, QStringLiteral("+") + QString::number(scene.Bonus),
                 kFieldShadow, kFieldText);
}

void Drawing::ShowBonusTip(int32_t left, int32_t top) {
  if (scene.SplashShown) return;
  // Widened before adding: the callers' arithmetic may sit at the 32-bit edge.
  const int64_t pointerX = int64_t{left} + kTipOffsetX, pointerY = int64_t{top} + kTipOffsetY;
  if (pointerX < kTipAreaLeft || pointerX > kTipAreaRight) return;
  if (pointerY < kTipAreaTop || pointerY > kTipAreaBottom) return;
  if (TipShown) return;
  const QString digits = QString::number(scene.Bonus);
  const QString text = QStringLiteral("+") + digits;
  // The box's area, and the text's where wide digits carry it past the box:
  // the whole number is drawn, and all it covers comes back on hide.
  QRect saved(left, top, TipWidth(), TipHeight());
  QRect box(left, top, (digits.size() + 2) * TextMetrics.tmAveCharWidth, TextMetrics.tmHeight + 2);
  if (scene.Bonus != 0) {
    saved |= TipTextArea(left, top, text);
    // With more contrast the box takes in the whole number and its shadow with
    // a pixel to spare where the font's digits are wider than its average
    // character, so no digit stands on or touches the boxes of the board.
    if (HighContrast) {
      box |= TipTextArea(left, top, text);
      saved |= box;
    }
  }
  saved.setSize(saved.size().boundedTo(QSize(TipSaveDC.width(), TipSaveDC.height())));
  TipSaved = saved;
  BitBlt(TipSaveDC, 0, 0, saved.width(), saved.height(), WindowDC, saved.x(), saved.y());
  if (scene.Bonus != 0) {
    Rectangle(WindowDC, box.left(), box.top(), box.right() + 1, box.bottom() + 1, TipPen, TipBrush);
    ShadowedText(left, top, text, kTipShadow, HighContrast ? kTipTextHigh : kTipText);
  }
  TipX = left;
  TipY = top;
  TipShown = true;
}

void Drawing::HideBonusTip() {
  if (!TipShown) return;
  BitBlt(WindowDC, TipSaved.x(), TipSaved.y(), TipSaved.width(), TipSaved.height(), TipSaveDC, 0,
         0);
  TipShown = false;
}

void Drawing::FreezeScreen() {
  BitBlt(BackBufferDC, 0, 0, kWindowSize, kWindowSize, WindowDC, 0, 0);
  Frozen = true;
}

void Drawing::ShowFrozenScreen() {
  ForgetBoard();
  BitBlt(WindowDC, 0, 0, kWindowSize, kWindowSize, BackBufferDC, 0, 0);
}

void Drawing::ThawScreen() { Frozen = false; }

void Drawing::ShowSplash() {
  ForgetBoard();
  BitBlt(WindowDC, kSplashLeft, kSplashTop, kSplashWidth, kSplashHeight, SplashDC, 0, 0);
  // Laid into the picture's own bands, in its style.
  DrawSplashOffer(WindowDC, kSplashLeft, kSplashTop, scene.SplashNote);
  DrawSplashLine(WindowDC, kSplashLeft, kSplashTop, kSplashDailyBand, SplashDaily);
  DrawSplashCall(WindowDC, kSplashLeft, kSplashTop, SplashCall);
}

void Drawing::DrawBoardLine() {
  if (Frozen) return;
  const QRect& area = kBoardLineArea;
  Restore(area.x(), area.y(), area.width(), area.height());
  // Like the score: not drawn again while the splash covers the game.
  if (scene.SplashShown) return;
  const QFontMetrics metrics(BoardLineFont);
  const int top = area.top() + (area.height() - metrics.height()) / 2;
  // Each text in its half (a shadow pixel to spare), cut with "…" should a
  // translation run long.
  const QRect left(area.left(), area.top(), kBoardLineRoom + 1, area.height());
  const QRect right(area.right() - kBoardLineRoom, area.top(), kBoardLineRoom + 1, area.height());
  const auto shadowed = [&](const QRect& room, const QString& text, bool alignRight) {
    if (text.isEmpty()) return;
    const QString shown = metrics.elidedText(text, Qt::ElideRight, kBoardLineRoom);
    const int x = alignRight ? room.right() - metrics.horizontalAdvance(shown) : room.left();
    TextOut(WindowDC, x + 1, top + 1, shown, kGameOverShadow, BoardLineFont, metrics, room);
    TextOut(WindowDC, x, top, shown, kFieldText, BoardLineFont, metrics, room);
  };
  shadowed(left, scene.BoardLine.board, false);
  shadowed(right, scene.BoardLine.status, true);
}

void Drawing::Rescale(int scale) {
  for (Surface* s : {&WindowDC, &SkinDC, &BoxesDC, &SplashDC, &BackBufferDC, &TipSaveDC})
    quorvale::Rescale(*s, scale);
  for (auto& button : Buttons)
    if (button) quorvale::Rescale(button->ImageDC, scale);
}

void Drawing::RepaintAll() {
  if (Frozen) {
    ShowFrozenScreen();
    return;
  }
  BitBlt(WindowDC, 0, 0, kWindowSize, kWindowSize, SkinDC, 0, 0);
  for (auto& button : Buttons)
    if (button) button->Draw();
  DrawScore();
  DrawBonus();
  DrawBoardLine();
  if (scene.SplashShown) {
    ShowSplash();
    return;
  }
  ForgetBoard();
  DrawBoard();
}

}  // namespace quorvale
