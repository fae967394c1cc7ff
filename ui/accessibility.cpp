// SPDX-FileCopyrightText: 2026 The Quorvale developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/accessibility.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QKeySequence>
#include <QPointer>
#include <QTimer>
#include <array>
#include <iterator>
#include <utility>

#include "play/saved_game_keeper.h"
#include "ui/commands.h"
#include "ui/drawing.h"
#include "ui/game_form.h"

namespace quorvale {

namespace {

class Accessibility {
  Q_DECLARE_TR_FUNCTIONS(Accessibility)
};

// Colour and mark of each box colour, as the box art draws them.
const char* const kBoxNames[] = {
    QT_TRANSLATE_NOOP("Accessibility", "red dot"),
    QT_TRANSLATE_NOOP("Accessibility", "green diamond"),
    QT_TRANSLATE_NOOP("Accessibility", "blue ring"),
    QT_TRANSLATE_NOOP("Accessibility", "yellow star"),
    QT_TRANSLATE_NOOP("Accessibility", "purple cross"),
    QT_TRANSLATE_NOOP("Accessibility", "sky blue bar"),
};
static_assert(std::size(kBoxNames) == kWallColor);

// The command each skin button triggers: its name and its key are the command's.
constexpr Command kButtonCommands[kButtonCount] = {
    Command::Close,   Command::NewGame, Command::Options,
    Command::Records, Command::Undo,    Command::Help,
};

// The window's children, in reading order: the two fields above the board,
// the board, then the buttons from left to right as they stand on the skin.
enum Child {
  kScoreChild,
  kBonusChild,
  kBoardChild,
  kFirstButtonChild,
  kChildCount = kFirstButtonChild + kButtonCount
};
constexpr ButtonIndex kButtonsLeftToRight[kButtonCount] = {
    kNewGameButton, kUndoButton, kOptionsButton, kRecordsButton, kHelpButton, kCloseButton};

void Send(QAccessibleInterface* iface, QAccessible::Event type) {
  QAccessibleEvent event(iface, type);
  QAccessible::updateAccessibility(&event);
}

// What the window says of itself: the game's phase and, over the splash,
// the saved game on offer and today's board's key, as the splash shows them;
// over the board, the line under it (its par).
QString WindowStatus(const TGameForm& form) {
  QStringList lines{GameStatus(form)};
  if (form.View().SplashShown)
    lines << form.OfferText() << form.Picture().SplashDaily << form.Picture().SplashCall;
  else
    lines << form.View().BoardLine.spoken;
  lines.removeAll(QString());
  return lines.join(QLatin1Char('\n'));
}

// A rectangle of game pixels on the screen, at the window's zoom, where a
// screen reader's magnifier and mouse review look for it.
QRect OnScreen(const TGameForm& form, QRect gameRect) {
  const QRect shown = form.ToWindow(gameRect);
  return QRect(form.mapToGlobal(shown.topLeft()), shown.size());
}

// The parts of the window that are not widgets of their own.
class WindowPart : public QAccessibleInterface {
 public:
  explicit WindowPart(TGameForm* form) : form_(form) {}
  bool isValid() const override { return !form_.isNull(); }
  QObject* object() const override { return nullptr; }
  QWindow* window() const override { return form_ ? form_->windowHandle() : nullptr; }
  QAccessibleInterface* parent() const override {
    return QAccessible::queryAccessibleInterface(form_.data());
  }
  QAccessibleInterface* child(int) const override { return nullptr; }
  int childCount() const override { return 0; }
  int indexOfChild(const QAccessibleInterface*) const override { return -1; }
  QAccessibleInterface* childAt(int, int) const override { return nullptr; }
  void setText(QAccessible::Text, const QString&) override {}
  QAccessible::State state() const override {
    QAccessible::State s;
    s.invisible = form_.isNull() || !form_->isVisible();
    return s;
  }

 protected:
  QPointer<TGameForm> form_;
};

class AccessibleSkinButton : public WindowPart, public QAccessibleActionInterface {
 public:
  AccessibleSkinButton(TGameForm* form, ButtonIndex button) : WindowPart(form), button_(button) {}
  QAccessible::Role role() const override { return QAccessible::Button; }
  QString text(QAccessible::Text t) const override {
    if (t != QAccessible::Name || !form_) return {};
    return form_->Actions().Action(kButtonCommands[button_]).text();
  }
  QRect rect() const override {
    if (!form_) return {};
    return OnScreen(*form_,
                    QRect(kButtonPlaces[button_].left, kButtonTop, kButtonWidth, kButtonHeight));
  }
  QAccessible::State state() const override {
    QAccessible::State s = WindowPart::state();
    s.pressed =
        form_ && form_->Picture().Buttons[button_] && form_->Picture().Buttons[button_]->Face == 3;
    return s;
  }
  void* interface_cast(QAccessible::InterfaceType type) override {
    return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this)
                                                : nullptr;
  }

  QStringList actionNames() const override { return {pressAction()}; }
  QStringList keyBindingsForAction(const QString& name) const override {
    if (name != pressAction() || !form_) return {};
    return {form_->Actions()
                .Action(kButtonCommands[button_])
                .shortcut()
                .toString(QKeySequence::NativeText)};
  }
  void doAction(const QString& name) override {
    if (name != pressAction() || !form_) return;
    // Later, from the event loop, as Qt's own buttons click: the command may
    // open a modal dialog, and the screen reader's call must not wait for it.
    const Command command = kButtonCommands[button_];
    TGameForm* form = form_.data();
    QMetaObject::invokeMethod(
        form,
        [form, command] {
          // A click cannot reach the window while a dialog holds it; nor can this.
          if (QApplication::activeModalWidget() == nullptr) form->Actions().Run(command);
        },
        Qt::QueuedConnection);
  }

 private:
  ButtonIndex button_;
};

// Whether the splash covers the board and its figures.
bool Covered(const TGameForm* form) { return form != nullptr && form->View().SplashShown; }

// SCORE or BONUS: a label that carries its number.
class AccessibleField : public WindowPart, public QAccessibleValueInterface {
 public:
  AccessibleField(TGameForm* form, bool score) : WindowPart(form), score_(score) {}
  int32_t Value() const {
    if (!form_) return 0;
    return score_ ? form_->game.Score() : form_->View().Bonus;
  }
  QAccessible::Role role() const override { return QAccessible::StaticText; }
  QString text(QAccessible::Text t) const override {
    switch (t) {
      case QAccessible::Name:
        return score_ ? Accessibility::tr("Score: %1").arg(Value())
                      : Accessibility::tr("Bonus: %1").arg(Value());
      case QAccessible::Value: return QString::number(Value());
      default: return {};
    }
  }
  QRect rect() const override {
    if (!form_) return {};
    return OnScreen(*form_,
                    QRect(score_ ? kScoreLeft : kBonusLeft, kFieldTop, kFieldWidth, kFieldHeight));
  }
  QAccessible::State state() const override {
    QAccessible::State s = WindowPart::state();
    s.readOnly = true;
    s.invisible = s.invisible || Covered(form_);  // the splash covers the hidden deal's figures
    return s;
  }
  void* interface_cast(QAccessible::InterfaceType type) override {
    return type == QAccessible::ValueInterface ? static_cast<QAccessibleValueInterface*>(this)
                                               : nullptr;
  }

  QVariant currentValue() const override { return Value(); }
  void setCurrentValue(const QVariant&) override {}
  QVariant maximumValue() const override { return {}; }
  QVariant minimumValue() const override { return {}; }
  QVariant minimumStepSize() const override { return {}; }

 private:
  bool score_;
};

class AccessibleBoard;

// One play cell. Made when first asked for, and made anew once the position
// changes, so a screen reader takes the box now there for a new object and reads it.
class AccessibleCell : public WindowPart, public QAccessibleTableCellInterface {
 public:
  AccessibleCell(TGameForm* form, AccessibleBoard* board, int column, int row)
      : WindowPart(form), board_(board), column_(column), row_(row) {}
  QAccessibleInterface* parent() const override;
  QAccessible::Role role() const override { return QAccessible::Cell; }
  bool HasCursor() const {
    return form_ && form_->View().Cursor.Shown && form_->View().Cursor.Column == column_ &&
           form_->View().Cursor.Row == row_;
  }
  QString text(QAccessible::Text t) const override {
    if (!form_) return {};
    const Game& game = form_->game;
    const TCell& cell = game.Cell(column_, row_);
    if (t == QAccessible::Name) return CellName(cell);
    if (t != QAccessible::Description) return {};
    const Scene& scene = form_->View();
    if (scene.Selection.Contains(column_, row_))
      return GroupDescription(scene.SelectedCount, scene.Bonus);
    // Where the player is when the last move ends the game.
    if (HasCursor() && game.GameOver()) return GameStatus(*form_);
    return {};
  }
  QRect rect() const override {
    if (!form_) return {};
    return OnScreen(*form_, QRect(CellLeft(column_), CellTop(row_), kCell, kCell));
  }
  QAccessible::State state() const override {
    QAccessible::State s = WindowPart::state();
    if (!form_) return s;
    s.invisible = s.invisible || form_->View().SplashShown;
    s.selectable = true;
    s.focusable = true;
    s.selected = isSelected();
    s.focused = HasCursor();
    return s;
  }
  void* interface_cast(QAccessible::InterfaceType type) override {
    return type == QAccessible::TableCellInterface
               ? static_cast<QAccessibleTableCellInterface*>(this)
               : nullptr;
  }

  bool isSelected() const override {
    return form_ && form_->View().Selection.Contains(column_, row_);
  }
  QList<QAccessibleInterface*> columnHeaderCells() const override { return {}; }
  QList<QAccessibleInterface*> rowHeaderCells() const override { return {}; }
  int columnIndex() const override { return column_ - 1; }
  int rowIndex() const override { return row_ - 1; }
  int columnExtent() const override { return 1; }
  int rowExtent() const override { return 1; }
  QAccessibleInterface* table() const override;

 private:
  AccessibleBoard* board_;
  int column_, row_;  // 1..15, 1..10
};

class AccessibleBoard : public WindowPart, public QAccessibleTableInterface {
 public:
  explicit AccessibleBoard(TGameForm* form) : WindowPart(form) {}
  ~AccessibleBoard() override { Forget(cells_); }

  // row 1..10, column 1..15
  QAccessibleInterface* Cell(int column, int row) const {
    QAccessible::Id& id = cells_[(row - 1) * kPlayCols + (column - 1)];
    if (id == 0)
      id = QAccessible::registerAccessibleInterface(
          new AccessibleCell(form_.data(), const_cast<AccessibleBoard*>(this), column, row));
    return QAccessible::accessibleInterface(id);
  }
  using CellIds = std::array<QAccessible::Id, kPlayCells>;
  // The cells made so far, which the board no longer hands out: the next
  // ones asked for are new. Give them to Forget once the new ones are made,
  // so no new cell takes an id a screen reader knew for an old one.
  CellIds TakeCells() { return std::exchange(cells_, CellIds{}); }
  static void Forget(const CellIds& ids) {
    for (QAccessible::Id id : ids)
      if (id != 0) QAccessible::deleteAccessibleInterface(id);
  }

  QAccessible::Role role() const override { return QAccessible::Table; }
  QString text(QAccessible::Text t) const override {
    return t == QAccessible::Name ? Accessibility::tr("Board") : QString();
  }
  QRect rect() const override {
    if (!form_) return {};
    return OnScreen(*form_, QRect(CellLeft(1), CellTop(1), kPlayCols * kCell, kPlayRows * kCell));
  }
  QAccessible::State state() const override {
    QAccessible::State s = WindowPart::state();
    s.invisible = s.invisible || (form_ && form_->View().SplashShown);  // the splash covers it
    s.multiSelectable = true;                                           // a group is many cells
    return s;
  }
  // Under the splash the board has no cells: the deal there is hidden.
  int childCount() const override { return Covered(form_) ? 0 : kPlayCells; }
  QAccessibleInterface* child(int index) const override {
    if (index < 0 || index >= childCount() || !form_) return nullptr;
    return Cell(index % kPlayCols + 1, index / kPlayCols + 1);
  }
  int indexOfChild(const QAccessibleInterface* child) const override {
    const auto* cell = dynamic_cast<const AccessibleCell*>(child);
    if (cell == nullptr) return -1;
    return cell->rowIndex() * kPlayCols + cell->columnIndex();
  }
  QAccessibleInterface* childAt(int x, int y) const override {
    if (!form_) return nullptr;
    const QPoint p = form_->ToGame(form_->mapFromGlobal(QPointF(x, y)));
    const CellPos cell = CellAt(p.x(), p.y());
    if (Covered(form_) || p.x() < CellLeft(1) || p.y() < CellTop(1) ||
        !IsPlayCell(cell.column, cell.row))
      return nullptr;
    return Cell(cell.column, cell.row);
  }
  void* interface_cast(QAccessible::InterfaceType type) override {
    return type == QAccessible::TableInterface ? static_cast<QAccessibleTableInterface*>(this)
                                               : nullptr;
  }

  QAccessibleInterface* caption() const override { return nullptr; }
  QAccessibleInterface* summary() const override { return nullptr; }
  QAccessibleInterface* cellAt(int row, int column) const override {
    if (row < 0 || row >= rowCount() || column < 0 || column >= columnCount() || !form_)
      return nullptr;
    return Cell(column + 1, row + 1);
  }
  int selectedCellCount() const override { return static_cast<int>(selectedCells().size()); }
  QList<QAccessibleInterface*> selectedCells() const override {
    QList<QAccessibleInterface*> cells;
    if (!form_) return cells;
    for (int row = 1; row <= kPlayRows; ++row)
      for (int column = 1; column <= kPlayCols; ++column)
        if (form_->View().Selection.Contains(column, row)) cells.append(Cell(column, row));
    return cells;
  }
  QString columnDescription(int) const override { return {}; }
  QString rowDescription(int) const override { return {}; }
  int selectedColumnCount() const override { return 0; }
  int selectedRowCount() const override { return 0; }
  int columnCount() const override { return Covered(form_) ? 0 : kPlayCols; }
  int rowCount() const override { return Covered(form_) ? 0 : kPlayRows; }
  QList<int> selectedColumns() const override { return {}; }
  QList<int> selectedRows() const override { return {}; }
  bool isColumnSelected(int) const override { return false; }
  bool isRowSelected(int) const override { return false; }
  // The player selects by pointing, not through the table.
  bool selectRow(int) override { return false; }
  bool selectColumn(int) override { return false; }
  bool unselectRow(int) override { return false; }
  bool unselectColumn(int) override { return false; }
  void modelChange(QAccessibleTableModelChangeEvent*) override {}

 private:
  mutable CellIds cells_{};
};

QAccessibleInterface* AccessibleCell::parent() const { return board_; }
QAccessibleInterface* AccessibleCell::table() const { return board_; }

// The window gets the keyboard back (a dialog closed, the player came back to
// it): the screen reader then hears the window, so the cursor's cell is
// announced once more after it.
class RefocusWatcher : public QObject {
 public:
  explicit RefocusWatcher(TGameForm& form) : QObject(&form), form_(form) { setObjectName(kName); }
  static constexpr const char* kName = "RefocusWatcher";
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == &form_ && event->type() == QEvent::FocusIn)
      QTimer::singleShot(0, &form_, [form = &form_] { AnnounceChanges(*form, true); });
    return false;
  }

 private:
  TGameForm& form_;
};

// What the screen reader was last told.
struct Told {
  std::array<uint8_t, kPlayCells> colours{};
  int32_t score = 0;
  int32_t bonus = 0;
  QString status;
  bool covered = false;  // the splash was up
  bool cursorShown = false;
  int32_t column = 0, row = 0;
};

class AccessibleGameWindow : public QAccessibleWidget {
 public:
  explicit AccessibleGameWindow(TGameForm* form)
      : QAccessibleWidget(form, QAccessible::Window), form_(form), told_(Now()) {}
  ~AccessibleGameWindow() override {
    // The board takes its cells with it.
    for (QAccessible::Id id : children_)
      if (id != 0) QAccessible::deleteAccessibleInterface(id);
  }

  QString text(QAccessible::Text t) const override {
    if (t == QAccessible::Description) return WindowStatus(*form_);
    return QAccessibleWidget::text(t);
  }
  int childCount() const override { return kChildCount; }
  QAccessibleInterface* child(int index) const override {
    if (index < 0 || index >= kChildCount) return nullptr;
    MakeChildren();
    return QAccessible::accessibleInterface(children_[index]);
  }
  int indexOfChild(const QAccessibleInterface* child) const override {
    if (child == nullptr) return -1;
    MakeChildren();
    for (int i = 0; i < kChildCount; ++i)
      if (QAccessible::accessibleInterface(children_[i]) == child) return i;
    return -1;
  }
  QAccessibleInterface* childAt(int x, int y) const override {
    for (int i = 0; i < kChildCount; ++i) {
      QAccessibleInterface* part = child(i);
      if (part->rect().contains(x, y)) return part;
    }
    return nullptr;
  }
  QAccessibleInterface* focusChild() const override {
    if (!form_->View().Cursor.Shown) return nullptr;
    return Board()->Cell(form_->View().Cursor.Column, form_->View().Cursor.Row);
  }

  void Announce(bool refocus) {
    if (form_->findChild<QObject*>(RefocusWatcher::kName, Qt::FindDirectChildrenOnly) == nullptr)
      form_->installEventFilter(new RefocusWatcher(*form_));
    const Told now = Now();
    const bool newPosition = now.colours != told_.colours;
    // The boxes now in the cells are new objects to a screen reader, so it
    // reads the cursor's cell again even where its name stayed the same.
    const AccessibleBoard::CellIds old =
        newPosition ? Board()->TakeCells() : AccessibleBoard::CellIds{};
    if (now.covered != told_.covered) {
      // The board's cells and the figures came or went with the splash.
      for (int part : {kScoreChild, kBonusChild, kBoardChild}) {
        QAccessible::State invisible;
        invisible.invisible = true;
        QAccessibleStateChangeEvent event(child(part), invisible);
        QAccessible::updateAccessibility(&event);
      }
      Send(Board(), QAccessible::ObjectReorder);
    }
    if (now.score != told_.score) Changed(kScoreChild, now.score);
    if (now.bonus != told_.bonus) Changed(kBonusChild, now.bonus);
    if (now.status != told_.status) {
      QAccessibleEvent event(form_, QAccessible::DescriptionChanged);
      QAccessible::updateAccessibility(&event);
    }
    const bool cursorMoved = now.cursorShown && (!told_.cursorShown || now.column != told_.column ||
                                                 now.row != told_.row);
    if (now.cursorShown && (cursorMoved || newPosition || refocus))
      Send(focusChild(), QAccessible::Focus);
    AccessibleBoard::Forget(old);
    told_ = now;
  }

 private:
  Told Now() const {
    const Game& game = form_->game;
    Told now;
    for (int column = 1; column <= kPlayCols; ++column)
      for (int row = 1; row <= kPlayRows; ++row)
        now.colours[(row - 1) * kPlayCols + (column - 1)] = game.Cell(column, row).Color;
    now.score = game.Score();
    now.bonus = form_->View().Bonus;
    now.status = WindowStatus(*form_);
    now.covered = Covered(form_);
    now.cursorShown = form_->View().Cursor.Shown;
    now.column = form_->View().Cursor.Column;
    now.row = form_->View().Cursor.Row;
    return now;
  }
  void Changed(int field, int32_t value) {
    QAccessibleInterface* label = child(field);
    Send(label, QAccessible::NameChanged);
    QAccessibleValueChangeEvent event(label, value);
    QAccessible::updateAccessibility(&event);
  }
  AccessibleBoard* Board() const { return static_cast<AccessibleBoard*>(child(kBoardChild)); }
  void MakeChildren() const {
    if (children_[0] != 0) return;
    children_[kScoreChild] =
        QAccessible::registerAccessibleInterface(new AccessibleField(form_, true));
    children_[kBonusChild] =
        QAccessible::registerAccessibleInterface(new AccessibleField(form_, false));
    children_[kBoardChild] = QAccessible::registerAccessibleInterface(new AccessibleBoard(form_));
    for (int i = 0; i < kButtonCount; ++i)
      children_[kFirstButtonChild + i] = QAccessible::registerAccessibleInterface(
          new AccessibleSkinButton(form_, kButtonsLeftToRight[i]));
  }

  TGameForm* form_;  // lives as long as this interface: Qt deletes it with the window
  mutable std::array<QAccessible::Id, kChildCount> children_{};
  Told told_;
};

QAccessibleInterface* MakeInterface(const QString& className, QObject* object) {
  // Only the finished window: while QWidget's constructor runs, the class is still QWidget.
  if (className != QLatin1String(TGameForm::staticMetaObject.className())) return nullptr;
  auto* form = qobject_cast<TGameForm*>(object);
  return form ? new AccessibleGameWindow(form) : nullptr;
}

}  // namespace

void InstallAccessibility() { QAccessible::installFactory(MakeInterface); }

bool ScreenReaderListening() { return QAccessible::isActive(); }

void AnnounceChanges(TGameForm& form, bool refocus) {
  if (!ScreenReaderListening()) return;
  auto* window = dynamic_cast<AccessibleGameWindow*>(QAccessible::queryAccessibleInterface(&form));
  if (window != nullptr) window->Announce(refocus);
}

QString CellName(const TCell& cell) {
  if (cell.Color >= kWallColor) return Accessibility::tr("empty");
  return QCoreApplication::translate("Accessibility", kBoxNames[cell.Color]);
}

QString GroupDescription(int32_t count, int32_t points) {
  if (points == 1) return Accessibility::tr("group of %1, 1 point").arg(count);
  return Accessibility::tr("group of %1, %2 points").arg(count).arg(points);
}

QString GameStatus(const TGameForm& form) {
  const Game& game = form.game;
  if (form.View().SplashShown)
    return Accessibility::tr(
        "Quorvale: clear the board, one colour at a time. Click New game to start");
  if (game.GameOver()) return Accessibility::tr("GAME OVER, final score %1").arg(game.Score());
  return {};
}

}  // namespace quorvale
