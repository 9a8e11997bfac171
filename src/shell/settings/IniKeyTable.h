// The one descriptor table of the settings file: every section and key with its field, kind,
// default, clamp and whether it is written. Defaults, reading, writing, the skeleton and the
// tests all walk this table.
#pragma once

#include "common/AppSettings.h"

#include <QByteArray>
#include <QString>
#include <cstdint>
#include <functional>
#include <vector>

// A section of the settings file.
struct IniSection {
    QByteArray name;        // the header text without brackets
    std::int32_t bit = 0;   // its IniSectionMask bit
    int customScheme = -1;  // 0..2 for [Custom Color Scheme n], else -1
};

enum class IniKind { Long, YesNo, Text };

// Where a text key's default comes from.
enum class IniTextDefault {
    Fixed,       // textDefault
    StartupTime, // the time text taken at start-up ([General] WriteDate)
    SectionName, // the section's own name (the custom schemes' Name)
};

struct IniKey {
    std::int32_t section = 0; // the section's mask bit
    QByteArray key;
    IniKind kind = IniKind::Long;
    std::function<int&(AppSettings&)> longField;
    std::function<bool&(AppSettings&)> yesNoField;
    std::function<QString&(AppSettings&)> textField;
    int longDefault = 0;
    bool yesNoDefault = false;
    QString textDefault;
    IniTextDefault textDefaultFrom = IniTextDefault::Fixed;
    int min = -1;          // clamp on read; -1 means no bound
    int max = -1;
    bool written = true;   // some keys are defaulted and read but never written
    bool gatedBySet = false; // a custom scheme key handled only while the scheme's Set is y
};

// The sections in the order the engine walks them (defaults, reads and writes).
const std::vector<IniSection>& iniSections();
// The sections in the order a new file lists them.
const std::vector<std::int32_t>& iniSkeletonOrder();
// Every key, grouped by section in walk order, each section's keys in their own order.
const std::vector<IniKey>& iniKeys();
// The section of a mask bit (which must be one of iniSections()).
const IniSection& iniSection(std::int32_t bit);
