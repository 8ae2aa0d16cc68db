// A stand-in for ImageMagick's version query in the tests of the version
// check. Its behaviour follows the path it was started by, so that copies of
// one build serve every case: when its file name or the name of its folder
//   starts with "hang"  it never ends on its own;
//   starts with "fail"  it exits with status 1;
// otherwise it exits with status 0 when its only argument is "-version", and
// with status 2 when it is given anything else.
#include <chrono>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

namespace {

// The last two elements of a path: the file name and its folder's name.
std::vector<std::string> LastTwoElements(std::string path) {
  std::vector<std::string> elements;
  while (elements.size() < 2 && !path.empty()) {
    const size_t separator = path.find_last_of("\\/");
    if (separator == std::string::npos) {
      elements.push_back(path);
      break;
    }
    elements.push_back(path.substr(separator + 1));
    path.erase(separator);
  }
  return elements;
}

bool AnyStartsWith(const std::vector<std::string>& names, const char* prefix) {
  for (const std::string& name : names) {
    if (name.compare(0, std::strlen(prefix), prefix) == 0) return true;
  }
  return false;
}

}  // namespace

int main(int argc, char** argv) {
  const std::vector<std::string> names = LastTwoElements(argc > 0 ? argv[0] : "");
  if (AnyStartsWith(names, "hang")) {
    for (;;) std::this_thread::sleep_for(std::chrono::hours(1));
  }
  if (AnyStartsWith(names, "fail")) return 1;
  return argc == 2 && std::strcmp(argv[1], "-version") == 0 ? 0 : 2;
}
