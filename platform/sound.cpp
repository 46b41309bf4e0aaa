#include "platform/sound.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QPointer>
#include <QSoundEffect>
#include <QUrl>

namespace Platform {
namespace {

// Qt Multimedia's player of uncompressed sound: it loads and plays in the background, and a
// file it cannot decode (a text file, a missing one) only fails to play.
class SystemSoundPlayer : public SoundPlayer {
 public:
  void PlayAsync(const QString& path) override {
    if (path.isEmpty() || !QFileInfo(path).isFile()) return;
    // A new effect for every file: the one playing stops as the next Test starts.
    if (effect_) effect_->deleteLater();
    auto* effect = new QSoundEffect(QCoreApplication::instance());
    effect_ = effect;
    QObject::connect(effect, &QSoundEffect::statusChanged, effect, [effect] {
      if (effect->status() == QSoundEffect::Ready) effect->play();
    });
    effect->setSource(QUrl::fromLocalFile(path));
  }

 private:
  QPointer<QSoundEffect> effect_;
};

SoundPlayer* installed = nullptr;

}  // namespace

SoundPlayer& CurrentSoundPlayer() {
  static SystemSoundPlayer system;
  return installed ? *installed : system;
}

void InstallSoundPlayer(SoundPlayer* player) { installed = player; }

}  // namespace Platform
