// The folder a conversion writes into.
#pragma once

#include <string>

namespace pipeline {

// `given` when it is not empty, else the source's folder: everything before
// its last element, cleaned, or "." when it has none. The source's folder
// "." becomes the absolute working folder, and so does a given "." when
// `absolute_given_dot` is set; any other folder stays as it is, relative or
// not. When the working folder cannot be read, "." stays: the files land in
// the same place, and "." names a folder that can be checked and created.
std::string OutputFolder(const std::string& source, const std::string& given, bool absolute_given_dot);

}  // namespace pipeline
