#pragma once
// A piece of the test run in a child process of its own: several children at once stand for
// several users of one directory, and a child can be ended part-way as a crash would end
// the program.

#include <sys/types.h>

#include <functional>
#include <string>
#include <vector>

namespace qv {

// Exit statuses of a child whose body did not return.
inline constexpr int kChildStopped = 70;  // it ended with a ProgramStop
inline constexpr int kChildThrew = 71;    // any other exception

// Forks; the child runs body and ends with its result as exit status. Pre: no other thread.
pid_t StartChild(const std::function<int()>& body);
// Waits for the child and returns its raw wait status.
int WaitForChild(pid_t child);
// StartChild and WaitForChild.
int RunInChild(const std::function<int()>& body);

// Starts a program (argv[0] is the file executed) with its standard output and error written
// to the files named. Throws when it cannot start.
pid_t StartProgram(const std::vector<std::string>& argv, const std::string& outFile,
                   const std::string& errFile);

// "exited with status 0", "killed by signal 9", ...
std::string DescribeStatus(int status);

}  // namespace qv
