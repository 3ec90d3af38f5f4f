/*
 * Runs runStartModule under programMain and returns its result as exit status.
 */
#include "frame/program.h"
#include "suite/stand_ins.h"

int main() { return korvu::programMain(korvu::runStartModule); }
