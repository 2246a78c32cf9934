/*
 * Checks that a named lock shuts out another process as well as a second lock object in the same
 * process. LockHolder forks a child that takes the lock and reports the outcome over a pipe, so
 * the parent tries its own lock only once the child's attempt is over. The first holding then
 * ends, by a kill or by a release after a move, and the next attempt must succeed.
 */
#include "platform/file_lock.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include "support/temp_dir.h"

namespace qv {
namespace {

// Another process holding the lock until it is killed, as a second operator's program.
class LockHolder {
 public:
  LockHolder(const FileSystem& files, const char* name) {
    int ready[2];
    if (::pipe(ready) != 0) return;
    pid_ = ::fork();
    if (pid_ == 0) {
      ::close(ready[0]);
      FileLock lock;
      const char taken = lock.TryTake(files, name) == LockOutcome::kTaken ? 'y' : 'n';
      if (::write(ready[1], &taken, 1) != 1) ::_exit(1);
      // The child stays here, so it never runs the rest of the test and never destroys `lock`.
      for (;;) ::pause();
    }
    ::close(ready[1]);
    char answer = 0;
    // The parent has closed its own write end, so a child that dies early makes this read return 0
    // instead of blocking for ever.
    holding_ = ::read(ready[0], &answer, 1) == 1 && answer == 'y';
    ::close(ready[0]);
  }
  ~LockHolder() { Kill(); }
  bool holding() const { return holding_; }
  // Ends the process the hard way: the kernel alone can release its lock.
  void Kill() {
    if (pid_ <= 0) return;
    ::kill(pid_, SIGKILL);
    ::waitpid(pid_, nullptr, 0);
    // A test's own Kill() is followed by the destructor's, which must not signal a process id that
    // is already reaped.
    pid_ = -1;
  }

 private:
  pid_t pid_ = -1;
  bool holding_ = false;
};

TEST(FileLockTest, AnotherProcessHoldingTheLockKeepsItUntilItDies) {
  TempDir dir;
  FileSystem files(dir.path());
  LockHolder other(files, "inuse.tr2");
  ASSERT_TRUE(other.holding());

  FileLock mine;
  EXPECT_EQ(mine.TryTake(files, "INUSE.TR2"), LockOutcome::kHeldElsewhere);
  EXPECT_FALSE(mine.held());
  EXPECT_EQ(mine.TryTake(files, "inuse.tr3"), LockOutcome::kTaken);  // another system is free

  other.Kill();
  EXPECT_EQ(mine.TryTake(files, "inuse.tr2"), LockOutcome::kTaken);
  EXPECT_TRUE(mine.held());
}

TEST(FileLockTest, ReleasingOrMovingTheLockHandsItOn) {
  TempDir dir;
  FileSystem files(dir.path());
  FileLock first;
  ASSERT_EQ(first.TryTake(files, "inuse.tr4"), LockOutcome::kTaken);
  FileLock second;
  EXPECT_EQ(second.TryTake(files, "inuse.tr4"), LockOutcome::kHeldElsewhere);

  FileLock moved = std::move(first);
  EXPECT_FALSE(first.held());
  EXPECT_EQ(second.TryTake(files, "inuse.tr4"), LockOutcome::kHeldElsewhere);
  moved.Release();
  EXPECT_EQ(second.TryTake(files, "inuse.tr4"), LockOutcome::kTaken);

  EXPECT_EQ(FileLock().TryTake(FileSystem(dir.File("missing")), "inuse.tr4"), LockOutcome::kFailed);
}

}  // namespace
}  // namespace qv
