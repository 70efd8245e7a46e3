// The floor of a whole run: one process that does nothing but the run's file work, as cheaply as
// a program can do it. It reads every file that a run reads (the ini file, the definition file,
// the secrets file, the three library tables, the keyword definitions and the input file that
// the ini file names, and the time zone through the C library's local time) into one buffer that
// every read reuses, and writes each output file of the run with as many bytes as the engine
// writes into it, from one buffer filled once. The files that the run writes and reads back (the
// comparison buildings' input files), or reads beside the input (an earlier stage's data), are
// read where the run reads them, each once: "@FILE" among the outputs. A run of the engine can
// come no closer to this than the cost of its own reading, checking, calculating and formatting.
//
// usage: io_floor INI_FILE [OUTPUT_FILE=BYTES | @FILE_READ ...]   (in the order of the run)
//        (bench/whole_run.py passes the files of a real run of the same building, in the order
//        that the run opened them)
//
// It is also the small launcher with which bench/whole_run.py measures a process:
//        io_floor --measure COMMAND [ARG ...]
// runs the command with standard output discarded and prints its exit status, wall time in
// microseconds and peak resident memory in kilobytes. A process started straight from Python
// would count the interpreter's memory at the fork as its own peak.
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string>

namespace {

// The one buffer that every file is read into: it grows to the largest file and is never given
// back, so no read after the largest one touches a new page.
struct ReadBuffer {
  char* bytes = nullptr;
  size_t room = 0;
  size_t size = 0;
};

bool ReadInto(const char* path, ReadBuffer& buffer) {
  const int fd = open(path, O_RDONLY);
  if (fd < 0) return false;
  struct stat info {};
  if (fstat(fd, &info) != 0) {
    close(fd);
    return false;
  }
  const auto size = static_cast<size_t>(info.st_size);
  if (size > buffer.room) {
    std::free(buffer.bytes);
    buffer.bytes = static_cast<char*>(std::malloc(size));
    buffer.room = buffer.bytes != nullptr ? size : 0;
    if (buffer.bytes == nullptr) {
      close(fd);
      return false;
    }
  }
  size_t done = 0;
  while (done < size) {
    const ssize_t n = read(fd, buffer.bytes + done, size - done);
    if (n <= 0) break;
    done += static_cast<size_t>(n);
  }
  close(fd);
  buffer.size = done;
  return done == size;
}

bool WriteFrom(const char* path, const char* bytes, size_t size) {
  // A file of an earlier run is replaced by a new file, as the engine replaces it: truncating it
  // in place would cost the floor an ext4 flush at its close that the engine does not pay.
  struct stat info {};
  if (lstat(path, &info) == 0 && S_ISREG(info.st_mode) && info.st_nlink == 1) unlink(path);
  const int fd = open(path, O_WRONLY | O_CREAT | O_TRUNC, 0666);
  if (fd < 0) return false;
  size_t done = 0;
  while (done < size) {
    const ssize_t n = write(fd, bytes + done, size - done);
    if (n <= 0) break;
    done += static_cast<size_t>(n);
  }
  return close(fd) == 0 && done == size;
}

// The first `count` lines of the ini file's text, without their line ends.
void IniLines(const ReadBuffer& ini, std::string* lines, size_t count) {
  size_t start = 0;
  for (size_t k = 0; k < count && start < ini.size; ++k) {
    const void* found = std::memchr(ini.bytes + start, '\n', ini.size - start);
    size_t end = found != nullptr ? static_cast<size_t>(static_cast<const char*>(found) - ini.bytes) : ini.size;
    const size_t next = end + 1;
    if (end > start && ini.bytes[end - 1] == '\r') --end;
    lines[k].assign(ini.bytes + start, end - start);
    start = next;
  }
}

int Measure(char** command) {
  const auto start = std::chrono::steady_clock::now();
  const pid_t child = fork();
  if (child < 0) return 1;
  if (child == 0) {
    const int null = open("/dev/null", O_WRONLY);
    if (null >= 0) dup2(null, STDOUT_FILENO);
    execv(command[0], command);
    _exit(127);
  }
  int status = 0;
  rusage usage{};
  if (wait4(child, &status, 0, &usage) != child) return 1;
  const auto micros =
      std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - start).count();
  std::printf("%d %lld %ld\n", WIFEXITED(status) ? WEXITSTATUS(status) : -1, static_cast<long long>(micros),
              usage.ru_maxrss);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc >= 3 && std::strcmp(argv[1], "--measure") == 0) return Measure(argv + 2);
  if (argc < 2) {
    std::fprintf(stderr, "usage: io_floor INI_FILE [OUTPUT_FILE=BYTES ...]\n");
    return 2;
  }
  ReadBuffer buffer;
  if (!ReadInto(argv[1], buffer)) return 1;
  std::string lines[2];
  IniLines(buffer, lines, 2);
  const std::string& library = lines[0];
  // The run's log and reports carry the local date, which reads the time zone.
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  const char* fromEnvironment = std::getenv("TOLV_SECRETS");
  const std::string secrets =
      fromEnvironment != nullptr && *fromEnvironment != '\0' ? fromEnvironment : library + "secrets/tolv.keys";
  const std::string inputs[] = {library + "VARNLib/VARNlibraryDef.lib", secrets,
                                library + "VARNLib/VARNlibraryTab.lib", library + "VARNLib/VARNlibraryTabHVG.lib",
                                library + "VARNLib/ACTlibraryTab.lib", library + "csv/tolv.csv", lines[1]};
  size_t total = buffer.size;
  for (const std::string& path : inputs) {
    if (!ReadInto(path.c_str(), buffer)) {
      std::fprintf(stderr, "io_floor: cannot read %s\n", path.c_str());
      return 1;
    }
    total += buffer.size;
  }
  // One buffer for every output, as large as the largest, filled once from the input file's
  // bytes (the last read) so that what is written is text of the run's kind.
  size_t largest = 0;
  for (int a = 2; a < argc; ++a) {
    if (argv[a][0] == '@') continue;
    const char* equals = std::strrchr(argv[a], '=');
    if (equals == nullptr) return 2;
    const size_t size = std::strtoull(equals + 1, nullptr, 10);
    if (size > largest) largest = size;
  }
  char* out = static_cast<char*>(std::malloc(largest > 0 ? largest : 1));
  if (out == nullptr) return 1;
  const size_t source = buffer.size > 0 ? buffer.size : 1;
  if (buffer.size == 0) buffer.bytes[0] = ' ';
  for (size_t at = 0; at < largest; at += source) std::memcpy(out + at, buffer.bytes, std::min(source, largest - at));
  for (int a = 2; a < argc; ++a) {
    if (argv[a][0] == '@') {
      if (!ReadInto(argv[a] + 1, buffer)) {
        std::fprintf(stderr, "io_floor: cannot read %s\n", argv[a] + 1);
        return 1;
      }
      total += buffer.size;
      continue;
    }
    const char* equals = std::strrchr(argv[a], '=');
    const std::string path(argv[a], static_cast<size_t>(equals - argv[a]));
    if (!WriteFrom(path.c_str(), out, std::strtoull(equals + 1, nullptr, 10))) return 1;
  }
  std::printf("read %zu bytes\n", total);
  return 0;
}
