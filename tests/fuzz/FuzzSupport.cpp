/*
 * Prepares the process for a harness on the first call; later calls return at once, so whatever
 * one input leaves behind is the harness's to clear.
 */
#include "FuzzSupport.h"

#include "Platform/SecretStore.h"
#include "Platform/Storage.h"
#include "Var/Var_Basic.h"

#include <QCoreApplication>
#include <QTemporaryDir>

void FuzzSupport::init()
{
    static bool done = false;
    if (done)
        return;
    done = true;
    if (!QCoreApplication::instance()) {
        // QCoreApplication keeps references to these, so they must outlive this call.
        static int argc = 1;
        static char name[] = "cuotiben-fuzz";
        static char *argv[] = {name, nullptr};
        new QCoreApplication(argc, argv); // lives for the whole run
    }
    static QTemporaryDir storage;
    Platform::Storage::setRoots(storage.path(), storage.path());
    Platform::SecretStore::useMemoryOnly(true);
    Var_Basic::Reset(1, 13);
}
