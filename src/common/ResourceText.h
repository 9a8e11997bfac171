// Reading a text that is built into the program as a Qt resource.
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

// The lines of the resource at path (":/help/find.txt"), split at LF with the bytes as they are;
// the LF that ends the last line starts no line of its own. None when the resource is missing
// or empty. The library that holds the resource registers it (Q_INIT_RESOURCE) before the call.
QList<QByteArray> resourceLines(const QString& path);
