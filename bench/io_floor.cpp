// The floor of a whole run: one process that does nothing but the run's file work. It reads the
// ini file, then the definition file, the four library files and the input file that the ini
// file names (each in one read), and writes each output file of the run with as many bytes as
// the engine writes into it, once. A run of the engine can come no closer to this than the cost
// of its own reading, checking and calculating.
//
// usage: io_floor INI_FILE [OUTPUT_FILE=BYTES ...]
//        (bench/whole_run.py passes the outputs of a real run of the same building)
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

#include <chrono>

#include <cstdio>
#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

bool ReadWhole(const std::string& path, std::string& bytes) {
  std::FILE* f = std::fopen(path.c_str(), "rb");
  if (f == nullptr) return false;
  struct stat info {};
  if (fstat(fileno(f), &info) != 0) {
    std::fclose(f);
    return false;
  }
  bytes.resize(static_cast<size_t>(info.st_size));
  const size_t n = std::fread(bytes.data(), 1, bytes.size(), f);
  std::fclose(f);
  return n == bytes.size();
}

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  size_t start = 0;
  while (start < text.size()) {
    size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    size_t stop = end;
    if (stop > start && text[stop - 1] == '\r') --stop;
    lines.push_back(text.substr(start, stop - start));
    start = end + 1;
  }
  return lines;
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
  if (argc >= 3 && std::string(argv[1]) == "--measure") return Measure(argv + 2);
  if (argc < 2) {
    std::fprintf(stderr, "usage: io_floor INI_FILE [OUTPUT_FILE=BYTES ...]\n");
    return 2;
  }
  std::string ini;
  if (!ReadWhole(argv[1], ini)) return 1;
  const std::vector<std::string> lines = Lines(ini);
  if (lines.size() < 2) return 1;
  const std::string& library = lines[0];
  const std::string inputs[] = {library + "VARNLib/VARNlibraryDef.lib", library + "VARNLib/VARNlibraryTab.lib",
                                library + "VARNLib/VARNlibraryTabHVG.lib", library + "VARNLib/ACTlibraryTab.lib",
                                library + "csv/tolv.csv", lines[1]};
  std::string bytes;
  size_t total = 0;
  for (const std::string& path : inputs) {
    if (!ReadWhole(path, bytes)) {
      std::fprintf(stderr, "io_floor: cannot read %s\n", path.c_str());
      return 1;
    }
    total += bytes.size();
  }
  // bytes holds the input file: the outputs are written from it, repeated as needed.
  if (bytes.empty()) bytes = " ";
  for (int a = 2; a < argc; ++a) {
    const std::string spec = argv[a];
    const size_t equals = spec.rfind('=');
    if (equals == std::string::npos) return 2;
    const std::string path = spec.substr(0, equals);
    size_t size = std::strtoull(spec.c_str() + equals + 1, nullptr, 10);
    std::string out;
    out.reserve(size);
    while (out.size() < size) out.append(bytes, 0, std::min(bytes.size(), size - out.size()));
    std::FILE* f = std::fopen(path.c_str(), "wb");
    if (f == nullptr || std::fwrite(out.data(), 1, out.size(), f) != out.size() || std::fclose(f) != 0) return 1;
  }
  std::printf("read %zu bytes\n", total);
  return 0;
}
