#pragma once
// What the tokens of a compiled text depend on besides the text: the kind the function table
// gives each name. A kept compile reads alike while every one of its names keeps its kind.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "engine/module1.h"

namespace Module1 {

class ClassifiedNames {
 public:
  // Records the names of the token row just tokenized, with the kinds they have now.
  void Record(const UserFuncBodyRow& tokens);
  bool StillAlike() const;

 private:
  std::vector<std::pair<std::string, int16_t>> names_;
};

}  // namespace Module1
