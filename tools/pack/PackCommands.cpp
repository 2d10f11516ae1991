/*
 * Turns a command line into one packing, listing, signing or publishing job, and its outcome into
 * an exit status. RunPackTool registers the subcommands, whose callbacks run while CLI11 parses,
 * so a job's exceptions reach the same handlers as a bad command line. The jobs compute their
 * bytes in full before Write stores them. Results go to `out`, while warnings and failures go to
 * `errors`.
 */
#include "pack/PackCommands.h"

#include "core/Files.h"
#include "core/Log.h"
#include "core/ScopeExit.h"
#include "pack/ContentPacker.h"
#include "pack/Publisher.h"
#include "pack/SourceFiles.h"
#include "platform/package/container/Patch.h"

#include <CLI/CLI.hpp>
#include <fmt/format.h>
#include <sys/stat.h>

namespace peldram {
namespace {

Container Open(const std::string& path) {
    return About(path, [&] { return Container::Open(path); });
}

void Write(const std::string& path, std::string_view bytes) {
    CreateDirectories(ParentDirectory(path));
    ReplaceFile(path, bytes);
}

// Lists nested containers by calling itself with two more spaces of indent. Indents of 0 and 2
// open what they find and 4 does not, so an archive shows its packages, their bundles and the
// bundles' assets. The names in `kinds` must stay in the order of EntryKind's values, and a value
// past the end prints "?".
void List(const Container& container, const std::string& indent, std::ostream& out) {
    constexpr std::string_view kinds[] = {"raw", "container", "texture", "template", "object", "sound"};
    for (const ContainerEntry& entry : container.Entries()) {
        const auto kind = static_cast<std::size_t>(entry.kind);
        out << fmt::format("{:>10} {:>10}  {:<9}  {}{}\n", entry.size, entry.storedSize,
                           kind < std::size(kinds) ? kinds[kind] : "?", indent, entry.name);
        if (entry.kind == EntryKind::Container && indent.size() < 4)
            List(container.OpenNested(entry), indent + "  ", out);
    }
}

void ListFile(const std::string& path, std::ostream& out) {
    const Container container = Open(path);
    out << DigestText(container.Index().Identity()) << (container.Index().IsSigned() ? " signed\n" : " unsigned\n");
    // Nested containers are opened only during the listing, so this step needs the path for its
    // errors as well.
    About(path, [&] { List(container, "", out); });
}

void Make(const std::string& folder, const std::string& path) {
    // The ending is checked before any packing, since it also chooses between the two kinds of
    // container.
    if (!path.ends_with(".vbz3") && !path.ends_with(".bytes"))
        throw std::runtime_error(path + ": the name must end with .vbz3 for a package or .bytes for a bundle");
    Write(path, path.ends_with(".vbz3") ? PackPackage(folder) : PackBundle(folder));
}

void Diff(const std::string& oldPath, const std::string& newPath, const std::string& path) {
    const Container target = Open(newPath);
    // Only the new container has to be signed. The old one is merely the base that the patch
    // starts from.
    if (!target.Index().IsSigned())
        throw std::runtime_error(newPath + ": sign it first, or the game will refuse the patch");
    Write(path, MakePatch(Open(oldPath), target));
}

void Sign(const std::string& path, const std::string& keyPath) {
    const Container container = Open(path);
    const std::string key = ReadFile(keyPath);
    // The signed bytes are complete before Write begins, so a key that fails leaves the container
    // as it was.
    Write(path, About(path + " with " + keyPath, [&] { return container.Signed(key); }));
}

void MakeKeys(const std::string& path, std::ostream& out) {
    if (FileExists(path))
        throw std::runtime_error(path + " exists already, and a lost key cannot be made again");
    const KeyPair pair = MakeKeyPair();
    // The mask is set as the lambda is created, so the key file can have no more than mode 0600.
    // It belongs to the whole process, and is therefore put back on every way out, exceptions
    // included.
    const ScopeExit restoreMask([mask = umask(0077)] { umask(mask); });
    Write(path, pair.privateKey + "\n");
    // Printed last, so that a public key appears only once its private key has been stored.
    out << "update_public_key=" << pair.publicKey << "\n";
}

} // namespace

int RunPackTool(std::vector<std::string> arguments, std::ostream& out, std::ostream& errors) {
    CLI::App app("Builds, lists, signs and compares Peldram's containers.", "peldram-pack");
    app.require_subcommand(1);
    // All subcommands share these strings, which works because exactly one of them runs. A command
    // with more than three operands needs a longer array.
    std::string operands[3];
    const auto command = [&](const char* name, const char* purpose, std::vector<std::string> operandNames, auto run) {
        CLI::App* const subcommand = app.add_subcommand(name, purpose)->callback(run);
        for (std::size_t i = 0; i < operandNames.size(); ++i)
            subcommand->add_option(operandNames[i], operands[i])->required();
    };
    command("archive", "Pack a content folder into the application archive", {"content", "output"},
            [&] { Write(operands[1], PackArchive(operands[0])); });
    command("make", "Pack one folder into a package (.vbz3) or a bundle (.bytes)", {"folder", "output"},
            [&] { Make(operands[0], operands[1]); });
    command("list", "Show each entry's size, stored size, kind and name", {"container"},
            [&] { ListFile(operands[0], out); });
    command("diff", "Make the patch that turns the old package into the new, signed one", {"old", "new", "patch"},
            [&] { Diff(operands[0], operands[1], operands[2]); });
    command("sign", "Sign a container in place", {"container", "private-key"}, [&] { Sign(operands[0], operands[1]); });
    command("publish", "Offer the signed files in <site>/<version> as an update: write their patches and the manifest",
            {"site", "version"}, [&] { PublishRelease(operands[0], operands[1]); });
    command("keygen", "Write a new private key and print the build setting with its public key", {"private-key"},
            [&] { MakeKeys(operands[0], out); });

    // Packing warns through the log, and this is where a person reads it.
    LogRouter log;
    // Warnings stay out of `out`, which holds only what a command was asked to print.
    log.SetMirror(LOG_TYPE::Warning, [&errors](LOG_TYPE level, std::string_view line) {
        errors << "peldram-pack: " << (level == LOG_TYPE::Error ? "error: " : "warning: ") << line << "\n";
    });
    try {
        // CLI11 takes the arguments last first.
        std::ranges::reverse(arguments);
        app.parse(arguments);
        return 0;
    } catch (const CLI::ParseError& e) {
        // A request for help also arrives as a ParseError, with exit code 0. This handler must
        // come before the next one, which would catch the same exception as a std::exception and
        // return 1.
        return app.exit(e, out, errors) == 0 ? 0 : 2;
    } catch (const std::exception& e) {
        errors << "peldram-pack: " << e.what() << "\n";
        return 1;
    }
}

} // namespace peldram
