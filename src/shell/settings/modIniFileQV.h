// The settings engine: owns the settings record and "QVCoder.ini", sets defaults, reads,
// writes sections, creates the file and watches it for changes.
#pragma once

#include "common/AppSettings.h"
#include "common/IniSectionSaver.h"
#include "platform/ProfileFile.h"

#include <QString>
#include <cstdint>
#include <functional>

struct IniKey;

// The modes of one engine pass.
enum class IniRwMode : std::int32_t { Read = 0, Write = 1, Defaults = 2, Skeleton = 3 };
// The requests of pIniFile_Request.
enum class IniRequest : std::int32_t { irwREAD_ALL = 0, irwWRITE = 1 };

// What the apply step tells the rest of the program; the shell fills these in. Each may be empty.
struct IniApplyHooks {
    // Copies TabExpand, Sound Mode, AutoEnclosure, AutoQuote and AutoIndent into the editor.
    std::function<void(const AppSettings&)> pEditor_SettingsCopy;
    // Tells the main window the run mode (frmWireDiagram::pUpdateMode).
    std::function<void(BoardMode)> pUpdateMode;
    // Converts the custom schemes' colour texts after a read.
    std::function<void(const AppSettings&)> pEditorSyntaxColor_CustomSchemesFromIni;
    // Opens the settings file in a text editor ("View QVCoder.ini").
    std::function<void(const QString&)> openTextFile;
};

// What the engine asks of the host; tests replace them. Empty members use the real host.
struct IniServices {
    std::function<QString()> nowText;                    // the WriteDate default
    std::function<std::int64_t(const QString&)> fileChangeStamp; // -1 for a missing file
    std::function<QString()> findPython;                 // first python3 on PATH, or ""
};

class modIniFileQV final : public IniSectionSaver {
public:
    // programFolder: the program home that holds "QVCoder.ini".
    explicit modIniFileQV(QString programFolder, IniServices services = {});

    AppSettings& appSettings() { return m_settings; }
    const AppSettings& appSettings() const { return m_settings; }
    void setApplyHooks(IniApplyHooks hooks) { m_hooks = std::move(hooks); }

    void AppStartup();
    int pIniFile_SaveSections(std::int32_t mask) override;
    int pIniFile_Request(IniRequest op, std::int32_t mask);
    void pIniFile_CreateIfMissing();
    // One 100 ms housekeeping tick of the countdown.
    void tick();
    void pIniFile_TimerEvent();
    // Returns 0, or -1 when a write pass could not write the file.
    int pIniFile_ReadWrite(IniRwMode mode, bool allSections);
    void pIniFile_ApplySettings();
    // mode 0: field := fallback; mode 1: field := fallback when outside min..max.
    static void pIniFile_Clamp(int mode, int& field, int min, int max, int fallback);
    void pIniFile_ViewFile();
    QString pIniFile_DiagText() const;

    QString iniPath() const { return mstrIniPath; }
    bool iniFileFound() const { return mblnIniFileFound; }
    bool timerArmed() const { return mblnIniTimerArmed; }
    int timerLimit() const { return mlngIniTimerLimit; }
    bool writePending() const { return mblnIniWritePending; }

private:
    struct Pass;
    void handleKey(Pass& pass, const IniKey& key, const QByteArray& sectionName);
    void setDefault(const IniKey& key, const QByteArray& sectionName);
    void writeKey(Pass& pass, const IniKey& key, const QByteArray& sectionName);
    void readKey(Pass& pass, const IniKey& key, const QByteArray& sectionName);
    void readLong(Pass& pass, const IniKey& key, const QByteArray& sectionName);
    bool schemeIsSet(const IniKey& key);
    QString textDefault(const IniKey& key, const QByteArray& sectionName) const;
    int pIniFile_GetString(const Pass& pass, const QByteArray& section, const QByteArray& key,
                           QString& value, const QString& fallback) const;
    void pIniFile_WriteHeader();
    void armAfterRead();

    AppSettings m_settings;
    IniApplyHooks m_hooks;
    IniServices m_services;
    QString m_programFolder;

    QString mstrIniFolder;
    QString mstrIniPath;
    QString mstrWriteDateDefault;
    std::int32_t mlngIniSectionMask = 0;
    bool mblnIniFileFound = false;
    bool mblnIniWritePending = false;
    bool mblnIniWriteAll = false;
    QString mstrIniHeader;
    bool mblnIniAutoReload = false;
    std::int64_t mlngIniFileStamp = 0;
    bool mblnIniTimerArmed = false;
    int mlngIniTimerLimit = 0;
    int mlngIniTimerCount = 0;
};

// The longest value read from the settings file, in characters. Long enough for any path.
constexpr int kIniValueMax = 4095;

// A settings text as a 32-bit number: blanks around it ignored, an optional sign, decimal digits
// and an optional fraction rounded to the nearest integer with halves to even. Anything else, or
// a value outside the 32-bit range, gives false.
bool iniParseLong(const QString& text, int& value);
