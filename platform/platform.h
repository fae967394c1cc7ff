#pragma once
// What the game asks of the desktop: message boxes, the help page, where the
// pointer is, and sleeping. The window talks to one Platform; production uses
// QtPlatform, tests a recorder that answers question boxes without a modal loop.
#include <QString>

class QWidget;

namespace quorvale {

class Platform {
 public:
  enum class Icon { None, Error, Question };

  virtual ~Platform() = default;
  // A message box with an OK button. owner nullptr: a box of its own.
  virtual void ShowMessage(const QString& text, const QString& caption, Icon icon,
                           QWidget* owner) = 0;
  // A question with Yes and No buttons; true only for Yes.
  virtual bool AskYesNo(const QString& text, const QString& caption, QWidget* owner) = 0;
  // Whether the desktop can open a local HTML file; decides whether help
  // works and whether the sound is started at all.
  virtual bool HelpAvailable() = 0;
  // Opens a local file with the desktop's program for it; failures are ignored.
  virtual void OpenLocalFile(const QString& absolutePath) = 0;
  // Whether the pointer is over the visible, unmasked part of window.
  virtual bool PointerOverWindow(const QWidget& window) = 0;
  virtual void Sleep(int ms) = 0;
};

class QtPlatform : public Platform {
 public:
  void ShowMessage(const QString& text, const QString& caption, Icon icon,
                   QWidget* owner) override;
  bool AskYesNo(const QString& text, const QString& caption, QWidget* owner) override;
  bool HelpAvailable() override;
  void OpenLocalFile(const QString& absolutePath) override;
  bool PointerOverWindow(const QWidget& window) override;
  void Sleep(int ms) override;
};

}  // namespace quorvale
