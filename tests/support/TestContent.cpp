/*
 * Writes a test's files to a temporary folder and packs them into an archive, alone or merged with
 * the built sample. The merge works on packed containers: entries of the test's archive win, and
 * what they lack is copied from the sample. Signed packs a single package or bundle from the same
 * folder instead.
 */
#include "support/TestContent.h"

#include "core/Files.h"
#include "core/Text.h"
#include "pack/ContentPacker.h"
#include "platform/package/ApplicationArchive.h"
#include "platform/package/AssetNames.h"
#include "platform/package/container/ContainerWriter.h"
#include "support/TestKey.h"

#include <algorithm>

namespace peldram {
namespace {

std::string JoinLists(std::string upper, std::string_view lower) {
    for (const std::string_view line : Split(lower, '\n')) {
        // Lines of the upper list stay first and shared ones are not repeated: "a, b" over "b, c",
        // one to a line, gives a, b, c.
        if (std::ranges::count(Split(upper, '\n'), line) == 0)
            upper.append("\n").append(line);
    }
    return upper;
}

// Works on the packed sample, because packing it again would cost every test most of a second.
std::string LayOver(const Container& upper, const Container& lower, bool isArchive) {
    ContainerWriter merged;
    for (const ContainerEntry& entry : upper.Entries()) {
        const ContainerEntry* const below = lower.Index().Find(entry.name);
        // A package in both archives is merged entry by entry rather than replaced, or the
        // sample's other files in it would be lost. Passing false keeps this to one level.
        if (below && isArchive && entry.kind == EntryKind::Container)
            merged.Add(entry.name, LayOver(upper.OpenNested(entry), lower.OpenNested(*below), false), entry.kind);
        else if (below && entry.name.ends_with("_idx.txt"))
            merged.Add(entry.name, JoinLists(upper.Read(entry), lower.Read(*below)));
        else
            merged.AddStored(entry, upper.ReadStored(entry));
    }
    for (const ContainerEntry& entry : lower.Entries()) {
        if (!merged.Contains(entry.name))
            merged.AddStored(entry, lower.ReadStored(entry));
    }
    return merged.Finish();
}

} // namespace

TestContent::TestContent(std::initializer_list<std::pair<std::string_view, std::string_view>> files) {
    // Adding nothing still writes the sample's settings, so that a test without settings of its
    // own has them too.
    Add(ApplicationArchive::kSettingsEntry, "");
    for (const auto& [path, bytes] : files)
        Add(path, bytes);
}

void TestContent::Add(std::string_view path, std::string_view bytes) {
    const bool isSettings = path == ApplicationArchive::kSettingsEntry;
    // Starts from the sample's file on each call, not from what an earlier call added. The line
    // break keeps the first added line apart from the sample's last.
    mContent.Write(path, (isSettings ? ReadFile(SourcePath("content/build-settings.conf")) + "\n" : "").append(bytes));
}

const std::string& TestContent::Pack() const {
    WriteArchive(mApp / "base.apk");
    return mApp.Path();
}

const std::string& TestContent::PackOverSample() const {
    const Container sample = Container::Open(BuildPath("base.apk"));
    ReplaceFile(mApp / "base.apk", LayOver(Container::FromBytes(PackArchive(mContent.Path())), sample, true));
    return mApp.Path();
}

void TestContent::WriteArchive(const std::string& path) const {
    ReplaceFile(path, PackArchive(mContent.Path()));
}

std::string TestContent::Signed(std::string_view file) const {
    // The extension picks the folder: "main.vbz3" packs packages/main, and a name with another
    // ending, such as "ui.bytes", packs from bundles.
    const std::string name(WithoutExtension(file));
    return SignedWithTestKey(file.ends_with(".vbz3") ? PackPackage(mContent / ("packages/" + name))
                                                     : PackBundle(mContent / ("bundles/" + name)));
}

} // namespace peldram
