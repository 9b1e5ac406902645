#pragma once
// Paths inside the program keep the stored form: relative patterns with backslashes
// ("system\\lang_def.sys") joined to a root folder that ends in a separator. They
// are converted to the platform's form only where a file is opened.

#include <QString>

namespace quindle {

// The platform form of a stored path: every backslash becomes '/'.
inline QString fsPath(const QString &stored)
{
    QString p = stored;
    p.replace(QLatin1Char('\\'), QLatin1Char('/'));
    return p;
}

// The stored form: every '/' becomes a backslash.
inline QString storedPath(const QString &native)
{
    QString p = native;
    p.replace(QLatin1Char('/'), QLatin1Char('\\'));
    return p;
}

// root (ending in a separator) + relative pattern, in platform form.
inline QString joinPath(const QString &root, const QString &relative)
{
    return fsPath(root + relative);
}

} // namespace quindle
