// A stand-in for ImageMagick's version query in the tests of the version
// check. Its behaviour follows its own file name, so that copies of one build
// serve every case:
//   hang*  never ends on its own
//   fail*  exits with status 1
//   other  exits with status 0 when its only argument is "-version", else 2
#include <chrono>
#include <cstring>
#include <string>
#include <thread>

namespace {

std::string BaseName(const char* path) {
  std::string name = path;
  const size_t separator = name.find_last_of("\\/");
  if (separator != std::string::npos) name.erase(0, separator + 1);
  return name;
}

bool StartsWith(const std::string& text, const char* prefix) {
  return text.compare(0, std::strlen(prefix), prefix) == 0;
}

}  // namespace

int main(int argc, char** argv) {
  const std::string name = BaseName(argc > 0 ? argv[0] : "");
  if (StartsWith(name, "hang")) {
    for (;;) std::this_thread::sleep_for(std::chrono::hours(1));
  }
  if (StartsWith(name, "fail")) return 1;
  return argc == 2 && std::strcmp(argv[1], "-version") == 0 ? 0 : 2;
}
