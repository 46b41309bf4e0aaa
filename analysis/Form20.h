#pragma once
// The primes window: prime factors of a number, the primes up to a number with their count,
// and the greatest common measure and least common multiple of two numbers.
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>

#include "analysis/primes.h"
#include "platform/captions.h"
#include "platform/forms.h"

class Form20 : public Forms::FormBase {
  Q_OBJECT
 public:
  Form20();
  void form_Load() override;
  void SetJapaneseCaptions();
  std::vector<Platform::Caption> Captions();

  void Command1_Click();  // P Factor
  void Command2_Click();  // Prime
  void Command3_Click();  // Close
  void Command4_Click();  // G.C.M.

  QRadioButton *Option1, *Option2;
  QLineEdit *Text1, *Text2;
  QListWidget* List1;
  QPushButton *Command1, *Command2, *Command4, *Command3;
  // The most lines Prime writes into the list; tests lower it to reach it with a short list.
  int primeListMaxLines = Analysis::kMaxPrimeListLines;

 private:
  // The text of the box that P Factor and Prime read: Text1 while Option1 is on.
  std::string SelectedText() const;
  // One more line of the prime list; a list already holding its most lines ends the run.
  void AddPrimeListLine(const QString& line);
};
