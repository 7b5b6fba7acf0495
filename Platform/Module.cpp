/*
 * Finds a module's entry point by trying three folders in turn; the first library that resolves
 * the symbol wins.
 */
#include "Platform/Module.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibrary>

namespace Platform {

void *Module::entry(const QString &name, const char *symbol)
{
    for (const QString &dir :
         {QCoreApplication::applicationDirPath(), QCoreApplication::applicationDirPath() + QStringLiteral("/.."),
          QStringLiteral(CUOTIBEN_MODULE_DIR)}) {
        // Destroying a QLibrary does not unload the library, so the returned pointer outlives lib.
        QLibrary lib(QDir(dir).filePath(name));
        if (QFunctionPointer f = lib.resolve(symbol))
            return reinterpret_cast<void *>(f);
    }
    qWarning("cuotiben: the module %s cannot be loaded", qPrintable(name));
    return nullptr;
}

} // namespace Platform
