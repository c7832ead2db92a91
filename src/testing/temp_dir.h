// A fresh directory for one test, removed with everything in it afterwards.
#ifndef TARVOK_TESTING_TEMP_DIR_H_
#define TARVOK_TESTING_TEMP_DIR_H_

#include <string>

namespace tarvok {

class TempDir {
 public:
  TempDir();
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;

  const std::string& path() const { return path_; }
  // path() + "/" + name
  std::string File(const std::string& name) const;

 private:
  std::string path_;
};

}  // namespace tarvok

#endif  // TARVOK_TESTING_TEMP_DIR_H_
