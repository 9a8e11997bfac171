// The user's well-known folders, behind an interface so tests can point them at temporary ones.
#pragma once

#include <QString>

class UserFolders {
public:
    virtual ~UserFolders() = default;
    // Paths without a trailing "/"; empty when the desktop names none.
    virtual QString desktop() const = 0;
    virtual QString documents() const = 0;
    virtual QString applicationData() const = 0; // where programs keep the user's data
};

// The folders QStandardPaths names: Desktop, Documents and the generic data folder.
class StandardUserFolders final : public UserFolders {
public:
    QString desktop() const override;
    QString documents() const override;
    QString applicationData() const override;
};
