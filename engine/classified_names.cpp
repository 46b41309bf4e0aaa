/*
 * Remembers the kind each recorded name had, so that a later lookup of the same names shows
 * whether a compile made then can still be used.
 */
#include "engine/classified_names.h"

#include <algorithm>
#include <string_view>

#include "engine/engine.h"

namespace Module1 {

void ClassifiedNames::Record(const UserFuncBodyRow& tokens) {
  names_.clear();
  for (int i = 1; i <= tokens.Count; ++i) {
    const std::string& t = tokens.Text[i];
    // Operators, parentheses and commas are never classified; built-ins never change kind.
    if (t.size() == 1 && std::string_view("+-*/^!(),").find(t[0]) != std::string_view::npos) continue;
    if (IsBuiltInName(t)) continue;
    // A repeated name is stored once, so x*x+y leaves just x and y.
    if (std::any_of(names_.begin(), names_.end(), [&](const auto& n) { return n.first == t; })) continue;
    names_.emplace_back(t, UserFunctionKind(t));
  }
}

bool ClassifiedNames::StillAlike() const {
  for (const auto& [name, kind] : names_)
    if (UserFunctionKind(name) != kind) return false;
  return true;
}

}  // namespace Module1
