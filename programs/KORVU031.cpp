/*
 * Runs runChartEditor under programMain and returns its result as exit status.
 */
#include "chart/chart_editor.h"
#include "frame/program.h"

int main() {
  return korvu::programMain(korvu::runChartEditor);
}
