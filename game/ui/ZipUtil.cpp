/*
 * Stub archive helpers: the two void calls do nothing and the directory call returns nullopt, so a
 * caller gets neither an archive nor an error.
 */
#include "game/ui/ZipUtil.h"

void ZipUtil::Unzip(const std::string& /*zipFilePath*/, const std::string& /*location*/) {}

void ZipUtil::Zip(const std::string& /*zipFileName*/, const std::vector<std::string>& /*files*/) {}

std::optional<std::vector<std::string>> ZipUtil::ZipDirectoryContents(const std::string& /*zipFileName*/,
                                                                      const std::string& /*directoryPath*/) {
    return std::nullopt;
}
