#pragma once
// Window tests: the real windows on the offscreen platform, dialogs answered from a script.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QTemporaryDir>
#include <QWidget>
#include <deque>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/chart.h"
#include "platform/printer.h"

namespace TestSupport {

// A printer that keeps the images it is sent; a non-empty failure makes every print fail with it.
class RecordingPrinter : public Platform::Printer {
 public:
  bool PrintImage(const QImage& image, QString& error) override {
    images.push_back(image);
    error = failure;
    return failure.isEmpty();
  }
  std::vector<QImage> images;
  QString failure;
};

struct ScriptedDialogs {
  std::deque<std::string> inputAnswers;  // none left means Cancel
  std::vector<std::string> inputPrompts;
  std::vector<std::string> inputTitles;
  std::vector<std::pair<std::string, std::string>> messageBoxes;  // (text, title), Yes/No boxes too
  int exclamations = 0;                                            // boxes of those with the exclamation icon
  std::deque<bool> yesNoAnswers;                                   // none left means No
};
ScriptedDialogs& Dialogs();

void ProcessEvents();

// A fresh program for every test: engine reset, every window unloaded, dialogs cleared, and a
// new empty current directory.
class WindowTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;
  QString Dir() const;

 private:
  std::unique_ptr<QTemporaryDir> dir_;
  QString previousDir_;
};

QWidget* Find(QWidget* root, const char* objectName);
template <class W>
W* Child(QWidget* root, const char* objectName) {
  auto* w = qobject_cast<W*>(Find(root, objectName));
  EXPECT_NE(w, nullptr) << objectName;
  return w;
}

// Clicks a button of the window (it must be enabled) and lets the events run.
void Click(QWidget* root, const char* objectName);
// Replaces the text of a text box as a user types it.
void Type(QWidget* root, const char* objectName, const QString& text);
// The caption of a label.
QString LabelText(QWidget* root, const char* objectName);
// The text shown by the error window, empty when it is not open.
QString ErrorWindowText();

// The captions, labels and box texts of a shown window that are wider than their control, as
// "Name: text" lines; empty when everything fits.
std::vector<std::string> TextsThatDoNotFit(QWidget* window);

// The tick labels a chart shows, as drawn: those of the x axis left to right, those of the y
// axis bottom to top.
struct ChartLabels {
  std::vector<std::string> x, y;
};
ChartLabels AxisLabels(const Platform::Chart& chart);
// The tick labels that the chart shortens or draws beyond its own edges, as "text (reason)".
std::vector<std::string> LabelsThatDoNotFit(const Platform::Chart& chart);

}  // namespace TestSupport
