// The settings test host.
#include "fakes/FakeIniHost.h"

#include "common/modSysFileFunctions.h"

// Replacing ini destroys the previous engine. The counters and updateModes are not cleared here,
// so they keep adding up across resets.
void FakeIniHost::reset()
{
    IniServices services;
    // A fixed time and interpreter, so the written file comes out the same on every run and
    // machine.
    services.nowText = [] { return QStringLiteral("Dec11,2026 02:05p"); };
    services.findPython = [] { return QStringLiteral("/usr/bin/python3"); };
    services.fileChangeStamp = [this](const QString& file) {
        // The lambda captures this, so stampFromFile and stamp are read at each call, not at
        // reset: a test may flip them after the engine exists.
        return stampFromFile ? modSysFileFunctions::pFileChangeStamp(file) : stamp;
    };
    ini = std::make_unique<modIniFileQV>(home.path(), services);
    IniApplyHooks hooks;
    hooks.pUpdateMode = [this](BoardMode mode) { updateModes.push_back(mode); };
    hooks.pEditor_SettingsCopy = [this](const AppSettings&) { ++settingsCopies; };
    hooks.pEditorSyntaxColor_CustomSchemesFromIni = [this](const AppSettings&) {
        ++schemeConversions;
    };
    ini->setApplyHooks(hooks);
}

QByteArray FakeIniHost::fileBytes() const
{
    QFile file(path());
    // A missing or unreadable file gives an empty array, the same as an empty file.
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

void FakeIniHost::writeFile(const QByteArray& bytes) const
{
    QFile file(path());
    // If the open fails, nothing is written and nothing is reported.
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        file.write(bytes);
}

QByteArray crlf(const char* text)
{
    QByteArray bytes(text);
    // "a\nb" becomes "a\r\nb"; text already holding "\r\n" would get "\r\r\n".
    bytes.replace("\n", "\r\n");
    return bytes;
}
