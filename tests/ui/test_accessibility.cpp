// SPDX-FileCopyrightText: 2026 The Quorvale developers
// SPDX-License-Identifier: GPL-3.0-or-later
// What a screen reader finds in the main window and its dialogs, asked
// through QAccessible as the platform's bridge asks, and the events it hears.
// The offscreen platform has no bridge to a screen reader: the tests switch
// its accessibility on themselves, as a bridge does when one listens, and
// catch the events with an update handler.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QWidget>
#include <algorithm>
#include <array>
#include <functional>
#include <private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>
#include <string>
#include <vector>

#include "dialogs/enter_form.h"
#include "dialogs/record_form.h"
#include "dialogs/setup_form.h"
#include "tests/ui/form_access.h"
#include "tests/ui/ui_fixture.h"
#include "ui/accessibility.h"
#include "ui/board_number_dialog.h"
#include "ui/keyboard.h"

namespace quorvale::test {
namespace {

// What the update handler saw: the event, and the interface's name and
// description at that moment.
struct Heard {
  QAccessible::Event type;
  // Ours() calls object() on this pointer after the event is over, so the interface must still
  // exist then. Tests also compare it to tell which part spoke.
  QAccessibleInterface* iface;
  QAccessible::Role role;
  // Name and description are copied while the event is handled, because a field's name carries its
  // figure ("Score: 0", later "Score: 25") and a later query would give the newer text.
  QString name;
  QString description;
};
// The update handler is a plain function that cannot capture the fixture, so it finds the running
// test's list through this pointer. It is null outside a test.
std::vector<Heard>* heard = nullptr;

// What a bridge does when a screen reader starts or stops listening.
void ScreenReaderListens(bool on) {
  // The switch belongs to the platform plugin and is reached through Qt's private headers.
  QPlatformAccessibility* platform = QGuiApplicationPrivate::platformIntegration()->accessibility();
  // A failed ASSERT leaves this helper but not the test that called it.
  ASSERT_NE(platform, nullptr);
  platform->setActive(on);
}

// Runs inside the sender's call, so the interface is asked for its role and texts in the state the
// event reports.
void Listen(QAccessibleEvent* event) {
  if (heard == nullptr) return;
  QAccessibleInterface* iface = event->accessibleInterface();
  // An event's object may have no interface, and then there is nothing to ask for a name.
  if (iface == nullptr) return;
  heard->push_back({event->type(), iface, iface->role(), iface->text(QAccessible::Name),
                    iface->text(QAccessible::Description)});
}

// Seven red boxes (colour 0) in the bottom left corner, a pair of blues
// above them, an empty cell in the top right corner, the rest a
// checkerboard without groups.
const std::array<const char*, 10> kBoard = {
    "34343434343434.", "434343434343434", "343434343434343", "434343434343434", "343434343434343",
    "434343434343434", "223434343434343", "004343434343434", "003434343434343", "000343434343434",
};

// Each test gets a fresh form with its splash showing and an empty event list. Accessibility stays
// switched off until a test calls ScreenReaderListens(true), so tests that only query the tree
// need no listener.
class AccessibilityTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Installed before the first query of the form, since QAccessible keeps the interface it once
    // made for an object and hands out the same one later.
    InstallAccessibility();
    fx_.form().show();
    window_ = QAccessible::queryAccessibleInterface(&fx_.form());
    ASSERT_NE(window_, nullptr);
    // The list and the handler are set last, so events from showing the form do not land in
    // events_.
    heard = &events_;
    QAccessible::installUpdateHandler(Listen);
  }
  void TearDown() override {
    // The handler goes first and the pointer next, so nothing writes to events_ once the fixture
    // is being destroyed. Accessibility is a process-wide switch and is turned off so that the
    // next test starts without a listener.
    QAccessible::installUpdateHandler(nullptr);
    heard = nullptr;
    ScreenReaderListens(false);
  }

  // Returns the first child with the role, or null. That suits the table, which occurs once; for
  // buttons it would stop at the first one.
  QAccessibleInterface* Child(QAccessible::Role role) const {
    for (int i = 0; i < window_->childCount(); ++i)
      if (window_->child(i)->role() == role) return window_->child(i);
    return nullptr;
  }
  // Matches the start of the name because the figure follows it: "Score" finds both "Score: 0" and
  // "Score: 25".
  QAccessibleInterface* Field(const char* name) const {
    for (int i = 0; i < window_->childCount(); ++i) {
      QAccessibleInterface* part = window_->child(i);
      if (part->role() == QAccessible::StaticText && part->text(QAccessible::Name).startsWith(name))
        return part;
    }
    return nullptr;
  }
  // Dereferences the child without a check, so the window must have its table.
  QAccessibleTableInterface* Table() const { return Child(QAccessible::Table)->tableInterface(); }
  // column 1..15, row 1..10
  QAccessibleInterface* CellIface(int column, int row) const {
    // The table counts from 0 and takes the row first: CellIface(2, 9) asks for cellAt(8, 1).
    return Table()->cellAt(row - 1, column - 1);
  }
  // Hands the key straight to the form's key handler, so its effects are there on return, without
  // keyboard focus or an event loop.
  void Key(int key) {
    QKeyEvent event(QEvent::KeyPress, key, Qt::NoModifier);
    fx_.form().Keys().KeyPress(event);
  }
  // The events the game sends itself: about the parts of the window that
  // are not widgets, and the window's description.
  std::vector<Heard> Ours() const {
    std::vector<Heard> ours;
    // An interface without a QObject stands for a drawn part. The window does have an object, so
    // its description change is let in by type.
    for (const Heard& h : events_)
      if (h.iface->object() == nullptr || h.type == QAccessible::DescriptionChanged)
        ours.push_back(h);
    return ours;
  }

  FormFixture fx_;
  // Belongs to QAccessible, not to the test, and is valid while the form in fx_ lives.
  QAccessibleInterface* window_ = nullptr;
  std::vector<Heard> events_;
};

// Walks the tree twice: first under the splash, where the board and figures count as invisible,
// then after a new game has uncovered them.
TEST_F(AccessibilityTest, TheWindowShowsItsFieldsBoardAndButtonsInReadingOrder) {
  EXPECT_EQ(window_->role(), QAccessible::Window);
  EXPECT_EQ(window_->text(QAccessible::Name), "Quorvale");
  // The splash's words, then its line for today's board.
  EXPECT_EQ(window_->text(QAccessible::Description),
            "Quorvale: clear the board, one colour at a time. Click New game to start\n"
            "D: today's board");

  const std::vector<std::pair<QAccessible::Role, QString>> expected = {
      {QAccessible::StaticText, "Score: 0"}, {QAccessible::StaticText, "Bonus: 0"},
      {QAccessible::Table, "Board"},         {QAccessible::Button, "New game"},
      {QAccessible::Button, "Undo"},         {QAccessible::Button, "Options"},
      {QAccessible::Button, "Records"},      {QAccessible::Button, "Help"},
      {QAccessible::Button, "Close"},
  };
  // Stops the test on a mismatch, because the loop below indexes expected by child number.
  ASSERT_EQ(window_->childCount(), static_cast<int>(expected.size()));
  for (int i = 0; i < window_->childCount(); ++i) {
    // Role, name, parent and index are checked from both sides: the child must name the window as
    // its parent, and the window must find the child at the same index.
    QAccessibleInterface* part = window_->child(i);
    SCOPED_TRACE(expected[i].second.toStdString());
    EXPECT_EQ(part->role(), expected[i].first);
    EXPECT_EQ(part->text(QAccessible::Name), expected[i].second);
    EXPECT_EQ(part->parent(), window_);
    EXPECT_EQ(window_->indexOfChild(part), i);
    // Each part is found where it is drawn.
    EXPECT_EQ(window_->childAt(part->rect().center().x(), part->rect().center().y()), part);
    if (part->role() == QAccessible::Button) {
      EXPECT_EQ(part->actionInterface()->actionNames(),
                QStringList{QAccessibleActionInterface::pressAction()});
    }
  }
  // The splash covers the deal under it: no cells, and the figures hidden.
  QAccessibleInterface* board = Child(QAccessible::Table);
  QAccessibleTableInterface* table = Table();
  EXPECT_TRUE(board->state().invisible);
  // A hidden board has no rows, columns or cells, and asking for one gives null, so a reader
  // cannot wander into the deal under the splash.
  EXPECT_EQ(board->childCount(), 0);
  EXPECT_EQ(board->child(0), nullptr);
  EXPECT_EQ(table->rowCount(), 0);
  EXPECT_EQ(table->columnCount(), 0);
  EXPECT_EQ(table->cellAt(0, 0), nullptr);
  EXPECT_EQ(board->childAt(board->rect().center().x(), board->rect().center().y()), nullptr);
  EXPECT_TRUE(Field("Score")->state().invisible);
  EXPECT_TRUE(Field("Bonus")->state().invisible);

  // The game shows: all of it comes back, and a screen reader hears so.
  ScreenReaderListens(true);
  Key(Qt::Key_N);
  ASSERT_FALSE(fx_.form().View().SplashShown);
  EXPECT_FALSE(board->state().invisible);
  // 10 rows of 15 columns. The indexes count from 0, so the last cell is (9, 14).
  EXPECT_EQ(board->childCount(), 150);
  EXPECT_EQ(table->rowCount(), 10);
  EXPECT_EQ(table->columnCount(), 15);
  EXPECT_NE(table->cellAt(9, 14), nullptr);
  EXPECT_FALSE(Field("Score")->state().invisible);
  // Searches the whole list by interface and type, leaving the order and number of events open.
  const auto told = [&](QAccessibleInterface* part, QAccessible::Event type) {
    return std::any_of(events_.begin(), events_.end(),
                       [&](const Heard& h) { return h.iface == part && h.type == type; });
  };
  EXPECT_TRUE(told(board, QAccessible::StateChanged));
  // The table went from no children to 150, which a reader must learn besides the change of state.
  EXPECT_TRUE(told(board, QAccessible::ObjectReorder));
  EXPECT_TRUE(told(Field("Score"), QAccessible::StateChanged));
}

TEST_F(AccessibilityTest, CellsNameTheBoxesOfADealtBoardNumber) {
  // Indexed by the box's colour number, so the order matters: colour 0 is "red dot", colour 5 "sky
  // blue bar".
  const char* const names[] = {"red dot",     "green diamond", "blue ring",
                               "yellow star", "purple cross",  "sky blue bar"};
  fx_.game.BeginGame({.from = Game::NewDeal::From::Number, .number = 4'242'424}, "expert");
  QAccessibleInterface* board = Child(QAccessible::Table);
  EXPECT_FALSE(board->state().invisible);
  // Counts how often each colour turns up, so the test cannot pass with a name that was never
  // compared.
  std::array<int, 6> seen{};
  for (int row = 1; row <= 10; ++row)
    for (int column = 1; column <= 15; ++column) {
      const int colour = fx_.game.Cell(column, row).Color;
      // Must stop the test, since the colour indexes two arrays of six.
      ASSERT_LT(colour, 6);
      ++seen[colour];
      QAccessibleInterface* cell = CellIface(column, row);
      EXPECT_EQ(cell->text(QAccessible::Name), names[colour]) << column << "," << row;
      EXPECT_EQ(cell->tableCellInterface()->rowIndex(), row - 1);
      EXPECT_EQ(cell->tableCellInterface()->columnIndex(), column - 1);
      // Children run row by row: column 3 of row 2 is child (2 - 1) * 15 + 3 - 1 = 17. Both
      // directions of the mapping must agree.
      EXPECT_EQ(board->child((row - 1) * 15 + column - 1), cell);
      EXPECT_EQ(board->indexOfChild(cell), (row - 1) * 15 + column - 1);
    }
  for (int colour = 0; colour < 6; ++colour) EXPECT_GT(seen[colour], 0) << "colour " << colour;
}

TEST_F(AccessibilityTest, TheHighlightedGroupIsSelectedAndDescribed) {
  fx_.StartGame(kBoard);
  Key(Qt::Key_Up);  // the cursor shows on (1, 10), in the group of seven
  // A cell other than the cursor's own, to show that the whole group is selected. The group has 2
  // boxes in row 8, 2 in row 9 and 3 in row 10.
  QAccessibleInterface* inGroup = CellIface(2, 9);
  EXPECT_TRUE(inGroup->state().selected);
  EXPECT_EQ(inGroup->text(QAccessible::Description), "group of 7, 25 points");
  EXPECT_EQ(Table()->selectedCellCount(), 7);
  // Column 4 of the bottom row is a yellow box right beside the group's last red one.
  QAccessibleInterface* outside = CellIface(4, 10);
  EXPECT_FALSE(outside->state().selected);
  EXPECT_EQ(outside->text(QAccessible::Description), "");
  EXPECT_EQ(CellIface(15, 1)->text(QAccessible::Name), "empty");
  EXPECT_EQ(Field("Bonus")->text(QAccessible::Name), "Bonus: 25");

  for (int i = 0; i < 3; ++i) Key(Qt::Key_Up);  // (1, 7): the blue pair
  EXPECT_EQ(CellIface(2, 7)->text(QAccessible::Description), "group of 2, 0 points");
  // This cell was selected before the cursor moved on, so the old group must have let go.
  EXPECT_FALSE(CellIface(2, 9)->state().selected);
}

TEST_F(AccessibilityTest, FocusFollowsTheCursorWhileAScreenReaderListens) {
  fx_.StartGame(kBoard);
  EXPECT_EQ(window_->focusChild(), nullptr) << "no cursor before the first arrow key";
  ScreenReaderListens(true);
  // Each key is paired with the cell, as column and row, where the cursor should then be. The
  // cells all lie in the red group, so the name heard is the same at each step.
  const std::vector<std::pair<int, std::array<int, 2>>> steps = {
      {Qt::Key_Up, {1, 10}},  // the first arrow shows the cursor where it is
      {Qt::Key_Right, {2, 10}}, {Qt::Key_Up, {2, 9}},
      {Qt::Key_Left, {1, 9}},   {Qt::Key_Down, {1, 10}},
  };
  for (const auto& [key, at] : steps) {
    // Cleared before each key, so the last event in the list belongs to this step.
    events_.clear();
    Key(key);
    QAccessibleInterface* cell = CellIface(at[0], at[1]);
    EXPECT_EQ(window_->focusChild(), cell) << at[0] << "," << at[1];
    EXPECT_TRUE(cell->state().focused);
    const std::vector<Heard> ours = Ours();
    ASSERT_FALSE(ours.empty());
    // Focus has to come last, after any news about the fields, so that the cell is what the reader
    // ends on.
    EXPECT_EQ(ours.back().type, QAccessible::Focus);
    EXPECT_EQ(ours.back().iface, cell);
    EXPECT_EQ(ours.back().name, "red dot");
  }
  events_.clear();
  Key(Qt::Key_Down);  // against the bottom wall: nothing new to say
  EXPECT_TRUE(Ours().empty());
}

TEST_F(AccessibilityTest, AMoveAnnouncesTheScoreAndTheCellUnderTheCursorAnew) {
  fx_.StartGame(kBoard);
  ScreenReaderListens(true);
  Key(Qt::Key_Up);
  // An id is kept instead of the pointer, because a new object could be given the address of a
  // freed one.
  const QAccessible::Id before = QAccessible::uniqueId(window_->focusChild());
  events_.clear();
  // Column 1 holds a blue box in row 7 above three reds, so the blue drops to row 10 under the
  // cursor. Its twin in column 2 drops beside it, which makes the pair described at the end.
  Key(Qt::Key_Space);  // takes the seven reds: the column's blues fall to the bottom

  const std::vector<Heard> ours = Ours();
  // Stops the test when too little was heard, since ours.back() needs a list that is not empty.
  ASSERT_GE(ours.size(), 5u);
  QAccessibleInterface* after = window_->focusChild();
  EXPECT_NE(QAccessible::uniqueId(after), before) << "a new object, so the screen reader reads it";
  EXPECT_EQ(after, CellIface(1, 10));
  std::vector<std::pair<QAccessible::Event, QString>> got;
  for (const Heard& h : ours) got.emplace_back(h.type, h.name);
  // A field reports a new name and a new value, as its figure is part of both. The bonus falls to
  // 0 because the pair now under the cursor is worth nothing, and the focus follows the figures.
  const std::vector<std::pair<QAccessible::Event, QString>> want = {
      {QAccessible::NameChanged, "Score: 25"}, {QAccessible::ValueChanged, "Score: 25"},
      {QAccessible::NameChanged, "Bonus: 0"},  {QAccessible::ValueChanged, "Bonus: 0"},
      {QAccessible::Focus, "blue ring"},
  };
  EXPECT_EQ(got, want);
  EXPECT_EQ(ours.back().description, "group of 2, 0 points");
}

TEST_F(AccessibilityTest, TheLastMoveSaysGameOverWithTheFinalScore) {
  // The three reds form one group. Taking them leaves a single green box, which has no partner, so
  // the game ends.
  fx_.StartGame({
      "...............",
      "...............",
      "...............",
      "...............",
      "...............",
      "...............",
      "...............",
      "...............",
      "0..............",
      "001............",
  });
  ScreenReaderListens(true);
  Key(Qt::Key_Up);
  events_.clear();
  Key(Qt::Key_Space);
  ASSERT_TRUE(fx_.game.GameOver());
  // The score is read from the game, so the test fixes the wording and not the points.
  const QString status = QString("GAME OVER, final score %1").arg(fx_.game.Score());
  EXPECT_EQ(window_->text(QAccessible::Description), status);
  bool toldWindow = false;
  for (const Heard& h : Ours())
    toldWindow =
        toldWindow || (h.type == QAccessible::DescriptionChanged && h.description == status);
  EXPECT_TRUE(toldWindow);
  // The focused cell carries the same status as the window, so a reader that follows the focus
  // gets it too.
  EXPECT_EQ(window_->focusChild()->text(QAccessible::Description), status);
}

TEST_F(AccessibilityTest, AButtonsPressActionRunsItsCommandFromTheEventLoop) {
  // Help must be available both to the platform double and to the form, which keeps a flag of its
  // own.
  fx_.platform.helpAvailable = true;
  FormTestAccess::SetHelpAvailable(fx_.form(), true);
  struct Case {
    const char* button;
    // Tells whether the command has taken effect. It is asked twice, before and after the event
    // loop has run.
    std::function<bool()> done;
  };
  // Close stands last because it leaves the form hidden.
  const std::vector<Case> cases = {
      {"New game", [&] { return !fx_.form().View().SplashShown && !fx_.game.GameOver(); }},
      {"Options", [&] { return std::count(fx_.log.begin(), fx_.log.end(), "ShowOptions") == 1; }},
      {"Records", [&] { return std::count(fx_.log.begin(), fx_.log.end(), "ShowRecords") == 1; }},
      {"Help",
       [&] {
         return std::any_of(fx_.log.begin(), fx_.log.end(), [](const std::string& s) {
           return s.find("help.html") != std::string::npos;
         });
       }},
      {"Close", [&] { return !fx_.form().isVisible(); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.button);
    QAccessibleInterface* button = nullptr;
    for (int i = 0; i < window_->childCount(); ++i)
      if (window_->child(i)->text(QAccessible::Name) == c.button) button = window_->child(i);
    ASSERT_NE(button, nullptr);
    button->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_FALSE(c.done()) << "the screen reader's call returns before the command runs";
    // Runs the command that the press action left waiting in the event queue.
    QCoreApplication::processEvents();
    EXPECT_TRUE(c.done());
  }
}

// Every control of every dialog has a name; a field is named by the label
// beside it, tied to it as its buddy, or by its group box.
TEST(DialogAccessibility, EveryControlHasANameAndFieldsTheirLabels) {
  Settings settings;
  Random random;
  NullView view;
  Game game(settings, random, view);
  // Declared before the dialogs, so it is destroyed after them. A parent that went first would
  // delete children that live on the stack.
  QWidget main;
  TOptions options(settings, game, {}, &main);
  Trecords records(settings, {}, &main);
  Tenter enter(settings, random, records, &main);
  BoardNumberDialog number(123, "easy", false, &main);
  const std::vector<std::pair<QWidget*, QString>> fields = {
      {options.difficult, "Difficulty"},
      {records.difficult, "Difficulty"},
      {enter.winner, "Your name"},  // no label beside it
      {number.Field, "Board number:"},
  };
  for (const auto& [field, name] : fields) {
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(field);
    EXPECT_EQ(iface->text(QAccessible::Name), name);
    // The name field has no label beside it, so it must have a name but need not have a label
    // relation.
    if (field != enter.winner) {
      EXPECT_FALSE(iface->relations(QAccessible::Label).isEmpty()) << name.toStdString();
    }
  }
  for (QWidget* dialog : std::vector<QWidget*>{&options, &records, &enter, &number}) {
    QAccessibleInterface* top = QAccessible::queryAccessibleInterface(dialog);
    SCOPED_TRACE(top->text(QAccessible::Name).toStdString());
    EXPECT_FALSE(top->text(QAccessible::Name).isEmpty());
    // Walks the dialog's tree with a stack of its own instead of recursion, so controls nested in
    // group boxes are reached too.
    std::vector<QAccessibleInterface*> todo{top};
    while (!todo.empty()) {
      QAccessibleInterface* iface = todo.back();
      todo.pop_back();
      for (int i = 0; i < iface->childCount(); ++i) todo.push_back(iface->child(i));
      const QAccessible::Role role = iface->role();
      // Only roles a user operates are checked; containers and plain texts may go without a name.
      if (role == QAccessible::Button || role == QAccessible::CheckBox ||
          role == QAccessible::ComboBox || role == QAccessible::EditableText) {
        EXPECT_FALSE(iface->text(QAccessible::Name).isEmpty())
            << iface->object()->objectName().toStdString();
      }
    }
  }
}

}  // namespace
}  // namespace quorvale::test
