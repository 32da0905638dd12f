// A program on a pseudo-terminal: its controlling terminal and console,
// read as it writes and typed on key by key.
#pragma once

#include <sys/types.h>

#include <map>
#include <string>
#include <vector>

namespace brv::testing {

class TerminalSession {
 public:
  // Starts `command` (command[0] a path) in `dir` with this process's
  // environment plus `variables`. With `rawOutput` output processing is off
  // on the terminal, so the program's bytes arrive as written.
  TerminalSession(const std::vector<std::string>& command, const std::string& dir,
                  const std::map<std::string, std::string>& variables = {}, bool rawOutput = true);
  ~TerminalSession();
  TerminalSession(const TerminalSession&) = delete;
  TerminalSession& operator=(const TerminalSession&) = delete;

  // Reads output until `text` has appeared after what earlier calls took.
  // False (the output so far in output()) when the program ends first or
  // nothing comes for a long while: a guard against a hung test only.
  bool expect(const std::string& text);

  // Waits until the program has switched the terminal to single keys (its
  // first key read), so that nothing typed is echoed by the terminal.
  bool awaitRawTerminal();

  void type(const std::string& keys);

  // Output since the last expect's match was consumed, up to what arrived.
  std::string output() const { return output_; }
  std::string since(size_t from) const { return output_.substr(from); }
  size_t consumed() const { return consumed_; }

  // Waits for the program's end; its exit code (128 + signal). Output is
  // read all the while, so that the program never blocks on a full
  // terminal, and what it wrote last is taken after its end (a terminal
  // hands on written bytes a moment later).
  int wait();

  // Reads the terminal until every holder of it is gone, then waits for the
  // program; its exit code. When nothing comes for `quietMs` the program is
  // killed and the result is -2, so that a run waiting for a key fails, not
  // hangs. The terminal's settings cannot be asked afterwards.
  int readToEnd(int quietMs);

  void signal(int number);

  // The terminal's line discipline: raw while the program reads keys.
  bool terminalIsRaw() const;
  bool terminalIsCooked() const;

 private:
  // Appends what the terminal holds; false when nothing came in `waitMs`.
  bool readAvailable(int waitMs);

  int master_ = -1, slave_ = -1;
  pid_t child_ = -1;
  bool ended_ = false;
  std::string output_;
  size_t consumed_ = 0;
};

}  // namespace brv::testing
