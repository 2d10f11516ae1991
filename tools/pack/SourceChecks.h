// What the game would find wrong with a source only while it runs, found while packing instead: scripts and module
// lists that do not parse are errors, and rows of texts that would not be read as they were meant, and templates that
// name a module that no module list holds, are warnings.
#pragma once

#include <set>
#include <string>
#include <vector>

namespace peldram {

// `path` is the file's below the folder that is packed, which tells what the file is. Throws for an error; warnings go
// to the log, naming `file` and the line.
void CheckSource(const std::string& file, std::string_view path, std::string_view bytes);

// The modules that the templates of some folders name, and those that their module lists hold. The game notices a
// module that no list holds only when a template that names it is opened, and then the object just does nothing.
class ModuleReferences {
public:
    // Takes what a source names or holds, given as to CheckSource; the source has been checked.
    void Read(const std::string& file, std::string_view path, std::string_view bytes);
    // Warns, naming the file and the field, of each module that is named but not held.
    void WarnOfMissing() const;

private:
    struct Use {
        std::string file;
        // Such as "Header/Title/LuaCSFrame.m_addon".
        std::string field;
        std::string module;
    };

    std::set<std::string, std::less<>> mHeld;
    std::vector<Use> mUses;
};

} // namespace peldram
