// The fonts of the windows' controls, named the way the windows' layouts give them: a family and
// a size in points.
#pragma once

#include <QFont>
#include <QString>

// A font of family at points, bold when asked.
inline QFont pointFont(const char* family, double points, bool bold = false)
{
    QFont font(QString::fromLatin1(family));
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

// Arial at points, the face of most labels and lists.
inline QFont arialFont(double points, bool bold = false) { return pointFont("Arial", points, bold); }
