// A small content folder for one test, packed by the real packer.
//
//     TestContent content{{"packages/main/ui/hello.txt", "hello"}};
//     options.appFolder = content.Pack();
//     Start();
#pragma once

#include "support/Paths.h"

#include <initializer_list>
#include <utility>

namespace peldram {

class TestContent {
public:
    TestContent(std::initializer_list<std::pair<std::string_view, std::string_view>> files = {});

    // The path is as under content/: "resources/...", "packages/<name>/..." or "bundles/<name>/...". A
    // "build-settings.conf" adds to the sample's settings.
    void Add(std::string_view path, std::string_view bytes);

    // Both write base.apk and return its folder, for HostOptions::appFolder. The first packs these files alone. The
    // second lays them over the sample game: they replace files of the same path, and their packages come first.
    const std::string& Pack() const;
    const std::string& PackOverSample() const;
    // Like Pack, to a path of the caller's.
    void WriteArchive(const std::string& path) const;

    // One of the packages or bundles by itself, such as "main.vbz3" or "ui.bytes", signed with the TestKey.
    std::string Signed(std::string_view file) const;

private:
    TempDir mContent;
    TempDir mApp;
};

} // namespace peldram
