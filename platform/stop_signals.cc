/*
 * One handler, shared by SIGINT, SIGTERM and SIGHUP, walks a fixed table of actions from newest to
 * oldest and then lets the signal end the program. The file to remove is one more such action, its
 * path and flag kept in static storage. The handler can read this state at any moment, so both
 * registering functions change it only while a StopSignalsHeld blocks the three signals.
 */
#include "platform/stop_signals.h"

#include <limits.h>
#include <signal.h>
#include <unistd.h>

#include <cstring>
#include <initializer_list>

#include "platform/drives.h"
#include "platform/paths.h"
#include "platform/stop_signals_held.h"

namespace brv {
namespace {

using StopAction = void (*)(int);

constexpr int kMostActions = 8;
StopAction actions[kMostActions];
volatile sig_atomic_t actionCount = 0;

// Filled ahead of time, because a signal handler must not allocate memory.
char fileToRemove[PATH_MAX];
volatile sig_atomic_t haveFileToRemove = 0;

void onStopSignal(int signalNumber) {
  for (int i = actionCount - 1; i >= 0; --i) actions[i](signalNumber);
  signal(signalNumber, SIG_DFL);
  // Blocked while this handler runs; delivered, and fatal, once it returns.
  raise(signalNumber);
}

void installHandlers() {
  for (int signalNumber : {SIGINT, SIGTERM, SIGHUP}) {
    struct sigaction previous {};
    sigaction(signalNumber, nullptr, &previous);
    // Skips a signal that already has onStopSignal too, so calling this at each registration
    // installs it once.
    if (previous.sa_handler != SIG_DFL) continue;
    struct sigaction action {};
    action.sa_handler = onStopSignal;
    sigemptyset(&action.sa_mask);
    // Keeps a second stop signal from starting the actions again while they run.
    for (int other : {SIGINT, SIGTERM, SIGHUP}) sigaddset(&action.sa_mask, other);
    sigaction(signalNumber, &action, nullptr);
  }
}

void removeTheFile(int) {
  if (haveFileToRemove) unlink(fileToRemove);
}

}  // namespace

StopSignalsHeld::StopSignalsHeld() {
  sigset_t held;
  sigemptyset(&held);
  for (int signalNumber : {SIGINT, SIGTERM, SIGHUP}) sigaddset(&held, signalNumber);
  sigprocmask(SIG_BLOCK, &held, &saved_);
}

StopSignalsHeld::~StopSignalsHeld() { sigprocmask(SIG_SETMASK, &saved_, nullptr); }

bool runOnStopSignal(StopAction action) {
  StopSignalsHeld held;
  for (int i = 0; i < actionCount; ++i)
    if (actions[i] == action) return true;
  if (actionCount == kMostActions) return false;
  actions[actionCount] = action;
  actionCount = actionCount + 1;
  installHandlers();
  return true;
}

void removeOnStopSignal(const std::string& path) {
  std::string hostPath;
  if (!path.empty() && translatePath(path, &hostPath) == rc::ok && hostPath[0] != '/') {
    // Made absolute now, so that a later change of directory doesn't redirect the unlink to
    // another file.
    hostPath = currentDirectory() + "/" + hostPath;
  }
  StopSignalsHeld held;
  haveFileToRemove = 0;
  if (hostPath.empty() || hostPath.size() >= sizeof fileToRemove) return;
  std::memcpy(fileToRemove, hostPath.c_str(), hostPath.size() + 1);
  haveFileToRemove = 1;
  // Its inner hold saves and restores a mask that already blocks the signals, so they stay held
  // until `held` here goes.
  runOnStopSignal(removeTheFile);
}

}  // namespace brv
