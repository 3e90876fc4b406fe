#pragma once
// Carrying work over to the GUI thread while the caller waits. Each toolkit
// carries the calls its own way (gui/qt/GuiThread.cpp through Qt's event
// queue, gui/win32/GuiThread.cpp as messages sent to a window); what a call
// is, and which thread is the GUI thread, is here.

#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>

namespace gui::detail {

// Runs fn on the GUI thread, directly when called there, otherwise through
// the GUI thread's queue while the caller waits (CarryCall). Returns false
// when fn did not run because no loop serves callers any more (before the
// application exists, or once its loop has ended).
bool CallOnGui(const std::function<void()>& fn);
// Each toolkit: queues fn for the GUI thread without waiting; dropped once
// the loop has ended.
void PostOnGui(std::function<void()> fn);
// Each toolkit: called on the GUI thread by the application object.
void StartServingCalls();
// Each toolkit: marks the loop as ended and releases every caller still
// waiting; their calls return without having run.
void StopServingCalls();

bool OnGuiThread();
bool HasLoopEnded();
// The calling thread becomes the GUI thread, and its loop serves calls.
void MarkLoopStarted();
void MarkLoopEnded();

// A call handed to the GUI thread. Its state changes only under CallMutex():
// the GUI thread claims a pending call before it runs it, and a caller that
// gives up marks it abandoned, so a call never runs after its caller left.
struct PendingCall {
  enum class State { Pending, Running, Done, Abandoned };
  const std::function<void()>* fn;
  State state = State::Pending;
  std::condition_variable changed;
};

std::mutex& CallMutex();
// Each toolkit: hands the call of another thread to the GUI thread and waits
// until it has run there (true) or no loop serves it any more (false).
bool CarryCall(const std::shared_ptr<PendingCall>& call);
// GUI thread: runs the call unless its caller has given up, then tells the
// caller that it is done.
void RunPendingCall(PendingCall& call);

}  // namespace gui::detail
