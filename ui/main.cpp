// Program start: the application, the one game state, the sound, and the
// main window GameForm, alive until the message loop ends.
#include <QApplication>

#include "game/game.h"
#include "game/random.h"
#include "platform/platform.h"
#include "settings/settings.h"
#include "settings/settings_file.h"
#include "sound/fp_environment.h"
#include "sound/mymusic.h"
#include "sound/sdl_sound_library.h"
#include "ui/game_form.h"

namespace {

class ModuleSound : public quorvale::SoundControl {
 public:
  explicit ModuleSound(quorvale::SoundModule& module) : module_(module) {}
  void InitSound() override { module_.InitSound(); }
  void PlayEffect(int effect) override { module_.PlayEffect(effect); }
  void StartBackgroundSound() override { module_.StartBackgroundSound(); }
  void StopBackgroundSound() override { module_.StopBackgroundSound(); }
  void ShutdownSound() override { module_.ShutdownSound(); }

 private:
  quorvale::SoundModule& module_;
};

}  // namespace

int main(int argc, char** argv) {
  using namespace quorvale;
  // Floating-point faults stay masked for the whole run, the mixer's included.
  FloatingPointEnvironment fpEnvironment;

  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Quorvale"));
  QApplication::setApplicationDisplayName(QStringLiteral("Quorvale"));

  Settings settings;
  Random random;
  NullView noView;
  Game game(settings, random, noView);
  QtPlatform platform;

  SdlSoundLibrary soundLibrary;
  SoundModule soundModule(soundLibrary, [&platform](const std::string& text,
                                                    const std::string& caption, bool errorIcon) {
    platform.ShowMessage(QString::fromStdString(text), QString::fromStdString(caption),
                         errorIcon ? Platform::Icon::Error : Platform::Icon::None, nullptr);
  });
  ModuleSound sound(soundModule);
  Dialogs dialogs;

  int result = 0;
  {
    TGameForm GameForm(game, settings,
                       FormServices{platform, sound, dialogs,
                                    [](Settings& s) { LoadSettings(s); },
                                    [](const Settings& s, int32_t left, int32_t top) {
                                      SaveSettings(s, left, top);
                                    }});
    GameForm.show();
    result = QApplication::exec();
  }  // FormDestroy runs here, before the sound and the game state go
  game.AttachView(noView);
  return result;
}
