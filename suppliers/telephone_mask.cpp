/*
 * Turns one key typed at a column into the text to write and the column to go on from, adding the
 * mask's punctuation before or after the key.
 */
#include "suppliers/telephone_mask.h"

namespace korvu {

bool telephoneMaskStep(int col, char key, MaskStep& step) {
  step.writes.clear();
  const std::string k(1, key);
  bool ruled = false;
  // A '5' at 19 writes "(" there, goes on as if typed at 20, which has no case, and ends at 21.
  if (col == 19 && key != '(') {
    step.writes.push_back({19, "("});
    col = 20;
    ruled = true;
  }
  switch (col) {
    case 22:
      step.writes.push_back({22, k + ") "});
      step.cursor = 25;
      return true;
    case 27:
      step.writes.push_back({27, k + "-"});
      step.cursor = 29;
      return true;
    case 32:
      step.writes.push_back({32, k + " "});
      step.cursor = 34;
      return true;
    case 23:
      step.writes.push_back({23, ") " + k});
      step.cursor = 26;
      return true;
    case 24:
    case 33:
      step.writes.push_back({col, " " + k});
      step.cursor = col + 2;
      return true;
    case 28:
      step.writes.push_back({28, "-" + k});
      step.cursor = 30;
      return true;
    default:
      break;
  }
  // Here step.cursor stays as the caller left it.
  if (!ruled) return false;
  step.writes.push_back({col, k});
  step.cursor = col + 1;
  return true;
}

}  // namespace korvu
