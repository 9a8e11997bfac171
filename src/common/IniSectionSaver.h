// The one call a subsystem needs after changing a settings field: write that field's section.
#pragma once

#include <cstdint>

class IniSectionSaver {
public:
    virtual ~IniSectionSaver() = default;
    // Writes every key of the masked sections (IniSectionMask bits) at once, when the settings
    // file exists. Returns 0, or -1 when the file was not written.
    virtual int pIniFile_SaveSections(std::int32_t mask) = 0;
};
