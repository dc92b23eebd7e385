#pragma once

#include <filesystem>

namespace talvoren {

/// A folder of the temporary folder that only this process's user can open, for the files of one print job; it goes
/// with everything in it when the job ends. Fixed file names of the suite keep their names inside it.
class JobFolder {
public:
    JobFolder();
    ~JobFolder();
    JobFolder(const JobFolder&) = delete;
    JobFolder& operator=(const JobFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

} // namespace talvoren
