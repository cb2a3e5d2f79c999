#pragma once
// A fresh folder for one test, removed with everything in it afterwards (whatever rights the
// test took away).

#include <string>
#include <string_view>
#include <vector>

namespace dos::testing {

class TempFolder {
  public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::string& path() const { return path_; }
    // The Linux path of `name` inside the folder.
    std::string operator/(std::string_view name) const { return path_ + "/" + std::string(name); }
    // Writes a file (creating folders on the way) and returns its path.
    std::string Write(std::string_view name, std::string_view bytes) const;
    std::string Read(std::string_view name) const;
    std::string MakeFolder(std::string_view name) const;
    // Gives the owner every right to the folder and all in it again, after a test took some.
    void GiveRightsBack() const;
    // Every file below the folder (folders aside), by its path from there, sorted.
    std::vector<std::string> Files() const;

  private:
    std::string path_;
};

// Makes the current folder `path` for the life of the object.
class InFolder {
  public:
    explicit InFolder(const std::string& path);
    ~InFolder();
    InFolder(const InFolder&) = delete;
    InFolder& operator=(const InFolder&) = delete;

  private:
    std::string previous_;
};

}  // namespace dos::testing
