/*
 * Turns a command's operands into one flat list of file names, in operand order.
 * expandFileOperands hands "-" to readNames and a folder to readFolder, which both append to the
 * same list; any other operand goes in as written, whether or not it exists. The first failure
 * ends the whole expansion, and its reason is returned in place of a partial list.
 */
#include "kit/core/file_list.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

namespace kit {
namespace {

char lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

common::Result<void> readNames(std::istream& in, std::vector<std::string>& files) {
  std::string line;
  while (std::getline(in, line))
    if (!line.empty()) files.push_back(line);
  // getline stops at the end of the input and on a read error alike; bad() tells the error apart.
  if (in.bad()) return common::failure("cannot read the file names from standard input");
  return common::success();
}

common::Result<void> readFolder(const std::string& folder, std::string_view extension,
                                std::vector<std::string>& files) {
  namespace fs = std::filesystem;
  std::error_code ec;
  std::vector<std::string> names;
  fs::directory_iterator it(folder, ec);
  for (; !ec && it != fs::directory_iterator(); it.increment(ec)) {
    std::string name = it->path().filename().string();
    if (!hasExtension(name, extension)) continue;
    // Kept apart from ec, so that an entry whose type cannot be read is skipped without failing
    // the whole folder.
    std::error_code typeError;
    if (!it->is_regular_file(typeError)) continue;  // a folder or a device named like a data file
    names.push_back(std::move(name));
  }
  if (ec) return common::failure("Cannot read the folder " + folder + ": " + ec.message());
  // Directory order is unspecified; this sorts by byte, so "B.TLV" comes before "a.TLV".
  std::sort(names.begin(), names.end());
  // back() needs a folder name that is not empty, which the caller has checked.
  const std::string prefix = folder.back() == '/' ? folder : folder + "/";
  files.reserve(files.size() + names.size());
  for (const std::string& name : names) files.push_back(prefix + name);
  return common::success();
}

}  // namespace

bool hasExtension(std::string_view name, std::string_view extension) {
  // A name that is nothing but the extension does not count, and the subtraction below cannot
  // wrap.
  if (name.size() <= extension.size()) return false;
  const std::string_view tail = name.substr(name.size() - extension.size());
  return std::equal(tail.begin(), tail.end(), extension.begin(), extension.end(),
                    [](char a, char b) { return lower(a) == lower(b); });
}

common::Result<std::vector<std::string>> expandFileOperands(const std::vector<std::string>& operands,
                                                            std::string_view extension, std::istream& in) {
  std::vector<std::string> files;
  bool inputRead = false;
  for (const std::string& operand : operands) {
    if (operand == "-") {
      if (inputRead) continue;
      inputRead = true;
      if (common::Result<void> read = readNames(in, files); !read.ok()) return read.failure();
      continue;
    }
    std::error_code ec;
    if (!operand.empty() && std::filesystem::is_directory(operand, ec)) {
      if (common::Result<void> read = readFolder(operand, extension, files); !read.ok()) return read.failure();
      continue;
    }
    files.push_back(operand);
  }
  return files;
}

}  // namespace kit
