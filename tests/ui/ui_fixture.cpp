// SPDX-FileCopyrightText: 2026 The Quorvale developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/ui/ui_fixture.h"

#include <QApplication>
#include <QDir>
#include <QKeyEvent>
#include <algorithm>

#include "game/snapshot.h"
#include "tests/ui/form_access.h"

namespace quorvale::test {

// Sets up a window test: FormFixture writes generated pictures into a temporary directory, makes
// it the working directory and builds the form there on a real game. The recorders take the place
// of desktop, sound and dialogs, and they and the settings callbacks append to one shared log in
// call order. StartGame and ShowFinished put a board written as strings into the game, repaint and
// then clear the log, so a test reads only what its own clicks and keys caused. The pixel
// functions give tests the expected colours to compare with what the form drew.
QRgb SkinPixel(int x, int y) {
  // Red and green repeat every 256 pixels, so blue tells the squares apart: 5, 105, 55 or 155
  // within the 400 x 400 skin. Pixel (300, 10) gives (44, 10, 105), while (44, 10) gives (44, 10,
  // 5).
  return qRgb(x % 256, y % 256, (x / 256) * 100 + (y / 256) * 50 + 5);
}

QImage MakeSkin() {
  QImage img(400, 400, QImage::Format_RGB32);
  for (int y = 0; y < 400; ++y)
    for (int x = 0; x < 400; ++x) img.setPixel(x, y, SkinPixel(x, y));
  return img;
}

QRgb SpriteNormal(int color) { return qRgb(200, 10 * color, 0); }
QRgb SpriteSelected(int color) { return qRgb(0, 10 * color, 200); }

QImage MakeBoxes() {
  QImage img(40, 120, QImage::Format_RGB32);
  for (int c = 0; c < 6; ++c)
    for (int y = 0; y < 20; ++y)
      for (int x = 0; x < 20; ++x) {
        // Colour c fills rows 20c to 20c + 19, so colour 3 starts at y = 60, with the selected
        // look 20 pixels to the right.
        img.setPixel(x, 20 * c + y, SpriteNormal(c));
        img.setPixel(20 + x, 20 * c + y, SpriteSelected(c));
      }
  return img;
}

QImage MakeSplash() {
  QImage img(300, 200, QImage::Format_RGB32);
  img.fill(kSplashPixel);
  return img;
}

QRgb ButtonFace(int button, int cell) { return qRgb(button * 20, 1, 50 + 50 * cell); }

QImage MakeStrip(int button) {
  QImage img(96, 42, QImage::Format_RGB32);
  // x / 32 picks the cell: columns 0 to 31 are cell 0, 32 to 63 cell 1 and 64 to 95 cell 2.
  for (int y = 0; y < 42; ++y)
    for (int x = 0; x < 96; ++x) img.setPixel(x, y, ButtonFace(button, x / 32));
  return img;
}

QImage Enlarged(const QImage& img, int scale) {
  // The fast transformation repeats pixels without blending them. A smooth one would mix colours
  // at the edges, and the blocks would no longer be uniform.
  return img.scaled(img.width() * scale, img.height() * scale, Qt::IgnoreAspectRatio,
                    Qt::FastTransformation);
}

int MixedBlocks(const QImage& device, QRect area, int scale) {
  int mixed = 0;
  // QRect's bottom() and right() are the last row and column inside the area, hence <=.
  for (int y = area.top(); y <= area.bottom(); ++y)
    for (int x = area.left(); x <= area.right(); ++x) {
      // Each block is compared with its own top left pixel, up to the first difference. At scale
      // 2, game pixel (3, 4) covers device pixels 6 to 7 across and 8 to 9 down, so the image must
      // reach that far.
      const QRgb first = device.pixel(x * scale, y * scale);
      bool uniform = true;
      for (int dy = 0; dy < scale && uniform; ++dy)
        for (int dx = 0; dx < scale && uniform; ++dx)
          uniform = device.pixel(x * scale + dx, y * scale + dy) == first;
      if (!uniform) ++mixed;
    }
  return mixed;
}

QRect ColourBox(const QImage& img, QColor colour) {
  // Starts as a null rectangle, which a union ignores, so the first match becomes the box. Without
  // a match the null rectangle is returned.
  QRect box;
  for (int y = 0; y < img.height(); ++y)
    for (int x = 0; x < img.width(); ++x)
      if (img.pixel(x, y) == colour.rgb()) box |= QRect(x, y, 1, 1);
  return box;
}

void WriteImages(const QString& dir) {
  QDir(dir).mkpath(QStringLiteral("images"));
  const QString images = dir + QStringLiteral("/images/");
  MakeSkin().save(images + "skin.bmp", "BMP");
  MakeBoxes().save(images + "boxes.bmp", "BMP");
  MakeSplash().save(images + "splash.bmp", "BMP");
  // A name's place here is the button number ButtonFace paints into red: recbut is number 3, so
  // its red is 60.
  const char* strips[] = {"clbutton", "newbut", "optbut", "recbut", "undobut", "helpbut"};
  for (int i = 0; i < 6; ++i) MakeStrip(i).save(images + strips[i] + ".bmp", "BMP");
}

PlayColors PositionOf(const std::array<const char*, 10>& rows) {
  PlayColors position;
  for (int y = 1; y <= kPlayRows; ++y)
    for (int x = 1; x <= kPlayCols; ++x) {
      // The board counts from 1 and the strings from 0. Each string needs kPlayCols characters,
      // since its length is not checked.
      const char c = rows[y - 1][x - 1];
      // '3' becomes colour 3. An empty cell takes the same value as a wall.
      position.At(x, y) = c == '.' ? kWallColor : static_cast<uint8_t>(c - '0');
    }
  return position;
}

void SetBoard(Game& game, const std::array<const char*, 10>& rows, int32_t score) {
  GameSnapshot s;
  s.Difficulty = "easy";
  // Numbered as the board it replaces, so that it can be saved; a replay
  // deals that number.
  s.BoardNumber = std::max(game.BoardNumber(), 0);
  // One position and one score are pushed below, so both tops stand at 1.
  s.UndoTop = s.RedoTop = 1;
  s.Boards.push_back(PositionOf(rows));
  s.Scores.push_back(score);
  game.Resume(s);
}

QPoint CellCentre(int column, int row) { return {CellLeft(column) + 10, CellTop(row) + 10}; }

CellPos QuickHint(const TBoard& board, bool, uint32_t, const std::atomic<bool>*) {
  for (int x = 1; x <= kPlayCols; ++x)
    for (int y = kPlayRows; y >= 1; --y) {
      const uint8_t color = board[x][y].Color;
      // Empty cells carry the wall's value, so without this two of them side by side would pass
      // for a pair. The neighbour reads below go one cell past the playing area on each side,
      // where the board needs a border.
      if (color >= kWallColor) continue;
      if (board[x + 1][y].Color == color || board[x - 1][y].Color == color ||
          board[x][y + 1].Color == color || board[x][y - 1].Color == color)
        return {x, y};
    }
  return {0, 0};
}

// ---- recorders ----

void RecordingPlatform::ShowMessage(const QString& text, const QString& caption, Icon icon,
                                    QWidget* owner) {
  // An owned error reads "Message Caption: text [error] [owned]". Other icons leave no mark.
  log_.push_back("Message " + caption.toStdString() + ": " + text.toStdString() +
                 (icon == Icon::Error ? " [error]" : "") + (owner ? " [owned]" : ""));
}

bool RecordingPlatform::AskYesNo(const QString& text, const QString& caption, QWidget* owner) {
  log_.push_back("Ask " + caption.toStdString() + ": " + text.toStdString() +
                 (owner ? " [owned]" : ""));
  // Runs before answerYes is read, so the callback can still choose the answer.
  if (onAsk) onAsk();
  return answerYes;
}

bool RecordingPlatform::AskYesNoDefaultNo(const QString& text, const QString& caption,
                                          QWidget* owner) {
  log_.push_back("Ask " + caption.toStdString() + ": " + text.toStdString() +
                 (owner ? " [owned]" : "") + " [No default]");
  if (onAsk) onAsk();
  return answerYes;
}

void RecordingPlatform::OpenLocalFile(const QString& path, QWidget*, std::function<void()> failed) {
  log_.push_back("Open " + path.toStdString());
  // Failure is reported at once, before this call returns.
  if (openFails) failed();
}

// Returns without waiting, so a pause shows up in the log but costs a test no time.
void RecordingPlatform::Sleep(int ms) { log_.push_back("Sleep " + std::to_string(ms)); }

void RecordingDialogs::Create(QWidget&, int32_t left, int32_t top) {
  log_.push_back("CreateDialogs " + std::to_string(left) + "," + std::to_string(top));
}
bool RecordingDialogs::ShowOptions() {
  log_.push_back("ShowOptions");
  // Runs before rulesChange is read, so the callback can decide what this showing reports.
  if (whileShown) whileShown();
  return rulesChange;
}
void RecordingDialogs::ShowRecords() {
  log_.push_back("ShowRecords");
  if (whileShown) whileShown();
}
void RecordingDialogs::ShowStatistics() {
  log_.push_back("ShowStatistics");
  if (whileShown) whileShown();
}
void RecordingDialogs::CheckNewRecord(int32_t score) {
  log_.push_back("CheckNewRecord " + std::to_string(score));
  if (whileShown) whileShown();
}

// ---- the form ----

FormFixture::FormFixture(std::vector<QString> missing, bool helpAvailable, bool placesWindows) {
  // Otherwise closing the form, as the last window, would ask the application to quit.
  QApplication::setQuitOnLastWindowClosed(false);
  // Pictures, removals and working directory all come before the form is built. Names in `missing`
  // are relative to the temporary directory, as in "images/skin.bmp".
  WriteImages(dir_.path());
  for (const QString& file : missing) QFile::remove(dir_.path() + "/" + file);
  oldCwd_ = QDir::currentPath();
  QDir::setCurrent(dir_.path());
  // No pauses unless a test asks for them.
  settings.VertAnimation = false;
  settings.HorizAnimation = false;
  platform.helpAvailable = helpAvailable;
  platform.placesWindows = placesWindows;
  FormServices services{platform, sound, dialogs,
                        [this](Settings&) { log.push_back("LoadSettings"); },
                        [this](const Settings&, int32_t left, int32_t top) {
                          log.push_back("SaveSettings");
                          saved.emplace_back(left, top);
                        }};
  services.hintSearch = QuickHint;
  form_ = std::make_unique<TGameForm>(game, settings, std::move(services));
  FormTestAccess::Timer(*form_).stop();  // ticks come from the tests
  // The pointer starts over the circle, as when the player opened the game.
  QEnterEvent enter(QPointF(200, 200), QPointF(200, 200), QPointF(477, 328));
  QApplication::sendEvent(form_.get(), &enter);
}

FormFixture::~FormFixture() {
  // The form goes first, while the game and recorders it works with still exist. The old directory
  // is restored before dir_ is destroyed and removes the temporary one, which some systems refuse
  // while it is current.
  form_.reset();
  QDir::setCurrent(oldCwd_);
}

void FormFixture::StartGame(const std::array<const char*, 10>& rows, int32_t score) {
  SetBoard(game, rows, score);
  form_->FormPaint();
  log.clear();
}

void FormFixture::ShowFinished(const std::array<const char*, 10>& rows) {
  game.BeginGame(
      {.from = Game::NewDeal::From::Position, .position = PositionOf(rows), .hidden = true},
      settings.Difficulty);
  form_->Play().SetTitleShown(false);
  form_->FormPaint();
  log.clear();
}

void PressKey(QWidget& to, int key, Qt::KeyboardModifiers modifiers, bool autoRepeat) {
  // Only the press is sent, with no release. sendEvent delivers it directly, so its effects are in
  // place on return.
  QKeyEvent press(QEvent::KeyPress, key, modifiers, QString(), autoRepeat);
  QApplication::sendEvent(&to, &press);
}

void ClickAt(TGameForm& form, QPoint p, Qt::MouseButton button) {
  // The handlers are called directly, not through mouse events. FormMouseDown gets no position, so
  // the pointer must be moved first.
  form.TrackPointer(p.x(), p.y());
  form.FormMouseDown(button);
  form.FormMouseUp(p.x(), p.y());
}

void FormFixture::Click(QPoint p, Qt::MouseButton button) { ClickAt(*form_, p, button); }

bool FormFixture::AnyButtonLit() const {
  // A face other than 0, a hover or a press is each enough to count as lit.
  for (const auto& b : form_->Picture().Buttons)
    if (b->Face != 0 || b->Hover || b->Pressed) return true;
  return false;
}

}  // namespace quorvale::test
