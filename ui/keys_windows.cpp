// SPDX-FileCopyrightText: 2026 The Quorvale developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/keys_windows.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeySequenceEdit>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "settings/save_notices.h"
#include "ui/game_form.h"
#include "ui/player_keys.h"

namespace quorvale {

namespace {

// Builds the two windows that show the commands and their keys, and ties the stored preferences to
// the main form. Both windows fill a tree through FillList, whose rows carry command ids; the Keys
// dialog turns the current cell into an id and a slot, hands the change to KeyMap or ButtonMap,
// shows the answer in its message line and fills the tree again. The shortcuts window writes its
// controls to the store, then calls back so that the form follows. WirePlayerPreferences installs
// callbacks that refer to the form, the maps and the store, so these must outlive their use.
QString GroupName(CommandGroup group) {
  switch (group) {
    case CommandGroup::Play: return QCoreApplication::translate("Keys", "Play");
    case CommandGroup::Game: return QCoreApplication::translate("Keys", "Game");
    case CommandGroup::Windows: return QCoreApplication::translate("Keys", "Windows");
  }
  return {};
}

QString KeyName(const QList<QKeySequence>& keys, int slot) {
  return slot < keys.size() ? keys[slot].toString(QKeySequence::NativeText) : QString();
}

// The command's id sits under this role in column 0 of its row. Rows are found by it and not by
// the shown name, which is translated.
constexpr int kIdRole = Qt::UserRole;

void FitColumns(QTreeWidget& list) {
  for (int c = 0; c < list.columnCount(); ++c) list.resizeColumnToContents(c);
}

// The list of `map`'s commands under their groups' headings; each command's
// row carries its id. `columns` says what a row shows after the name.
void FillList(QTreeWidget& list, const KeyMap& map,
              const std::function<void(QTreeWidgetItem&, const QList<QKeySequence>&)>& columns) {
  // Deletes the rows, the current one included, so a caller that wants to keep the choice must
  // note its id beforehand, as KeysDialog::Fill does.
  list.clear();
  for (const CommandGroup group : {CommandGroup::Play, CommandGroup::Game, CommandGroup::Windows}) {
    auto* heading = new QTreeWidgetItem(&list, {GroupName(group)});
    // Enabled but not selectable. A heading has no id either, so ChosenId is empty while one is
    // current and the dialog asks for a command.
    heading->setFlags(Qt::ItemIsEnabled);
    for (const CommandKeys& command : map.Commands()) {
      if (command.group != group) continue;
      auto* row = new QTreeWidgetItem(heading, {command.name});
      // Set before columns runs, because ButtonText looks the command up through the row's id.
      row->setData(0, kIdRole, command.id);
      columns(*row, map.Keys(command.id));
    }
  }
  // New headings start folded, so they are opened before the widths are measured; the command rows
  // would otherwise not count.
  list.expandAll();
  FitColumns(list);
}

QTreeWidgetItem* RowOf(QTreeWidget& list, const QString& id) {
  for (int g = 0; g < list.topLevelItemCount(); ++g) {
    QTreeWidgetItem* heading = list.topLevelItem(g);
    for (int r = 0; r < heading->childCount(); ++r)
      if (heading->child(r)->data(0, kIdRole).toString() == id) return heading->child(r);
  }
  return nullptr;
}

std::optional<Command> CommandOfId(const QString& id) {
  for (const CommandInfo& info : CommandTable())
    if (id == QLatin1String(info.id)) return info.command;
  return std::nullopt;
}

// The gamepad button of the command on `row`, as the player reads it; empty for none.
QString ButtonText(const ButtonMap& buttons, const QTreeWidgetItem& row) {
  const std::optional<Command> command = CommandOfId(row.data(0, kIdRole).toString());
  if (!command) return {};
  const std::optional<PadInput> input = buttons.InputOf(*command);
  return input ? PadInputName(*input) : QString();
}

// The gamepad buttons to choose from, never narrower than its longest name:
// a combo box keeps the smallest size it measured at its first font, which
// the zoom's larger one would cut.
class ButtonChoice : public QComboBox {
 public:
  using QComboBox::QComboBox;
  QSize minimumSizeHint() const override { return sizeHint(); }
};

QString ButtonHeading() { return QCoreApplication::translate("Keys", "Gamepad button"); }

// 0 %, 10 % ... 100 %, each item holding its percent.
QComboBox* VolumeList(int percent, const QString& name, QWidget* parent) {
  auto* list = new QComboBox(parent);
  for (int v = 0; v <= kFullVolume; v += kVolumeStep)
    list->addItem(QCoreApplication::translate("Keys", "%1%").arg(v), v);
  // findData gives the item whose data is percent: with steps of 10, 30 is item 3. A value not in
  // the list gives -1, which becomes item 0, so the box has a choice and Store finds a number to
  // read.
  list->setCurrentIndex(std::max(0, list->findData(percent)));
  list->setAccessibleName(name);
  return list;
}

QPushButton* Button(const QString& text, QWidget* parent) {
  auto* button = new QPushButton(text, parent);
  // A screen reader should not read out the shortcut mark or the dots: "Keys…" becomes "Keys". The
  // copy is needed because remove changes the string it is called on.
  button->setAccessibleName(QString(text).remove(u'&').remove(u'…'));
  return button;
}

}  // namespace

QString KeysText(const QList<QKeySequence>& keys) {
  if (keys.isEmpty()) return QCoreApplication::translate("Keys", "none");
  QStringList names;
  for (const QKeySequence& key : keys) names << key.toString(QKeySequence::NativeText);
  return names.join(QStringLiteral(", "));
}

// ---- the shortcuts window ------------------------------------------------------

ShortcutsWindow::ShortcutsWindow(KeyMap& map, PreferencesStore& store,
                                 std::function<void()> openKeys,
                                 std::function<void()> preferencesChanged, QWidget* parent,
                                 ButtonMap* padButtons)
    : QDialog(parent),
      map_(map),
      buttons_(padButtons),
      store_(store),
      preferencesChanged_(std::move(preferencesChanged)) {
  setWindowTitle(QCoreApplication::translate("Keys", "Keyboard shortcuts"));
  setAccessibleName(windowTitle());
  list_ = new QTreeWidget(this);
  list_->setColumnCount(2);
  list_->setHeaderLabels({QCoreApplication::translate("Keys", "Command"),
                          QCoreApplication::translate("Keys", "Keys")});
  list_->setAccessibleName(QCoreApplication::translate("Keys", "Commands and their keys"));
  list_->setMinimumSize(360, 320);

  speed_ = new QComboBox(this);
  // The order must be that of AnimationSpeed: the enum's value is cast to an index here, and the
  // index back to the enum in Store.
  speed_->addItems({QCoreApplication::translate("Keys", "Slow"),
                    QCoreApplication::translate("Keys", "Normal"),
                    QCoreApplication::translate("Keys", "Fast")});
  speed_->setCurrentIndex(static_cast<int>(store_.Values().Speed));
  speed_->setAccessibleName(QCoreApplication::translate("Keys", "Animation speed"));
  contrast_ = new QCheckBox(QCoreApplication::translate("Keys", "More contrast"), this);
  contrast_->setAccessibleName(QCoreApplication::translate("Keys", "More contrast"));
  contrast_->setChecked(store_.Values().HighContrast);
  keepSound_ = new QCheckBox(QCoreApplication::translate("Keys", "Keep the sound settings"), this);
  keepSound_->setAccessibleName(QCoreApplication::translate("Keys", "Keep the sound settings"));
  keepSound_->setChecked(store_.Values().KeepSound);
  effectsVolume_ = VolumeList(store_.Values().EffectsVolume,
                              QCoreApplication::translate("Keys", "Effects volume"), this);
  backgroundVolume_ = VolumeList(store_.Values().BackgroundVolume,
                                 QCoreApplication::translate("Keys", "Background volume"), this);
  keys_ = Button(QCoreApplication::translate("Keys", "Keys…"), this);
  message_ = new QLabel(this);
  message_->setWordWrap(true);
  message_->setAccessibleName(QCoreApplication::translate("Keys", "Message"));

  auto* form = new QFormLayout;
  auto* speedLabel = new QLabel(QCoreApplication::translate("Keys", "Animation speed:"), this);
  speedLabel->setBuddy(speed_);
  form->addRow(speedLabel, speed_);
  form->addRow(contrast_);
  form->addRow(keepSound_);
  auto* effectsLabel = new QLabel(QCoreApplication::translate("Keys", "Effects volume:"), this);
  effectsLabel->setBuddy(effectsVolume_);
  form->addRow(effectsLabel, effectsVolume_);
  auto* backgroundLabel =
      new QLabel(QCoreApplication::translate("Keys", "Background volume:"), this);
  backgroundLabel->setBuddy(backgroundVolume_);
  form->addRow(backgroundLabel, backgroundVolume_);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
  buttons->button(QDialogButtonBox::Close)->setText(QCoreApplication::translate("Keys", "Close"));
  buttons->button(QDialogButtonBox::Close)
      ->setAccessibleName(QCoreApplication::translate("Keys", "Close"));
  buttons->addButton(keys_, QDialogButtonBox::ActionRole);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(list_);
  layout->addLayout(form);
  layout->addWidget(message_);
  layout->addWidget(buttons);

  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  connect(keys_, &QPushButton::clicked, this, [this, openKeys = std::move(openKeys)] {
    if (openKeys) openKeys();
    Fill();
  });
  // Connected after the controls got their stored values; earlier, setting those would itself have
  // run Store, with some controls not yet made.
  connect(speed_, &QComboBox::currentIndexChanged, this, [this] { Store(); });
  connect(contrast_, &QCheckBox::toggled, this, [this] { Store(); });
  connect(keepSound_, &QCheckBox::toggled, this, [this] { Store(); });
  connect(effectsVolume_, &QComboBox::currentIndexChanged, this, [this] { Store(); });
  connect(backgroundVolume_, &QComboBox::currentIndexChanged, this, [this] { Store(); });
  connect(&map_, &KeyMap::KeysChanged, this, [this] { Fill(); });
  if (buttons_ != nullptr) {
    connect(buttons_, &ButtonMap::ButtonsChanged, this, [this] { Fill(); });
    connect(buttons_, &ButtonMap::ShownChanged, this, [this] { Fill(); });
  }
  Fill();
}

void ShortcutsWindow::Fill() {
  const bool buttons = buttons_ != nullptr && buttons_->Shown();
  QStringList headings = {QCoreApplication::translate("Keys", "Command"),
                          QCoreApplication::translate("Keys", "Keys")};
  if (buttons) headings << ButtonHeading();
  // setHeaderLabels adds columns but does not take any away, so the count is set first to drop the
  // third one when the buttons are no longer shown.
  list_->setColumnCount(static_cast<int>(headings.size()));
  list_->setHeaderLabels(headings);
  FillList(*list_, map_, [this, buttons](QTreeWidgetItem& row, const QList<QKeySequence>& keys) {
    row.setText(1, KeysText(keys));
    if (buttons) row.setText(2, ButtonText(*buttons_, row));
  });
}

void ShortcutsWindow::showEvent(QShowEvent* event) {
  // Fill measured the columns when the rows were made; the font may have changed before the window
  // is shown.
  FitColumns(*list_);
  QDialog::showEvent(event);
}

void ShortcutsWindow::Store() {
  // Altered in place, all five settings from the controls whichever one changed. The form is told
  // below even when the save fails, so the choice holds for this run, and a later save that works
  // clears the message.
  Preferences& p = store_.Values();
  p.Speed = static_cast<AnimationSpeed>(speed_->currentIndex());
  p.HighContrast = contrast_->isChecked();
  p.KeepSound = keepSound_->isChecked();
  p.EffectsVolume = effectsVolume_->currentData().toInt();
  p.BackgroundVolume = backgroundVolume_->currentData().toInt();
  message_->setText(store_.Save() ? QString()
                                  : ChangeMessage({KeyMap::Change::Outcome::SaveFailed, {}, {}}));
  if (preferencesChanged_) preferencesChanged_();
}

// ---- the Keys dialog ----------------------------------------------------------------

KeysDialog::KeysDialog(KeyMap& map, QWidget* parent, ButtonMap* padButtons)
    : QDialog(parent), map_(map), buttons_(padButtons) {
  setWindowTitle(QCoreApplication::translate("Keys", "Keys"));
  setAccessibleName(windowTitle());
  list_ = new QTreeWidget(this);
  // Column 0 is the name, 1 and 2 are key slots 0 and 1; Choose and ChosenSlot count on that.
  // ShowButtons may add column 3 for the gamepad.
  list_->setColumnCount(3);
  list_->setHeaderLabels({QCoreApplication::translate("Keys", "Command"),
                          QCoreApplication::translate("Keys", "First key"),
                          QCoreApplication::translate("Keys", "Second key")});
  list_->setAccessibleName(QCoreApplication::translate("Keys", "Commands and their keys"));
  // Single cells are chosen, not rows, since the column says which of the two keys is meant.
  list_->setSelectionBehavior(QAbstractItemView::SelectItems);
  list_->setMinimumSize(420, 320);
  edit_ = new QKeySequenceEdit(this);
  edit_->setAccessibleName(QCoreApplication::translate("Keys", "New key"));
  message_ = new QLabel(this);
  message_->setWordWrap(true);
  message_->setAccessibleName(QCoreApplication::translate("Keys", "Message"));

  auto* newKey = new QLabel(QCoreApplication::translate("Keys", "New key:"), this);
  newKey->setBuddy(edit_);
  auto* keyRow = new QHBoxLayout;
  keyRow->addWidget(newKey);
  keyRow->addWidget(edit_, 1);
  QPushButton* set = Button(QCoreApplication::translate("Keys", "Change"), this);
  QPushButton* add = Button(QCoreApplication::translate("Keys", "Add"), this);
  QPushButton* clear = Button(QCoreApplication::translate("Keys", "Clear"), this);
  QPushButton* restore = Button(QCoreApplication::translate("Keys", "Restore defaults"), this);
  QPushButton* close = Button(QCoreApplication::translate("Keys", "Close"), this);
  auto* buttons = new QHBoxLayout;
  for (QPushButton* b : {set, add, clear, restore}) buttons->addWidget(b);
  buttons->addStretch(1);
  buttons->addWidget(close);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(list_);
  layout->addLayout(keyRow);
  layout->addWidget(message_);
  layout->addLayout(buttons);

  if (buttons_ != nullptr) {
    // A controller may be connected while the dialog is open. ShowButtons goes first because it
    // makes the column that Fill writes the button names into.
    connect(buttons_, &ButtonMap::ShownChanged, this, [this] {
      ShowButtons();
      Fill();
    });
  }
  ShowButtons();
  connect(set, &QPushButton::clicked, this, &KeysDialog::SetChosen);
  connect(add, &QPushButton::clicked, this, &KeysDialog::AddToChosen);
  connect(clear, &QPushButton::clicked, this, &KeysDialog::ClearChosen);
  connect(restore, &QPushButton::clicked, this, &KeysDialog::Restore);
  // A change takes effect at its own button's click, so closing has nothing to apply or undo.
  connect(close, &QPushButton::clicked, this, &QDialog::accept);
  Fill();
}

void KeysDialog::ShowButtons() {
  // Runs again when ShownChanged comes: the headings are set each time, while the row below is
  // made once, with button_ as the sign that it exists.
  const bool shown = buttons_ != nullptr && buttons_->Shown();
  // The gamepad's row is made once a controller has been connected: a
  // player without one has the dialog as it always was.
  if (shown && button_ == nullptr) {
    // Straight in the dialog's layout: a font change (the zoom) reaches it at once.
    button_ = new ButtonChoice(this);
    button_->setAccessibleName(QCoreApplication::translate("Keys", "New gamepad button"));
    button_->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    // The item shows the name for the player and carries the text from PadInputText, which
    // SetChosenButton reads back, so the choice does not hang on the shown name.
    for (const PadInput& input : PadInputs())
      button_->addItem(PadInputName(input), QString::fromStdString(PadInputText(input)));
    auto* label = new QLabel(QCoreApplication::translate("Keys", "New gamepad button:"), this);
    label->setBuddy(button_);
    QPushButton* set = Button(QCoreApplication::translate("Keys", "Change button"), this);
    QPushButton* clear = Button(QCoreApplication::translate("Keys", "Clear button"), this);
    auto* line = new QHBoxLayout;
    line->addWidget(label);
    line->addWidget(button_, 1);
    line->addWidget(set);
    line->addWidget(clear);
    // Below the key's row, above the message.
    static_cast<QVBoxLayout*>(layout())->insertLayout(2, line);
    connect(set, &QPushButton::clicked, this, &KeysDialog::SetChosenButton);
    connect(clear, &QPushButton::clicked, this, &KeysDialog::ClearChosenButton);
  }
  QStringList headings = {QCoreApplication::translate("Keys", "Command"),
                          QCoreApplication::translate("Keys", "First key"),
                          QCoreApplication::translate("Keys", "Second key")};
  if (shown) headings << ButtonHeading();
  list_->setColumnCount(static_cast<int>(headings.size()));
  list_->setHeaderLabels(headings);
}

void KeysDialog::Fill() {
  // Taken before FillList deletes the rows; below, the same command's new row becomes current
  // again, so that several changes can be made to it one after another.
  const QString id = ChosenId();
  const int slot = ChosenSlot();
  const bool buttons = buttons_ != nullptr && buttons_->Shown();
  FillList(*list_, map_, [this, buttons](QTreeWidgetItem& row, const QList<QKeySequence>& keys) {
    row.setText(1, KeyName(keys, 0));
    row.setText(2, KeyName(keys, 1));
    if (buttons) row.setText(3, ButtonText(*buttons_, row));
  });
  if (!id.isEmpty()) Choose(id, slot);
}

void KeysDialog::showEvent(QShowEvent* event) {
  FitColumns(*list_);
  QDialog::showEvent(event);
}

void KeysDialog::Choose(const QString& id, int slot) {
  if (QTreeWidgetItem* row = RowOf(*list_, id)) list_->setCurrentItem(row, 1 + (slot == 1 ? 1 : 0));
}

QString KeysDialog::ChosenId() const {
  const QTreeWidgetItem* row = list_->currentItem();
  return row ? row->data(0, kIdRole).toString() : QString();
}

// From the name or the gamepad column the first key is meant: columns 0, 1 and 3 give slot 0,
// column 2 gives slot 1. A gamepad cell that was current therefore comes back from Fill as the
// first key's cell.
int KeysDialog::ChosenSlot() const { return list_->currentColumn() == 2 ? 1 : 0; }

QKeySequence KeysDialog::Key() const {
  const QKeySequence typed = edit_->keySequence();
  // The field can record several strokes; the first of them is taken, so Ctrl+K, Ctrl+C gives
  // Ctrl+K. An empty field must not reach typed[0]; it goes on as an empty key, which KeyMap
  // answers with NoKey.
  return typed.isEmpty() ? QKeySequence() : QKeySequence(typed[0]);
}

void KeysDialog::Tell(const KeyMap::Change& change, const QString& done) {
  // An empty message means the change went through, and done is shown. The list is filled either
  // way: after a failed save the new key is in force and must show.
  const QString refused = ChangeMessage(change);
  message_->setText(refused.isEmpty() ? done : refused);
  Fill();
}

void KeysDialog::SetChosen() {
  const QString id = ChosenId();
  if (id.isEmpty())
    return message_->setText(
        QCoreApplication::translate("Keys", "Choose a command in the list first."));
  // With the second cell of a one-key command chosen, slot 1 lies past its last key, and SetKey
  // adds the key there.
  Tell(map_.SetKey(id, ChosenSlot(), Key()), QCoreApplication::translate("Keys", "Key changed."));
}

void KeysDialog::AddToChosen() {
  const QString id = ChosenId();
  if (id.isEmpty())
    return message_->setText(
        QCoreApplication::translate("Keys", "Choose a command in the list first."));
  Tell(map_.AddKey(id, Key()), QCoreApplication::translate("Keys", "Key added."));
}

void KeysDialog::ClearChosen() {
  const QString id = ChosenId();
  if (id.isEmpty())
    return message_->setText(
        QCoreApplication::translate("Keys", "Choose a command in the list first."));
  // On a blank cell the slot is past the last key, and the map answers NoKey with nothing changed.
  // Clearing the first of two keys moves the second into its place.
  Tell(map_.ClearKey(id, ChosenSlot()), QCoreApplication::translate("Keys", "Key cleared."));
}

void KeysDialog::Restore() {
  const KeyMap::Change keys = map_.RestoreDefaults();
  // Gamepad buttons go back only while they are shown, so a player who cannot see them does not
  // lose changes to them unasked.
  if (buttons_ != nullptr && buttons_->Shown()) {
    const QString refused = ButtonChangeMessage(buttons_->RestoreDefaults());
    // One line has room for one message: trouble with the keys comes first, through Tell, and
    // trouble with the buttons shows when the keys went well.
    if (!refused.isEmpty() && keys.outcome == KeyMap::Change::Outcome::Done) {
      message_->setText(refused);
      Fill();
      return;
    }
  }
  Tell(keys, QCoreApplication::translate("Keys", "The game's own keys are back."));
}

void KeysDialog::SetChosenButton() {
  const std::optional<Command> command = CommandOfId(ChosenId());
  // button_ is made only when buttons_ is there, so this test covers the use of buttons_ below as
  // well.
  if (!command || button_ == nullptr)
    return message_->setText(
        QCoreApplication::translate("Keys", "Choose a command in the list first."));
  const std::optional<PadInput> input =
      PadInputFromText(button_->currentData().toString().toStdString());
  if (!input) return;
  const QString refused = ButtonChangeMessage(buttons_->Set(*command, *input));
  message_->setText(refused.isEmpty() ? QCoreApplication::translate("Keys", "Button changed.")
                                      : refused);
  Fill();
}

void KeysDialog::ClearChosenButton() {
  const std::optional<Command> command = CommandOfId(ChosenId());
  if (!command || buttons_ == nullptr)
    return message_->setText(
        QCoreApplication::translate("Keys", "Choose a command in the list first."));
  const QString refused = ButtonChangeMessage(buttons_->Clear(*command));
  message_->setText(refused.isEmpty() ? QCoreApplication::translate("Keys", "Button cleared.")
                                      : refused);
  Fill();
}

namespace {

// The volumes to the sound; full volume is the sound's own, never set.
void ApplyVolumes(TGameForm& form, const Preferences& p, bool evenFull) {
  // With evenFull false and both volumes full there is no call. One volume below full sends both:
  // 100 and 40 go out as 100, 40. evenFull is for later changes, when going from 40 back to 100
  // has to reach the sound as well.
  if (evenFull || p.EffectsVolume != kFullVolume || p.BackgroundVolume != kFullVolume)
    form.Services().sound.SetVolumes(p.EffectsVolume, p.BackgroundVolume);
}

// The sound boxes into the preferences file, when the player keeps them and
// they changed.
void KeepSoundBoxes(TGameForm& form, PreferencesStore& store) {
  if (!KeepSoundOf(store.Values(), form.settings)) return;
  const bool saved = store.Save();
  if (SaveNotices* notices = form.Services().notices)
    notices->Saved(store.Path(), saved ? 0 : store.SaveError());
}

}  // namespace

void FollowPreferences(TGameForm& form, PreferencesStore& store) {
  // Run after a change in the shortcuts window. The animation speed is not applied here, because
  // motionPause reads it from the store at each call and so follows by itself.
  form.SetHighContrast(store.Values().HighContrast);
  ApplyVolumes(form, store.Values(), true);
  // Ticked now: the boxes as they are now are the ones kept.
  KeepSoundBoxes(form, store);
}

void WirePlayerPreferences(TGameForm& form, KeyMap& map, PreferencesStore& store,
                           ButtonMap* buttons) {
  // To be run once for a form: a second run would wrap saveSettings around the wrapper and do the
  // sound boxes twice.
  form.SetHighContrast(store.Values().HighContrast);
  ApplyVolumes(form, store.Values(), false);
  // config.cfg is saved after Options and as the window closes: the sound
  // boxes, kept beside it, follow.
  form.Services().saveSettings = [&form, &store, save = std::move(form.Services().saveSettings)](
                                     const Settings& settings, int32_t left, int32_t top) {
    if (save) save(settings, left, top);
    KeepSoundBoxes(form, store);
  };
  form.Services().motionPause = [&store](int ms) {
    return MotionPauseMs(store.Values().Speed, ms);
  };
  Commands& commands = form.Actions();
  FollowKeyMap(map, commands);
  // The size the player chose last time, and each change kept at once.
  form.SetZoom(store.Values().ZoomPercent);
  // Set after SetZoom above, so that putting the stored size back does not come through here and
  // write the file.
  commands.ZoomChanged = [&form, &store](int percent) {
    store.Values().ZoomPercent = percent;
    const bool saved = store.Save();
    if (SaveNotices* notices = form.Services().notices)
      notices->Saved(store.Path(), saved ? 0 : store.SaveError());
  };
  commands.ShowKeys = [&form, &map, buttons] {
    KeysDialog dialog(map, &form, buttons);
    dialog.exec();
  };
  commands.ShowShortcuts = [&form, &map, &store, buttons] {
    // The Keys dialog is to open over the shortcuts window, which does not exist yet when its
    // callback is made. The callback therefore holds this variable by reference and reads it at
    // the click, after the assignment below and while exec keeps both alive.
    ShortcutsWindow* shown = nullptr;
    ShortcutsWindow window(
        map, store,
        [&map, &shown, buttons] {
          KeysDialog dialog(map, shown, buttons);
          dialog.exec();
        },
        [&form, &store] { FollowPreferences(form, store); }, &form, buttons);
    shown = &window;
    window.exec();
  };
}

}  // namespace quorvale
