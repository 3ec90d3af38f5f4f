// A program run for the frame's panel tests: a fresh data directory, the
// test platform, a context as the start module hands it over (depth 1,
// level 99, network on so that every lock is taken) and a frame for the
// inventory reports program.
#pragma once

#include <memory>

#include "frame/context.h"
#include "frame/frame.h"
#include "frame/frame_test_support.h"
#include "frame/program_traits.h"
#include "testing/data_dir.h"
#include "testing/test_platform.h"

namespace korvu::testing {

inline Context startContext() {
  Context c = contextFrom(1);
  c.netflag = 1;
  c.outdev = "LPT1:";
  return c;
}

struct FrameRun {
  explicit FrameRun(Context c = startContext(), DateTime start = DateTime{1991, 1, 15, 14, 3, 0, 0})
      : tp(dir.path(), start), context(std::move(c)) {
    // The operator file agrees with the context: the run is the operator's.
    listTestOperator(dir.path(), context.operlevel, context.opernum, context.opername);
    frame = std::make_unique<Frame>(tp.platform, context, programTraits(38));
  }

  DataDir dir;
  TestPlatform tp;
  Context context;
  std::unique_ptr<Frame> frame;

  Screen& screen() { return tp.shown(); }
  ScriptedKeys& keys() { return tp.keys; }
  std::vector<Tone>& tones() { return tp.sound.tones; }
  std::string row(int r) { return tp.shownRow(r); }
};

}  // namespace korvu::testing
