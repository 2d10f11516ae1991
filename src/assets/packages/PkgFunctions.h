// The package library's functions, bound once by number. Only getFileContent and destroyBuffer may be called off the
// main thread. Every buffer that a function hands out goes back through destroyBuffer.
#pragma once

#include <cstdint>
#include <functional>
#include <string_view>

namespace peldram {

struct PkgFunctions {
    enum class FuncList : std::int32_t {
        initPkgSystem,
        openPkg,
        openPkgInAssets,
        closePkg,
        listFile,
        getAllFileInfo,
        getFileContent,
        getFileSize,
        readBuffer,
        getFileIntoBuffer,
        getRawFileInfo,
        destroyBuffer,
        releaseAllPkg,
        countOfFileOpened,
        openPkg4Update = 100,
        applyPatch,
        closePkg4Update,
    };

    using FuncInitPkgSystem = void (*)(const char* dataPath);
    using FuncOpenPkg = void* (*)(const char* pkgPath, std::int32_t* offset);
    using FuncClosePkg = void (*)(void* pkg);
    using FuncListFile = std::int32_t (*)(void* pkg, const char* path, char** ptrFileContent);
    using FuncGetAllFileInfo = char* (*)(void* pkg);
    using FuncGetFileContent = std::int32_t (*)(void* pkg, std::int32_t index, char** content);
    using FuncGetFileSize = std::int32_t (*)(void* pkg, std::int32_t index);
    using FuncReadBuffer = std::int32_t (*)(void* pkg, std::int32_t index, std::int32_t offset, char* buffer,
                                            std::int32_t bufferSize);
    using FuncGetFileIntoBuffer = std::int32_t (*)(void* pkg, std::int32_t index, char* buffer,
                                                   std::int32_t bufferSize);
    using FuncGetRawFileInfo = std::int32_t (*)(void* pkg, std::int32_t index);
    using FuncDestroyBuffer = void (*)(void* pointer);
    using FuncVoidEmpty = void (*)();
    using FuncCountOfFileOpened = std::int32_t (*)();
    using FuncOpenPackage = void* (*)(const char* pkgPath);
    using FuncApplyPatch = std::int32_t (*)(void* pkg, const char* patchPath);
    using FuncClosePackage = void (*)(void* pkg);

    // Throws, every time, when the library lacks one of the functions.
    static const PkgFunctions& Get();

    FuncInitPkgSystem initPkgSystem;
    FuncOpenPkg openPkg;
    FuncOpenPkg openPkgInAssets;
    FuncClosePkg closePkg;
    FuncListFile listPkgFile;
    FuncGetAllFileInfo getAllFileInfo;
    FuncGetFileContent getFileContent;
    FuncGetFileIntoBuffer getFileIntoBuffer;
    FuncGetFileSize getFileSize;
    FuncReadBuffer readBuffer;
    FuncGetRawFileInfo getRawFileInfo;
    FuncDestroyBuffer destroyBuffer;
    FuncVoidEmpty releaseAllPkg;
    FuncCountOfFileOpened countOfFileOpened;
    FuncOpenPackage openPackage;
    FuncApplyPatch applyPatch;
    FuncClosePackage closePackage;
};

// For a user of the library that has closed its own packages. While another still has some open the library stays,
// since releasing it would leave their handles dangling.
void ReleasePkgSystem();

// Walks the file-info list of an open package. The low four bits of `kind` are the file kind, the high four the load
// type; `name` lasts only for the call.
void ForEachPkgFile(void* pkg,
                    const std::function<void(std::int32_t index, std::uint8_t kind, std::string_view name)>& visit);

} // namespace peldram
