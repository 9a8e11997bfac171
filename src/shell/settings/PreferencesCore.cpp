// The preferences' control tables and their store-and-save rule.
#include "shell/settings/PreferencesCore.h"

#include "common/IniSectionSaver.h"
#include "common/modSysFileFunctions.h"

#include <QFileInfo>

#include <algorithm>

namespace {

// Turns the value a list's selection function computes into an entry position, or -1 when it falls
// outside the list; for example, Editor.TabExpand 6 gives selection 5, which the four-entry Tab
// Expand list turns into -1.
int inRange(int value, const PrefList& list)
{
    return value >= 0 && value < int(list.entries.size()) ? value : -1;
}

} // namespace

// Built once on first call and shared by every instance; the index is the window's control number,
// not the row's position, and editorCopy decides whether open documents are told before the
// section is saved.
const std::vector<PrefCheck>& PreferencesCore::checks()
{
    static const std::vector<PrefCheck> table = {
        {0, "Auto add  )  and  ]", [](AppSettings& s) -> bool& { return s.Editor.AutoEnclosure; },
         isecEDITOR, true},
        {1, "Auto add \"  and  '", [](AppSettings& s) -> bool& { return s.Editor.AutoQuote; },
         isecEDITOR, true},
        {2, "Auto indent", [](AppSettings& s) -> bool& { return s.Editor.AutoIndent; },
         isecEDITOR, true},
        {3, "Enabled", [](AppSettings& s) -> bool& { return s.AutoComplete.Enabled; },
         isecAUTO_COMPLETE, false},
        {4, "Use below file", [](AppSettings& s) -> bool& { return s.AutoComplete.UseFile; },
         isecAUTO_COMPLETE, false},
        {5, "Enabled", [](AppSettings& s) -> bool& { return s.CircuitPython.Enabled; },
         isecCIRCUIT_PYTHON, false},
        {6, "Multi-line comment",
         [](AppSettings& s) -> bool& { return s.Editor.MultiLineComment; }, isecEDITOR, false},
        {7, "Upon Run", [](AppSettings& s) -> bool& { return s.AutoSave.SaveOnRun; },
         isecAUTO_SAVE, false},
    };
    return table;
}

const std::vector<PrefList>& PreferencesCore::lists()
{
    // Indexes skip 7, so list(7) finds nothing and clicks on it do nothing. The selection and
    // store functions translate between entry positions and stored values: Tab Expand stores entry
    // + 1, so entry 3 stores 4.
    static const std::vector<PrefList> table = {
        {0, "Inactivity delay:",
         {"10 seconds", "30 seconds", "1 minute", "2 minutes", "5 minutes", "10 minutes",
          "30 minutes", "60 minutes"},
         [](const AppSettings& s) { return s.SuperAdvancedFeature.Inactivity; },
         [](AppSettings& s, int e) { s.SuperAdvancedFeature.Inactivity = e; },
         isecSUPER_ADVANCED_FEATURE, false},
        {1, "Run:", {"Digital Rain", "Bouncy House", "Mosh Pit"},
         [](const AppSettings& s) { return s.SuperAdvancedFeature.Mode; },
         [](AppSettings& s, int e) { s.SuperAdvancedFeature.Mode = e; },
         isecSUPER_ADVANCED_FEATURE, false},
        {2, "Tab Expand:", {"1 Space", "2 Spaces", "3 Spaces", "4 Spaces"},
         [](const AppSettings& s) { return s.Editor.TabExpand - 1; },
         [](AppSettings& s, int e) { s.Editor.TabExpand = e + 1; }, isecEDITOR, true},
        {3, "On Error:", {"Allow fixing the code", "You must start over"},
         [](const AppSettings& s) { return s.Editor.ErrorHandling; },
         [](AppSettings& s, int e) { s.Editor.ErrorHandling = e; }, isecEDITOR, false},
        {4, "", {"No sound", "Sound on every key press", "Sound on deletes and cuts"},
         [](const AppSettings& s) { return s.Sound.Mode; },
         [](AppSettings& s, int e) { s.Sound.Mode = e; }, isecSOUND, true},
        {5, "Baud:", {"9600", "115200"},
         [](const AppSettings& s) {
             // A baud other than 9600 or 115200 has no entry and shows as -1; store maps entry 0
             // to 9600 and every other entry to 115200.
             return s.CircuitPython.Baud == 9600 ? 0 : s.CircuitPython.Baud == 115200 ? 1 : -1;
         },
         [](AppSettings& s, int e) { s.CircuitPython.Baud = e == 0 ? 9600 : 115200; },
         isecCIRCUIT_PYTHON, false},
        {6, "Delay:",
         {"None", "200ms", "400ms", "600ms", "800ms", "1000ms", "1200ms", "1400ms", "1600ms",
          "1800ms", "2000ms"},
         [](const AppSettings& s) { return s.AutoComplete.Delay; },
         [](AppSettings& s, int e) { s.AutoComplete.Delay = e; }, isecAUTO_COMPLETE, false},
        {8, "Timed Save:", {"Never", "5 minutes", "10 minutes", "15 minutes"},
         [](const AppSettings& s) { return s.AutoSave.TimedSave; },
         [](AppSettings& s, int e) { s.AutoSave.TimedSave = e; }, isecAUTO_SAVE, false},
    };
    return table;
}

const PrefCheck* PreferencesCore::check(int index)
{
    const auto& table = checks();
    // A linear search by control index; nullptr when no row carries it, which the callers treat as
    // nothing to show or store.
    const auto it = std::find_if(table.begin(), table.end(),
                                 [index](const PrefCheck& c) { return c.index == index; });
    return it == table.end() ? nullptr : &*it;
}

const PrefList* PreferencesCore::list(int index)
{
    const auto& table = lists();
    const auto it = std::find_if(table.begin(), table.end(),
                                 [index](const PrefList& l) { return l.index == index; });
    return it == table.end() ? nullptr : &*it;
}

PreferencesCore::PreferencesCore(AppSettings& settings, IniSectionSaver& saver,
                                 const QString& iniPath, PreferencesHooks hooks)
    : m_settings(settings), m_saver(saver), m_iniPath(iniPath), m_hooks(std::move(hooks))
{
}

bool PreferencesCore::checkValue(int index) const
{
    const PrefCheck* c = check(index);
    // An unknown check index reads as unchecked.
    return c && c->field(m_settings);
}

int PreferencesCore::listSelection(int index) const
{
    const PrefList* l = list(index);
    // -1 both for an unknown list and for a stored value with no entry, so the window can show no
    // selection.
    return l ? inRange(l->selection(m_settings), *l) : -1;
}

QString PreferencesCore::textValue(int index) const
{
    // Unlike the check boxes and lists, the text boxes have no table; any other index gives an
    // empty string.
    switch (index) {
    case 0: return m_settings.General.PythonPath;
    case 1: return m_settings.General.OptionsOveride;
    case 2: return m_settings.CircuitPython.Drive;
    case 3: return m_settings.AutoComplete.File;
    default: return {};
    }
}

void PreferencesCore::save(std::int32_t section, bool editorCopy)
{
    // The editor copy runs only when the control asks for it and the hook is set; the section is
    // written either way.
    if (editorCopy && m_hooks.editorSettingsCopy)
        m_hooks.editorSettingsCopy();
    m_saver.pIniFile_SaveSections(section);
}

void PreferencesCore::chkValue_Click(int index, bool checked)
{
    const PrefCheck* c = check(index);
    // During a fill the window sets its controls by code, so these clicks must not store or save
    // anything.
    if (mblnLoading || !c)
        return;
    c->field(m_settings) = checked;
    save(c->section, c->editorCopy);
    // Only check 5, CircuitPython Enabled, changes the run mode; BoardMode is derived from the
    // value just stored, then the main window, the editor view and the terminal are told in that
    // order.
    if (index != 5)
        return;
    // The board switch changes the run mode of the main window and of an open terminal at once.
    m_settings.BoardMode = m_settings.CircuitPython.Enabled ? BoardMode::bmCIRCUIT_PYTHON
                                                            : BoardMode::bmPYTHON;
    if (m_hooks.updateMode)
        m_hooks.updateMode(m_settings.BoardMode);
    if (m_hooks.editorRedraw)
        m_hooks.editorRedraw();
    if (m_hooks.terminalUpdateMode)
        m_hooks.terminalUpdateMode(m_settings.BoardMode);
}

void PreferencesCore::cboValue_Click(int index, int entry)
{
    const PrefList* l = list(index);
    if (mblnLoading || !l)
        return;
    // An entry outside the list stores nothing, yet the section is still saved.
    if (entry >= 0 && entry < int(l->entries.size()))
        l->store(m_settings, entry);
    save(l->section, l->editorCopy);
}

void PreferencesCore::txtValue_Change(int index, const QString& text)
{
    // This path does not test mblnLoading, so a fill stores and saves too; boxes 0 and 1 store
    // nothing here, since the path arrives through pSetPath.
    if (index == 2) {
        m_settings.CircuitPython.Drive = text.trimmed();
        m_saver.pIniFile_SaveSections(isecCIRCUIT_PYTHON);
    } else if (index == 3) {
        m_settings.AutoComplete.File = text.trimmed();
        m_saver.pIniFile_SaveSections(isecAUTO_COMPLETE);
    }
}

void PreferencesCore::pSetPath(const QString& path)
{
    m_settings.General.PythonPath = path;
    m_saver.pIniFile_SaveSections(isecGENERAL);
}

QString PreferencesCore::pathStatus(Color& color) const
{
    return InterpreterLines::pCheckPathFile(m_settings.General.PythonPath, color);
}

QString PreferencesCore::autoCompleteStatus(Color& color) const
{
    QString text;
    // The colour starts at Color(0), so with no hook the caller gets empty text in that colour.
    color = Color(0);
    if (m_hooks.autoCompleteStatus)
        m_hooks.autoCompleteStatus(text, color);
    return text;
}

bool PreferencesCore::viewSettingsFile() const
{
    // pFileExists answers 0 for a present path; any other answer means there is no file to show.
    if (modSysFileFunctions::pFileExists(m_iniPath) != 0)
        return false;
    // A missing openTextFile hook counts as opened, with no alert.
    if (!m_hooks.openTextFile || m_hooks.openTextFile(m_iniPath))
        return true;
    if (m_hooks.showAlert)
        m_hooks.showAlert(QStringLiteral("Alert: View QVCoder.ini"),
                          QStringLiteral("No program on this desktop opens the settings file. "
                                         "Open it in a text editor of your own:\r\n") +
                              QFileInfo(m_iniPath).absoluteFilePath());
    // Still true after the alert, because the file exists.
    return true;
}
