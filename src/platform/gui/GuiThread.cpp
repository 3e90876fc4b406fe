/*
 * Records which thread is the GUI thread and whether its loop has ended, and runs functions there:
 * directly when already on the GUI thread, otherwise by handing a PendingCall to the toolkit's
 * CarryCall. On the GUI thread, RunPendingCall claims that call under CallMutex before running it
 * and marks it done afterwards, waking the caller waiting on it.
 */
#include "platform/gui/GuiThread.h"

#include <atomic>
#include <thread>

#include "platform/gui/Gui.h"

namespace gui::detail {
namespace {

// Starts true, so calls made before any application has started their loop return at once.
std::atomic<bool> loopEnded{true};
std::atomic<std::thread::id> guiThread{};

}  // namespace

bool OnGuiThread() {
  return guiThread.load() == std::this_thread::get_id();
}

bool HasLoopEnded() {
  return loopEnded.load();
}

void MarkLoopStarted() {
  guiThread = std::this_thread::get_id();
  loopEnded = false;
}

void MarkLoopEnded() {
  loopEnded = true;
}

std::mutex& CallMutex() {
  static std::mutex mutex;
  return mutex;
}

bool CallOnGui(const std::function<void()>& fn) {
  if (OnGuiThread()) {
    fn();
    return true;
  }
  auto call = std::make_shared<PendingCall>();
  // Only fn's address is kept; the caller's frame holds fn while it waits inside CarryCall.
  call->fn = &fn;
  return CarryCall(call);
}

void RunPendingCall(PendingCall& call) {
  {
    std::lock_guard lock(CallMutex());
    // A call already claimed, or abandoned by a caller that gave up, is not run again.
    if (call.state != PendingCall::State::Pending) return;
    call.state = PendingCall::State::Running;
  }
  (*call.fn)();
  std::lock_guard lock(CallMutex());
  call.state = PendingCall::State::Done;
  call.changed.notify_all();
}

}  // namespace gui::detail

namespace gui {

bool IsGuiThread() {
  return detail::OnGuiThread();
}

bool LoopEnded() {
  return detail::HasLoopEnded();
}

}  // namespace gui
