/*
 * Fills one table with the package library's entry points and builds two helpers on it. BindAll
 * looks each function up by its FuncList number, and Get keeps the result for the whole process.
 * ForEachPkgFile decodes the library's packed file list, and ReleasePkgSystem shuts the library
 * down when no package is open.
 */
#include "assets/packages/PkgFunctions.h"

#include "core/Format.h"
#include "core/ScopeExit.h"
#include "platform/package/PackageLibrary.h"
#include "platform/package/container/LittleEndian.h"

namespace peldram {
namespace {

using FuncList = PkgFunctions::FuncList;

// The cast is unchecked: the field's pointer type must match the function behind the number.
template <class Function>
void Bind(Function& function, FuncList number) {
    function = reinterpret_cast<Function>(getPkgFunction(static_cast<std::int32_t>(number)));
    if (!function)
        throw std::runtime_error(Format("the package library has no function {0}", static_cast<int>(number)));
}

PkgFunctions BindAll() {
    PkgFunctions table{};
    Bind(table.initPkgSystem, FuncList::initPkgSystem);
    Bind(table.openPkg, FuncList::openPkg);
    Bind(table.openPkgInAssets, FuncList::openPkgInAssets);
    Bind(table.closePkg, FuncList::closePkg);
    Bind(table.listPkgFile, FuncList::listFile);
    Bind(table.getAllFileInfo, FuncList::getAllFileInfo);
    Bind(table.getFileContent, FuncList::getFileContent);
    Bind(table.getFileIntoBuffer, FuncList::getFileIntoBuffer);
    Bind(table.getFileSize, FuncList::getFileSize);
    Bind(table.readBuffer, FuncList::readBuffer);
    Bind(table.getRawFileInfo, FuncList::getRawFileInfo);
    Bind(table.destroyBuffer, FuncList::destroyBuffer);
    Bind(table.releaseAllPkg, FuncList::releaseAllPkg);
    Bind(table.countOfFileOpened, FuncList::countOfFileOpened);
    Bind(table.openPackage, FuncList::openPkg4Update);
    Bind(table.applyPatch, FuncList::applyPatch);
    Bind(table.closePackage, FuncList::closePkg4Update);
    return table;
}

} // namespace

const PkgFunctions& PkgFunctions::Get() {
    // An exception leaves the static uninitialised, so the next call binds again from the start.
    static const PkgFunctions table = BindAll();
    return table;
}

void ReleasePkgSystem() {
    if (PkgFunctions::Get().countOfFileOpened() == 0)
        PkgFunctions::Get().releaseAllPkg();
}

// The list carries no length of its own. The library builds it from an index that it has checked.
void ForEachPkgFile(void* pkg, const std::function<void(std::int32_t, std::uint8_t, std::string_view)>& visit) {
    char* const list = PkgFunctions::Get().getAllFileInfo(pkg);
    // Gives the list back even when `visit` throws.
    const ScopeExit release([list] { PkgFunctions::Get().destroyBuffer(list); });
    const char* next = list;
    // Returns the next `count` bytes and moves past them.
    const auto take = [&next](std::size_t count) { return std::string_view(std::exchange(next, next + count), count); };

    // A 32-bit count comes first. Each record is a 4-byte index, a kind byte, a length byte and
    // then the name, so a 5-letter name makes a record of 11 bytes.
    for (auto left = LittleEndianReader(take(4)).Read<std::uint32_t>(); left > 0; --left) {
        LittleEndianReader record(take(6));
        const auto index = static_cast<std::int32_t>(record.Read<std::uint32_t>());
        const auto kind = record.Read<std::uint8_t>();
        visit(index, kind, take(record.Read<std::uint8_t>()));
    }
}

} // namespace peldram
