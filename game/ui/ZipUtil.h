#pragma once
// Archive helpers the game keeps but never calls; none of them touches a file.

#include <optional>
#include <string>
#include <vector>

class ZipUtil {
public:
    ZipUtil() = delete;
    static void Unzip(const std::string& zipFilePath, const std::string& location);
    static void Zip(const std::string& zipFileName, const std::vector<std::string>& files);
    // No list (nullopt).
    static std::optional<std::vector<std::string>> ZipDirectoryContents(const std::string& zipFileName,
                                                                        const std::string& directoryPath);
};
