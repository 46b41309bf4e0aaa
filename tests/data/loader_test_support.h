#pragma once
// What the tests of the data windows share: a file written into the current folder, and read
// through the Load window as a user reads it.
#include <QFile>
#include <QListWidget>
#include <QString>
#include <string>

#include "data/Form23.h"
#include "platform/forms.h"
#include "tests/window_test_support.h"

namespace LoaderTest {

inline void WriteFile(const QString& path, const std::string& bytes) {
  QFile f(path);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << path.toStdString();
  f.write(bytes.data(), static_cast<qint64>(bytes.size()));
}

// Opens the Load window (which lists the current folder), clicks the file and presses Load.
inline void LoadFile(const QString& name) {
  Form23& loader = Forms::Show<Form23>();
  const QList<QListWidgetItem*> found = loader.File1->findItems(name, Qt::MatchEndsWith);
  ASSERT_EQ(found.size(), 1) << name.toStdString();
  loader.File1->setCurrentItem(found[0]);
  emit loader.File1->itemClicked(found[0]);
  TestSupport::Click(&loader, "Command1");
}

}  // namespace LoaderTest
