#pragma once
// The one error the app's own code raises: a file that cannot be read or written, a reply
// that cannot be read. Callers catch it where a failure has a defined outcome.
#include <QString>
#include <stdexcept>

class Basic_Error : public std::runtime_error {
public:
    explicit Basic_Error(const QString &what) : std::runtime_error(what.toStdString()) {}
};
